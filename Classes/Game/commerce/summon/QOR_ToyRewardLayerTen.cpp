/*
 * Reveals the rewards of a multiple draw one slot after another. displayOne() plays an effect in
 * the current slot and moves the index on; after a delay showReward() puts the icon there, and the
 * end of its growth calls displayOne() for the next. When the index reaches shownCount(),
 * endDisplay() shows the buttons. Skipping breaks this chain and fills the slots at once.
 */
#include "Game/commerce/summon/QOR_ToyRewardLayerTen.h"

#include "Game/commerce/summon/QOR_FunctionToy.h"
#include "Game/core/icons/QOR_IconNodeBase.h"
#include "Game/core/icons/QOR_NodeIconUnit.h"
#include "Game/items/data/QOR_ItemTemplate.h"
#include "Game/items/data/QOR_ItemTemplateData.h"
#include "Game/partners/data/QOR_PartnerTemplate.h"
#include "Game/partners/data/QOR_PartnerTemplateData.h"

namespace {

struct Reveal {
    const char* effect;
    float delay;
};

// The delay is how long the effect plays before the icon appears. A reward whose template is not
// found has quality 0 and takes the last case.
Reveal revealFor(int quality)
{
    if (quality >= 5)
        return {"res/QV_New_10LianChou_Ui_3.ccbi", 2.0f};
    if (quality == 4)
        return {"res/QV_New_10LianChou_Ui_2.ccbi", 0.9f};
    if (quality == 3)
        return {"res/QV_New_10LianChou_Ui_4.ccbi", 0.6f};
    return {"res/QV_New_10LianChou_Ui_5.ccbi", 0.6f};
}

// Compared with "greater than", so 4 is the first quality that gets the special effect.
constexpr int kHighQuality = 3;
constexpr float kGrowSeconds = 0.25f;

} // namespace

QOR_ToyRewardLayerTen::QOR_ToyRewardLayerTen() : FeatureWindow("res/reward_layer_ten.ccbi", Modal::FullScreen)
{
    bindMembers("m_pNodeItem{}", m_slots, 0);
    QOR_BIND(m_pBtnClose, m_pBtnConfirm, m_pBtnOnceMore);
    bindClose("onCloseClick");
    bindClose("onSureClicked");
    QOR_TAP(onCallMoreClicked, onBtnSkipClicked);
}

RefPtr<QOR_ToyRewardLayerTen> QOR_ToyRewardLayerTen::create(QOR_FunctionToy& toy,
                                                            const RefList<QOR_RewardInfo>& rewards)
{
    const auto popup = toy.makeWindow<QOR_ToyRewardLayerTen>();
    if (!popup)
        return nullptr;
    popup->m_rewards = rewards;
    popup->onResetWnd();
    return popup;
}

void QOR_ToyRewardLayerTen::onFinishedInitialize()
{
    // A hidden close button also marks the reveal as under way; onBtnSkipClicked() goes by it.
    m_pBtnClose->setVisible(false);
}

int QOR_ToyRewardLayerTen::getItemQuanlity(const QOR_RewardData& reward)
{
    if (reward.getType() == RewardType::Partner) {
        const QOR_PartnerTemplate* kind = findPartnerTemplate(reward.getValue());
        return kind ? kind->getStar() : 0;
    }
    const QOR_ItemTemplate* kind = findItemTemplate(reward.getValue());
    return kind ? kind->getItemStar() : 0;
}

const QOR_RewardData* QOR_ToyRewardLayerTen::rewardAt(std::size_t index) const
{
    if (index >= m_rewards.size() || m_rewards[index]->getRewardArray().empty())
        return nullptr;
    return m_rewards[index]->getRewardArray().front().get();
}

void QOR_ToyRewardLayerTen::onResetWnd()
{
    displayIndex = 0;
    displayOne();
}

void QOR_ToyRewardLayerTen::displayOne()
{
    const auto index = std::size_t(displayIndex);
    if (index >= shownCount())
        return endDisplay();
    const QOR_RewardData* reward = rewardAt(index);
    const Reveal reveal = revealFor(reward ? getItemQuanlity(*reward) : 0);
    if (const RefPtr<Node> effect = loadSingleCcb(reveal.effect))
        m_slots[index]->addChild(effect, 0, int(index));
    // Run on the slot itself, so that skipping can cancel it there. The index is captured by value
    // because displayIndex has moved on by the time the call runs.
    m_slots[index]->run(
        act::sequence({act::delay(reveal.delay), act::call([this, index] { showReward(index, true); })}));
    ++displayIndex;
}

void QOR_ToyRewardLayerTen::showReward(std::size_t index, bool scaled)
{
    const QOR_RewardData* reward = rewardAt(index);
    const RefPtr<QOR_NodeIconUnit> icon =
        reward ? QOR_NodeIconUnit::createByTid(reward->getValue(), reward->getType()) : nullptr;
    // Without an icon there is no growth to lead on to the next slot, so the chain is continued
    // here; otherwise it would stop and the buttons would not appear.
    if (!icon) {
        if (scaled)
            displayOne();
        return;
    }
    icon->setDetail(1, 0, reward->getCount());
    // The cells are narrower than a unit, so a long name takes two lines in place of running into the next one.
    icon->wrapNameTo(m_slots[index]->parent()->size().width);
    const bool high = getItemQuanlity(*reward) > kHighQuality;
    if (high)
        icon->activateHighQuanlityEffective();
    m_slots[index]->addChild(icon);
    if (!scaled)
        return;
    Node* grown = icon->getNodeIcon() ? static_cast<Node*>(icon->getNodeIcon()) : icon.get();
    grown->setScale(0.1f);
    // High quality overshoots to 1.5 before settling. Growth takes 0.5 seconds in all, so a slot
    // of quality 4 lasts 0.9 + 0.5 = 1.4 seconds.
    grown->run(act::sequence({act::scaleTo(kGrowSeconds, high ? 1.5f : 1.0f), act::scaleTo(kGrowSeconds, 1.0f),
                              act::call([this] { displayOne(); })}));
}

void QOR_ToyRewardLayerTen::endDisplay()
{
    m_pBtnClose->setVisible(true);
    m_pBtnConfirm->setVisible(true);
    m_pBtnOnceMore->setVisible(true);
}

void QOR_ToyRewardLayerTen::onBtnSkipClicked()
{
    // Once the reveal is over the icons are already in place, and there is nothing left to skip.
    if (m_pBtnClose->isVisible())
        return;
    for (const RefPtr<Node>& slot : m_slots) {
        // A delayed call left on the slot would add its icon a second time and set the chain going
        // again.
        slot->stopAllActions();
        for (const RefPtr<Node>& child : slot->children())
            child->stopAllActions();
        slot->removeAllChildren();
    }
    // Only ten slots, however many rewards came.
    for (std::size_t index = 0; index < shownCount(); ++index)
        showReward(index, false);
    // Set to the end, so that a further displayOne() would go straight to endDisplay().
    displayIndex = int(shownCount());
    endDisplay();
}

void QOR_ToyRewardLayerTen::onCallMoreClicked()
{
    // Copied before the pop, which may release this popup together with its member.
    const Callback callMore = m_callMore;
    popWindow();
    if (callMore)
        callMore();
}
