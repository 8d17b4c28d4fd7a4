#pragma once

#include "Game/shell/entrance/QOR_FunctionEntrance.h"

/// The floating chat button of the home screen. It can be dragged aside, and it stirs while messages wait.
class QOR_NodeChatEntrance : public QOR_FunctionEntrance {
public:
    QOR_NodeChatEntrance();

    void onResetWnd() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch&) override { m_ready = true; }

protected:
    void onFinishedInitialize() override;
    void onEnter() override;

private:
    void onChatClick() {}

    bool m_ready = false;
    Vec2 m_start;
    Vec2 m_last;

    RefPtr<Sprite> m_pSprite;
    RefPtr<Menu> m_pMenu;
};
