#pragma once

#include "Game/battle/campaign/QOR_AbsolvedCallBackProcess.h"
#include "Game/core/window/QOR_ResWindow.h"

/// The popup of a stage: its monsters and drops, and the buttons to fight or sweep it.
class QOR_AbsolvedLayerDungeon : public QOR_ResWindow, public CampaignChild {
public:
    explicit QOR_AbsolvedLayerDungeon(RefPtr<QOR_DungeonTemplate> stage);

private:
    void onFinishedInitialize() override;
    static void setItemIcon(u16 itemTemplateId, Node& slot);
    void removeDropRow();
    void onChallengeClicked();
    void onSweepClicked();

    RefPtr<QOR_DungeonTemplate> m_stage;

    RefPtr<NineSlice> m_pScaleSprite;
    RefPtr<Label> m_pLabelName;
    RefPtr<Label> m_pLabelExp;
    RefPtr<Label> m_pLabelHunLi;
    /// The back row comes first.
    std::array<RefPtr<Node>, 6> m_monsterSlots;
    RefPtr<Node> m_pNodeDropItems;
    std::array<RefPtr<Node>, 2> m_dropSlots;
    RefPtr<Node> m_pNodeButton;
};
