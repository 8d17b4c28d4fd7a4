#pragma once

#include "Game/core/icons/QOR_UnityIconDelegate.h"
#include "Game/core/reward/QOR_RewardData.h"
#include "Game/core/window/FeatureWindow.h"

class QOR_FunctionTrainerRoad;

/// The popup that follows an automatic run along the road and sums up its rewards. The run ends when it goes.
class QOR_LayerAutomaticTrainer : public FeatureWindow<QOR_FunctionTrainerRoad>, public QOR_UnityIconDelegate {
public:
    QOR_LayerAutomaticTrainer();

    static void send_road_auto_end();

    void setCurID(int stageId);
    void onResetWnd() override;

private:
    void onFinishedInitialize() override;
    void onExit() override;
    void onCommitClicked();
    void onProgress(QOR_MsgBuffer& push);
    void onRunEnded(QOR_MsgBuffer& push);
    void addReward(const RefPtr<QOR_RewardData>& reward);
    void setRewardData(const RewardList& rewards);

    u64 m_coin = 0;
    u64 m_reputation = 0;
    int m_stagesReached = 0;
    RewardList m_rewards;
    RefPtr<ScrollView> m_view;

    RefPtr<Node> m_pNodeScroll;
    RefPtr<Label> m_pLabelCoin;
    RefPtr<Label> m_pLabelReputation;
    RefPtr<Label> m_pLabelCount;
    RefPtr<Button> m_pBtnMiddle;
};
