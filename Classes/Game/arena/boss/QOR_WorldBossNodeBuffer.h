#pragma once

#include "Game/core/window/QOR_ResWindow.h"

/// A buff of the world boss in the main window: whether it is bought and the bonus it gives. A tap asks to buy it.
class QOR_WorldBossNodeBuffer : public QOR_ResWindow {
public:
    using Clicked = std::function<void(QOR_WorldBossNodeBuffer&)>;

    explicit QOR_WorldBossNodeBuffer(std::string layoutPath = "res/boss_node_buff.ccbi");

    void setClickedBufferCallBack(Clicked clicked) { m_clicked = std::move(clicked); }
    /// A bought buff has its own colours and takes no taps.
    void setTitle(const std::string& text, bool bought);
    void setValue(const std::string& text);

private:
    void onAddBuffClicked();

    Clicked m_clicked;
    RefPtr<Label> m_pLabelTitle;
    RefPtr<Label> m_pLabelValue;
    RefPtr<Label> m_pLabelhend;
    RefPtr<Sprite> m_pSpr1;
    RefPtr<Sprite> m_pSpr2;
    RefPtr<Menu> m_pBuffMenu;
    RefPtr<MenuItem> m_pMenuBuffer;
};
