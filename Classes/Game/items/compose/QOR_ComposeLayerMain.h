#pragma once

#include "Game/core/reward/QOR_RewardData.h"
#include "Game/core/window/FeatureWindow.h"
#include "Game/items/compose/QOR_RewardEquip.h"
#include "Game/items/compose/QOR_RewardPet.h"
#include "Game/items/data/QOR_ItemData.h"
#include "Game/items/list/QOR_ItemSelector.h"

#include <array>

class QOR_FunctionCompose;

/// The compose page: five slots for spare equipment of one star, what they will make and its price. The result
/// comes as a push, and is shown after an animation.
class QOR_ComposeLayerMain : public FeatureWindow<QOR_FunctionCompose> {
public:
    QOR_ComposeLayerMain();

private:
    void onComposeReply(QOR_MsgBuffer& buffer);
    void onPartnerResults(QOR_MsgBuffer& buffer);
    void onEquipmentResults(QOR_MsgBuffer& buffer);

    static constexpr std::size_t kSlots = 5;

    void onFinishedInitialize() override;
    void showLuckyPeriod();
    void showCoolDown();

    void onSourceClicked(Node& slot);
    void goSelectEquip();
    void onSelectEquip(QOR_ItemData& piece);
    void onEquipAutopickClicked();
    void onRuleClicked();
    void onComposeClicked();
    void onComposeOK();

    bool isFull() const;
    u64 cost() const;
    void resetSource(std::size_t slot, QOR_ItemData* piece);
    void resetCost();
    void resetTarget();
    void reset();

    void readEquipmentResults(QOR_MsgBuffer& push);
    void playResult();
    void showResults();
    void showReturnedRewards();

    QOR_ItemSelector m_selector;
    std::array<RefPtr<QOR_ItemData>, kSlots> m_sources;
    /// The star of the sources; 0 while there are none.
    u8 m_star = 0;
    std::size_t m_currentSlot = 0;
    bool m_isAnimating = false;
    RefList<QOR_RewardPet> m_partnerResults;
    RefList<QOR_RewardEquip> m_equipmentResults;
    RewardList m_returnedRewards;

    std::array<RefPtr<Node>, kSlots> m_slotNodes;
    RefPtr<Label> m_pLabelTarget;
    RefPtr<Node> m_pNodeActivated;
    RefPtr<Label> m_pLabelNotifyContext;
    RefPtr<Label> m_pLabelLeftTime;
    RefPtr<Node> m_pNodeCost;
    RefPtr<Label> m_pLabelCost;
    RefPtr<Label> m_pEnableTime;
};
