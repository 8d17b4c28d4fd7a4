#pragma once

#include "Game/core/icons/CenteredWidget.h"

class QOR_RewardData;

/// A partner reward, shown as a card with its name. It is 160 x 248 and centred on its origin.
class QOR_NodeRewardPartner : public CenteredWidget {
public:
    QOR_NodeRewardPartner();

    /// Null for null or an item.
    static RefPtr<QOR_NodeRewardPartner> create(const RefPtr<QOR_RewardData>& reward);
    static Size getNodeSize() { return nodeSizeOf<QOR_NodeRewardPartner>(); }

    /// False for null or an item.
    bool setRewardData(const RefPtr<QOR_RewardData>& reward);
    void setPartnerUnitScale(float scale) { m_pNodePartnerUnit->setScale(scale); }

    void onResetWnd() override;

private:
    RefPtr<QOR_RewardData> m_reward;
    RefPtr<Node> m_pNodePartnerUnit;
};
