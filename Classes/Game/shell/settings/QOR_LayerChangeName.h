#pragma once

#include "Engine/ui/EditBox.h"
#include "Game/core/window/QOR_MsgWindow.h"

/// The window in which the player gives the role a new name.
class QOR_LayerChangeName : public QOR_MsgWindow {
public:
    QOR_LayerChangeName();

private:
    void onRenameReply(QOR_MsgBuffer& buffer);

    void onFinishedInitialize() override;
    void editBoxEditingDidEnd();
    void onConfirmClicked();

    std::string m_sentName;
    RefPtr<Label> m_pTTFItemNum;
    RefPtr<Label> m_pLabelTips;
    RefPtr<engine::EditBox> m_pEditBox;
};
