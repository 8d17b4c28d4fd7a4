#pragma once

#include "Game/core/role/RoleIds.h"
#include "Game/core/window/FeatureWindow.h"

class QOR_FunctionChangeCoin;

/// What one exchange gives, what it costs and how many are left today.
class QOR_ChangeCoinLayerMain : public FeatureWindow<QOR_FunctionChangeCoin> {
public:
    QOR_ChangeCoinLayerMain();

    void onResetWnd() override;

private:
    void onChangeClick();
    void onClosedClicked();
    void RecvRoleBuyEngry(const role::BuyTimesReply& reply);

    RefPtr<Label> m_pCanGetMoney;
    RefPtr<Label> m_pLeftTime;
    RefPtr<Label> m_pNeedGold;
    RefPtr<Label> m_pLabelVip;
    RefPtr<Node> m_pNodeTimeOver;
    RefPtr<Node> m_pNodeChange;
    RefPtr<Node> m_pChangeBtn;
};
