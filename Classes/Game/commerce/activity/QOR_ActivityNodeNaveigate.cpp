/*
 * Builds one button of the strip, either for an activity record or for another function, and
 * passes its taps to the callbacks that its owner has set. Both factories fill in the fields
 * before refreshing, because the refresh draws from them. The kind of button decides which
 * callback a tap reaches.
 */
#include "Game/commerce/activity/QOR_ActivityNodeNaveigate.h"

#include "Game/commerce/activity/QOR_ActivityCallBackProcess.h"
#include "Game/core/helper/Sprites.h"

QOR_ActivityNodeNaveigate::QOR_ActivityNodeNaveigate() : QOR_MsgWindow("res/activity_node_btn.ccbi")
{
    bindSize();
    QOR_BIND(m_pName, m_pMenu, m_pMenuItem, m_pSprSeleter, m_pChoose);
    QOR_TAP(onEventClick);
}

RefPtr<QOR_ActivityNodeNaveigate> QOR_ActivityNodeNaveigate::create(const RefPtr<QOR_AcitivityData>& record)
{
    const auto button = make<QOR_ActivityNodeNaveigate>();
    if (!button)
        return nullptr;
    button->m_record = record;
    // The strip's buttons are told apart by their activities.
    button->m_pMenuItem->setTag(record->getActivityID());
    button->onResetWnd();
    button->m_isActivity = true;
    return button;
}

RefPtr<QOR_ActivityNodeNaveigate> QOR_ActivityNodeNaveigate::create(FunctionType type)
{
    const auto button = make<QOR_ActivityNodeNaveigate>();
    if (!button)
        return nullptr;
    button->m_functionType = type;
    // With no record the refresh returns at once, so name and icon stay as the layout has them.
    button->onResetWnd();
    return button;
}

void QOR_ActivityNodeNaveigate::onResetWnd()
{
    if (!m_record)
        return;
    m_pName->setText(m_record->getActivityName());
    // The image is replaced only if a frame of that name can be had; otherwise the layout's image
    // stays.
    if (NSGameHelper::createSpriteFrame(m_record->getIconRes()))
        NSGameHelper::setMenuItemImage4AllState(m_pMenuItem, m_record->getIconRes());
}

void QOR_ActivityNodeNaveigate::setChosen(bool chosen)
{
    m_pSprSeleter->setVisible(chosen);
    m_pChoose->setVisible(chosen);
}

void QOR_ActivityNodeNaveigate::onEventClick()
{
    // A tap does nothing until the callbacks are set, and either callback may be left empty.
    if (!m_process)
        return;
    if (m_isActivity) {
        if (m_process->activityClicked)
            m_process->activityClicked(*this);
    } else if (m_process->otherFunctionClicked) {
        m_process->otherFunctionClicked(*this);
    }
}
