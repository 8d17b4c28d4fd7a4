#pragma once

#include "Game/commerce/fund/QOR_ActivityFundData.h"
#include "Game/core/window/QOR_ResWindow.h"

/// One tier of the growth fund, with its claim button or its claimed mark.
class QOR_ActivityFundNode : public QOR_ResWindow {
public:
    using ClaimCallback = std::function<void(u16 needLevel)>;

    QOR_ActivityFundNode();

    static Size getNodeSize() { return nodeSizeOf<QOR_ActivityFundNode>(); }
    /// Keeps the tier, which the next list replaces.
    void setData(const RefPtr<QOR_ActivityFundData>& tier);
    void setClaimCallback(ClaimCallback claim) { m_claim = std::move(claim); }
    void enableSelectButton(bool enabled) { m_pBtnSelect->setEnabled(enabled); }

    void onResetWnd() override;

private:
    void onSelectClicked();

    RefPtr<QOR_ActivityFundData> m_tier;
    ClaimCallback m_claim;
    RefPtr<Sprite> m_pSpriteChoose;
    RefPtr<Node> m_pNodeDescribe;
    RefPtr<Button> m_pBtnSelect;
};
