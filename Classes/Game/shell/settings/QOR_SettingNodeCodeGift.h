#pragma once

#include "Engine/ui/EditBox.h"
#include "Game/core/window/QOR_ResWindow.h"

/// The settings row into which the player types a gift code.
class QOR_SettingNodeCodeGift : public QOR_ResWindow {
public:
    using CodeCallback = std::function<void(const std::string& code)>;

    explicit QOR_SettingNodeCodeGift(CodeCallback onCode);

private:
    void onCodeRewardClick() { m_onCode(m_pEditBox->text()); }

    CodeCallback m_onCode;
    RefPtr<engine::EditBox> m_pEditBox;
};
