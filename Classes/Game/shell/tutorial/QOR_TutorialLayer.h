#pragma once

#include "Game/core/window/QOR_ResWindow.h"

class QOR_TutorialTemplete;

/// Shows the current talk step. Its text is typed out; a tap completes the text, and the next finishes the step.
class QOR_TutorialLayer : public QOR_ResWindow {
public:
    QOR_TutorialLayer();

private:
    void onFinishedInitialize() override;
    void onTransitionFinished() override;
    void onExit() override;
    void onCloseClicked();
    void typeNextCharacter();
    void showTextUpTo(std::size_t bytes);

    RefPtr<Menu> m_pMenu;
    RefPtr<Node> m_pNodeLeft;
    RefPtr<Node> m_pNodeRight;
    RefPtr<Label> m_pLabelText;
    RefPtr<Sprite> m_pNodeBlink;
    RefPtr<QOR_TutorialTemplete> m_step;
    std::string m_text;
    std::size_t m_bytesShown = 0;
};
