#pragma once

#include "Game/commerce/fishing/QOR_CheckCaseRewardData.h"
#include "Game/core/window/FeatureWindow.h"

/// The catch of one cast, which shows itself once and then goes.
class QOR_FunctionCheckCase;

class QOR_CheckCaseNodeReward : public FeatureWindow<QOR_FunctionCheckCase> {
public:
    QOR_CheckCaseNodeReward();

    /// Null when it cannot be built. It plays at once.
    static RefPtr<QOR_CheckCaseNodeReward> create(QOR_FunctionCheckCase& fishing,
                                                  const RefPtr<QOR_CheckCaseRewardData>& reward);
    /// Runs when the catch has been shown, just before the popup closes.
    void setDoneCallback(Callback done) { m_done = std::move(done); }

    void onResetWnd() override;

protected:
    void onTurn() override {}

private:
    void onAnimationOver();

    RefPtr<QOR_CheckCaseRewardData> m_reward;
    Callback m_done;
    RefPtr<Label> m_pTTFExp;
    RefPtr<Label> m_pTTFCoin;
    RefPtr<Node> m_pNodeCrit1;
    RefPtr<Node> m_pNodeCrit2;
    RefPtr<Node> m_pNodeCrit3;
    RefPtr<Node> m_pNodeGotItem;
    RefPtr<Node> m_pNodeItem;
};
