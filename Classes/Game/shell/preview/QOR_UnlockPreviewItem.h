#pragma once

#include "Game/core/window/QOR_ResWindow.h"

class QOR_UnlockPreviewData;

/// A milestone's row, with its reward box and the link to the row below. Its origin is its bottom-left corner.
class QOR_UnlockPreviewItem : public QOR_ResWindow {
public:
    QOR_UnlockPreviewItem();
    ~QOR_UnlockPreviewItem() override;

    static Size getNodeSize() { return nodeSizeOf<QOR_UnlockPreviewItem>(); }

    using RewardCallback = std::function<void(const QOR_UnlockPreviewData& milestone)>;

    void setData(RefPtr<QOR_UnlockPreviewData> milestone, bool notTaken);
    /// Runs when the reward box is tapped.
    void setRewardCallBack(RewardCallback onReward) { m_onReward = std::move(onReward); }
    void onResetWnd() override;
    /// A row on the left links to the right, and the other way round.
    void placeOnLeft(bool onLeft);
    /// Hides both links.
    void hideAll();

private:
    void onMenuBoxClicked();

    RefPtr<QOR_UnlockPreviewData> m_milestone;
    RewardCallback m_onReward;
    bool m_notTaken = false;

    RefPtr<Sprite> m_pSpriteLinkLeft;
    RefPtr<Sprite> m_pSpriteLinkRight;
    RefPtr<Sprite> m_pSpriteIcon;
    RefPtr<Sprite> m_pSpriteFlag;
    RefPtr<Node> m_pNodeUnlock;
    RefPtr<Label> m_pLabelUnlock;
    RefPtr<Label> m_pLabelName;
    RefPtr<MenuItem> m_pMenuItemBox;
    RefPtr<MenuItem> m_pMenuItemBoxGray;
};
