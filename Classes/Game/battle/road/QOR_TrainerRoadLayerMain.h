#pragma once

#include "Game/core/window/FeatureWindow.h"

class QOR_FunctionTrainerRoad;
class QOR_TrainerRoadDungeon;
class QOR_TrainerRoadLayerMap;

/// The trainer road's page: the scrolling map, the reset, the extra stage and the automatic run.
class QOR_TrainerRoadLayerMain : public FeatureWindow<QOR_FunctionTrainerRoad> {
public:
    QOR_TrainerRoadLayerMain();
    ~QOR_TrainerRoadLayerMain() override;

    void onResetWnd() override;

private:
    bool init() override;
    void onFinishedInitialize() override;
    void scrollToCurrentStage();

    void RoadDungeonClicked(const QOR_TrainerRoadDungeon& stage);
    static void RoadBoxClicked();
    void onResetClicked();
    void onExtClicked();
    void onAdjustFormationClicked();
    void onAutomaticClicked();

    void onRoadChanged();
    void onResetReply(QOR_MsgBuffer& reply);
    void onFightReply(QOR_MsgBuffer& reply);
    void onExtraFightReply(QOR_MsgBuffer& reply);
    void onBoxReply(QOR_MsgBuffer& reply);
    void onStartRunReply(QOR_MsgBuffer& reply);
    void startBattle(QOR_MsgBuffer& reply);

    RefPtr<ScrollView> m_view;
    RefPtr<QOR_TrainerRoadLayerMap> m_map;
    /// That of the stage tapped last, which the extra stage borrows.
    std::string m_battleBackground;

    RefPtr<Label> m_pResetTimes;
    RefPtr<Node> m_pNodeMap;
    RefPtr<Node> m_pNodeExt;
};
