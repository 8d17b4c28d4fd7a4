#pragma once

#include "Game/items/data/QOR_ItemData.h"
#include "Game/items/detail/ImprovementPage.h"

/// The page that raises a piece's rank, for coins and a spare piece of the same type and stars.
class QOR_ItemNodeEnhance : public ImprovementPage {
public:
    QOR_ItemNodeEnhance();

    void onMaterialChange(const QOR_ItemData* material);

    void onResetWnd() override;

private:
    void onEnhanceReply(const item::EnhanceReply& reply);

    void onFinishedInitialize() override;

    bool isAtHighestRank() const;
    /// Null when none is chosen, or that one is gone.
    QOR_ItemData* chosenMaterial() const;
    /// The material to offer when the player has chosen none; null when there is no spare.
    QOR_ItemData* getCostItem() const;

    void showMaterial();
    void showPrice();

    void onChangeMaterialClicked();
    void onEnhanceClicked();
    void askBeforeCommit(const UiText& question);
    void onCommit();
    void onEnhanced(const item::EnhanceReply& reply);
    void playEnhancePreAnim() { m_pNodeEffect->setVisible(false); }

    u64 m_materialUid = 0;
    bool m_enoughCoins = false;
    bool m_busy = false;
    RefPtr<QOR_ItemNodeIcon> m_materialIcon;
    RefPtr<Node> m_pNodeCoin;
    RefPtr<Label> m_pLeftRank;
    RefPtr<Label> m_pRightRank;
    RefPtr<Node> m_pNodeRankGain;
    RefPtr<Label> m_pMaterialName;
    RefPtr<Label> m_pMaterialNotEnough;
};
