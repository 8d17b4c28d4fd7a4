#pragma once

#include "Game/core/icons/QOR_UnityIconDelegate.h"
#include "Game/core/reward/QOR_RewardData.h"
#include "Game/core/window/QOR_ResWindow.h"

/// What the reward popups share: a scroll view of reward icons in a frame that a tap outside closes.
class RewardPopup : public QOR_ResWindow, public QOR_UnityIconDelegate {
public:
    /// Shows the rewards as a grid, or else as one row. False without rewards.
    bool setRewardData(const RewardList& rewards, bool asGrid = true);
    /// Runs after the popup has closed.
    void setCallBack(Callback onClosed) { setDialogCloseCallBack(std::move(onClosed)); }
    void setShowCloseMenu(bool visible) { m_pMenuClose->setVisible(visible); }

    // For a caller that brings its own content.
    Size getViewSize() const { return m_scrollView->size(); }
    void setViewContainer(const RefPtr<Node>& content) { m_scrollView->setContainer(content); }
    ScrollView& getScrollView() const { return *m_scrollView; }

protected:
    explicit RewardPopup(std::string layoutPath);

    /// Null without rewards.
    template <class Popup>
    static RefPtr<Popup> createWith(const RewardList& rewards)
    {
        const auto popup = make<Popup>();
        return popup && popup->setRewardData(rewards) ? popup : nullptr;
    }

    /// Whether the popup chimes when it first appears; by default it does.
    void setPlaysSound(bool plays) { m_soundPending = plays; }
    /// Null leaves the reward out.
    virtual RefPtr<Node> createRewardIcon(const QOR_RewardData& reward);
    /// Makes the grid the view's content. By default the popup keeps its size.
    virtual void setContainerWidthAdjustSize(const RefPtr<Node>& grid);
    /// A grid that is lower than the layout's view scrolls sideways, any other up and down.
    void showGrid(const RefPtr<Node>& grid, bool isLow);

    void onFinishedInitialize() override;
    void onEnter() override;

    RefPtr<Node> m_pNodeScroll;
    RefPtr<Menu> m_pMenuClose;

private:
    void onCommitClicked();

    RefPtr<ScrollView> m_scrollView;
    bool m_soundPending = true;
};
