#pragma once

#include "Game/core/Ui.h"

/// Dims what lies below it and swallows the touches there. It covers the screen unless a creator says otherwise.
class QOR_LayerUnTouchable : public engine::ColorLayer {
public:
    QOR_LayerUnTouchable();

    /// Leaves the main menu free, while there is one on the screen.
    static RefPtr<QOR_LayerUnTouchable> create1();
    /// Leaves the role header and the main menu free; the menu's strip only while there is a menu.
    static RefPtr<QOR_LayerUnTouchable> create12();
    /// Calls `onOutside` for a touch that ends outside `content`, while that is visible.
    static RefPtr<QOR_LayerUnTouchable> createModel(Node* content, std::function<void()> onOutside);

    // Its place on the screen.
    void center();
    void top();
    void buttom();

    void onEnter() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

protected:
    /// An invisible blocker in the middle of the screen.
    explicit QOR_LayerUnTouchable(Size size);

private:
    static RefPtr<QOR_LayerUnTouchable> createLowerBy(float height);

    /// How high a strip at the bottom is left to the main menu.
    float m_menuStrip = 0;
    engine::Weak<Node> m_content;
    std::function<void()> m_onOutside;
};
