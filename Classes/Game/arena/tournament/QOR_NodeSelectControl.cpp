/*
 * Keeps a choice's mark and its flag in step and reports taps to the owner. select and unselect do
 * not call the owner back, so an owner can set marks freely from its own click handler.
 */
#include "Game/arena/tournament/QOR_NodeSelectControl.h"

QOR_NodeSelectControl::QOR_NodeSelectControl(std::string layoutPath) : QOR_ResWindow(std::move(layoutPath))
{
    QOR_BIND(m_pSelectFlag, m_pText, m_pSpriteHead);
    bindSize();
    QOR_TAP(onButtonClicked);
}

void QOR_NodeSelectControl::select()
{
    m_selected = true;
    m_pSelectFlag->setVisible(true);
}

void QOR_NodeSelectControl::unselect()
{
    m_selected = false;
    m_pSelectFlag->setVisible(false);
}

void QOR_NodeSelectControl::setText(const std::string& text)
{
    m_pText->setText(text);
}

void QOR_NodeSelectControl::onButtonClicked()
{
    if (m_selected)
        return;
    // With an owner the mark stays unchanged here, so a refused tap leaves no trace.
    if (m_clicked)
        m_clicked(*this);
    else
        select();
}
