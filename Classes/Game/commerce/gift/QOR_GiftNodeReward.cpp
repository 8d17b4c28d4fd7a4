/*
 * Draws one goal as a table row and hands a tap on its button to the callback set by the owner.
 * The goal's kind chooses the layout, the button's title and the wording of the goal, while
 * onResetWnd puts them together. A row may have no goal, as when it is only measured, so the
 * private text methods rely on onResetWnd having checked m_entry.
 */
#include "Game/commerce/gift/QOR_GiftNodeReward.h"

#include "Game/core/helper/Holders.h"
#include "Game/core/helper/NSGameHelper.h"
#include "Game/core/reward/QOR_LayerIconUnitContainer.h"
#include "Game/shell/tutorial/QOR_TutorialManager.h"

using namespace gift;

// A row without a goal takes the online layout, so that layout gives the row size for all three
// pages.
Size QOR_GiftNodeReward::getUnitSize()
{
    return nodeSizeOf<QOR_GiftNodeReward>();
}

// The base class is initialised before the members, so layoutOf still sees the entry here; it is
// moved into m_entry afterwards.
QOR_GiftNodeReward::QOR_GiftNodeReward(RefPtr<QOR_DailyRewrd> entry, bool guided)
    : QOR_ResWindow(layoutOf(entry.get())), m_entry(std::move(entry)), m_guided(guided)
{
    bindSize("m_pNodeSIze");
    QOR_BIND(m_pLabelNeedValue, m_pBtGive, m_pNodePos);
    QOR_TAP(onCommitClicked);
}

std::string QOR_GiftNodeReward::layoutOf(const QOR_DailyRewrd* entry)
{
    switch (entry ? entry->getType() : EGiftType::Online) {
    case EGiftType::Level: return "res/gift_node_lvup.ccbi";
    case EGiftType::LoginDays: return "res/gift_node_login_goon.ccbi";
    default: return "res/gift_node_time.ccbi";
    }
}

void QOR_GiftNodeReward::onResetWnd()
{
    if (!m_guided)
        ignoreTutorialNodes();
    if (!m_entry)
        return;
    NSGameHelper::setControlButtonTitleAllState(m_pBtGive, getMsg(buttonTitle()));
    const auto strip = QOR_LayerIconUnitContainer::create(m_entry->getMailRewards().getAllReward());
    // Shifts the strip down by half its height: one 80 high is placed at y = -40.
    if (strip)
        strip->setPosition({0, -strip->size().height / 2});
    refill(*m_pNodePos, strip);
    m_pLabelNeedValue->setText(goalText());
    m_pBtGive->setEnabled(m_entry->getEnable());
}

TextId QOR_GiftNodeReward::buttonTitle() const
{
    if (m_entry->getIsGet())
        return text::Claimed;
    if (m_entry->getType() != EGiftType::LoginDays)
        return m_entry->getEnable() ? text::Claim : text::NotYet;
    // Login days compare the day reached with the day needed. On day 3, the goal for day 5 reads
    // NotYet, day 3 reads Claim and day 2 reads Claimed, even if its own claimed mark is not set.
    if (m_entry->getNowValue() < m_entry->getNeedValue())
        return text::NotYet;
    return m_entry->getNowValue() == m_entry->getNeedValue() ? text::Claim : text::Claimed;
}

std::string QOR_GiftNodeReward::goalText() const
{
    switch (m_entry->getType()) {
    case EGiftType::Online: return NSGameHelper::convertDeltaTime2String(m_entry->getNeedValue());
    case EGiftType::Level: return fillMsg(text::Level, m_entry->getNeedValue());
    case EGiftType::LoginDays: return fillMsg(text::LoginDay, m_entry->getNeedValue());
    }
    return {};
}

void QOR_GiftNodeReward::onCommitClicked()
{
    instance<QOR_TutorialManager>().trigpetComplete(false);
    if (m_claim && m_entry)
        m_claim(m_entry);
}
