/*
 * Draws one login day: its reward icons are added once when the row is set up, while onResetWnd
 * can run again to refresh the mark and the day number. A row without a day, used for measuring,
 * skips both steps.
 */
#include "Game/commerce/login/QOR_ActivityLoginItem.h"

#include "Game/core/icons/QOR_NodeIconUnit.h"

using namespace login;

namespace {

constexpr int kNameFlags = 18;

} // namespace

QOR_ActivityLoginItem::QOR_ActivityLoginItem(RefPtr<QOR_ActivityLoginData> day)
    : QOR_ResWindow("res/loginActivity_node.ccbi"), m_day(std::move(day))
{
    bindSize();
    QOR_BIND(m_pLabelDay);
    bindMembers("m_pNodeReward{}", m_rewards);
    bindMembers("m_pSprite{}", m_marks);
}

// Adds icons without clearing the holders, so a second call on the same holders would stack them.
// With 5 entries and 3 holders, the first 3 entries are shown.
void QOR_ActivityLoginItem::showRewards(const QOR_RewardInfo& reward, std::span<const RefPtr<Node>> holders)
{
    std::size_t slot = 0;
    for (const RefPtr<QOR_RewardData>& entry : reward.getRewardArray()) {
        if (slot >= holders.size())
            return;
        const auto icon = QOR_NodeIconUnit::create();
        // Each entry is shown as what it is, an item or a partner.
        icon->setTid(entry->getValue(), entry->getType());
        icon->setDetail(1, 0, entry->getCount(), kNameFlags);
        holders[slot++]->addChild(icon);
    }
}

void QOR_ActivityLoginItem::onFinishedInitialize()
{
    if (!m_day)
        return;
    showRewards(m_day->getReward(), m_rewards);
    onResetWnd();
}

void QOR_ActivityLoginItem::onResetWnd()
{
    if (!m_day)
        return;
    for (const RefPtr<Sprite>& mark : m_marks)
        mark->setVisible(false);
    // The state's number is the index of its mark: 0 NotYet, 1 Claimable, 2 Claimed. A value
    // beyond these leaves all marks hidden.
    if (const auto state = std::size_t(m_day->getState()); state < m_marks.size())
        m_marks[state]->setVisible(true);
    m_pLabelDay->setText(fillMsg(text::Day, m_day->getDay()));
}
