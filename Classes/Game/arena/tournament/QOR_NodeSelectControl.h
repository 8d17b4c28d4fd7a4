#pragma once

#include "Game/core/window/QOR_ResWindow.h"

/// A choice among several, with a mark when it is the chosen one. A tap on an unchosen one goes to its owner; one
/// without an owner chooses itself.
class QOR_NodeSelectControl : public QOR_ResWindow {
public:
    using Clicked = std::function<void(QOR_NodeSelectControl&)>;

    explicit QOR_NodeSelectControl(std::string layoutPath = "res/main_node_select.ccbi");

    void setClicked(Clicked clicked) { m_clicked = std::move(clicked); }
    void select();
    void unselect();
    bool getSelected() const { return m_selected; }
    void setText(const std::string& text);

protected:
    RefPtr<Sprite> m_pSpriteHead;

private:
    void onButtonClicked();

    bool m_selected = false;
    Clicked m_clicked;
    RefPtr<Node> m_pSelectFlag;
    RefPtr<Label> m_pText;
};
