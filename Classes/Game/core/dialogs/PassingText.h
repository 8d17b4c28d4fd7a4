#pragma once

#include "Game/core/window/QOR_ResWindow.h"

/// A text that its layout's timeline shows and fades, and that is gone afterwards.
class PassingText : public QOR_ResWindow {
public:
    const std::string& getMsg() const { return m_text; }
    void setMsg(std::string_view text);

protected:
    PassingText(std::string layoutPath, std::string_view text);

    void onFinishedInitialize() override;
    void onResetWnd() override;

    RefPtr<Label> m_pTextMessage;

private:
    std::string m_text;
};
