/*
 * Shows an activity's icon on the home screen and opens its feature on a tap. Badges, name and
 * effect start hidden, and callers or derived classes bring them out. A tap goes through
 * passGate() first, and onEnterFunction() runs as its callback.
 */
#include "Game/shell/entrance/QOR_NodeHoverEntry.h"

#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/Sprites.h"
#include "Game/shell/functions/QOR_FunctionItem.h"

namespace {

constexpr Vec2 kFlagInset{52, 40};

} // namespace

QOR_NodeHoverEntry::QOR_NodeHoverEntry(bool replace) : EntranceWindow("res/main_node_hangicon.ccbi"), m_replace(replace)
{
    QOR_BIND(m_pNodeEvent, m_pMenuItemImage, m_pNameLabel, m_pNodeFlag1, m_pTxtFlag1, m_pNodeFlag2, m_pTxtFlag2);
    bindMember("scroller", m_scroller);
    QOR_TAP(onEntranceClicked);
}

void QOR_NodeHoverEntry::onFinishedInitialize()
{
    hideEffect();
    m_pNameLabel->setVisible(false);
    m_pNodeFlag1->setVisible(false);
    m_pNodeFlag2->setVisible(false);
    m_scroller->setSwallowsTouches(false);
    onResetWnd();
}

void QOR_NodeHoverEntry::onResetWnd()
{
    // A reset shows the open picture whatever the role's level; a locked look comes only from a
    // call to disable().
    enable();
}

void QOR_NodeHoverEntry::enable()
{
    if (const QOR_FunctionItem* item = getFunctionItem())
        NSGameHelper::setMenuItemImage4AllState(m_pMenuItemImage, item->getEnableFile());
}

void QOR_NodeHoverEntry::disable()
{
    if (const QOR_FunctionItem* item = getFunctionItem())
        NSGameHelper::setMenuItemImage4AllState(m_pMenuItemImage, item->getDisableFile());
}

void QOR_NodeHoverEntry::onEntranceClicked()
{
    passGate([this](QOR_ResultDetail& outcome) { onEnterFunction(outcome); });
}

void QOR_NodeHoverEntry::onEnterFunction(QOR_ResultDetail& detail)
{
    enterFunction(getFunctionType(), {}, &detail, m_replace);
}

void QOR_NodeHoverEntry::showEffect()
{
    m_pNodeEvent->setVisible(true);
    animator()->play("new");
}

void QOR_NodeHoverEntry::hideEffect()
{
    m_pNodeEvent->setVisible(false);
}

void QOR_NodeHoverEntry::adjustFlag()
{
    const auto corner = cornerOf(m_pMenuItemImage);
    if (!corner)
        return;
    // The first badge is read but not moved, so repeated calls give the same place. With that
    // badge at (0, 0), the corner at (100, 100) and the icon at (10, 10), the second badge lands
    // at (38, 50).
    m_pNodeFlag2->setPosition(m_pNodeFlag1->position() + *corner - kFlagInset - m_pMenuItemImage->position());
    m_pNodeFlag2->setScale(1);
}
