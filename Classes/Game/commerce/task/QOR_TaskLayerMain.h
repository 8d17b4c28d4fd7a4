/*
 * Declares the task window, which keeps one table and switches it between two pages. The page
 * buttons and the first opening all go through switch2Page, while messages lead to onResetWnd,
 * which redraws the page held in m_page.
 */
#pragma once

#include "Game/commerce/task/TaskIds.h"
#include "Game/core/window/FeatureWindow.h"

#include <array>

class QOR_FunctionTask;

/// The tasks: a page of daily tasks under the activity points and their four boxes, and a page of week tasks.
class QOR_TaskLayerMain : public FeatureWindow<QOR_FunctionTask> {
public:
    static constexpr std::size_t kBoxCount = 4;

    QOR_TaskLayerMain();

    void switch2Page(int page);
    void onResetWnd() override;

private:
    static constexpr int kDailyPage = 1;
    static constexpr int kWeekPage = 2;

    void onFinishedInitialize() override;
    void onRefresh();
    void onBoxClicked(Node& sender);
    void onDailyTaskClicked() { switch2Page(kDailyPage); }
    void onWeekTaskClicked() { switch2Page(kWeekPage); }
    void onCloseClicked();
    void onChanged();
    void onTaken(const task::TakeRewardReply& reply);
    void onRefused(const task::RefusedPush& push);

    // Holds 0 until the first page is opened, then kDailyPage or kWeekPage.
    int m_page = 0;
    // The table's size on the daily page; the week page adds the height of m_pNodeDailyBoxSize to
    // it.
    Size m_dailyPageSize;
    RefPtr<TableView> m_table;

    RefPtr<NineSlice> scale9sprite;
    RefPtr<Node> m_pNodeContainer;
    RefPtr<Button> m_pBtnDailyTask;
    RefPtr<Button> m_pBtnWeekTask;
    RefPtr<Node> m_pNodeDailyBox;
    RefPtr<Node> m_pNodeDailyBoxSize;
    RefPtr<Label> m_pLabelActivePoint;
    // This array and the two below share one index per box and must keep the same length and
    // order.
    std::array<RefPtr<MenuItem>, kBoxCount> m_pMenuBox;
    std::array<RefPtr<Label>, kBoxCount> m_pLabelPointNeed;
    std::array<RefPtr<Node>, kBoxCount> m_pNodeEffective;
    RefPtr<Node> m_pFlagRed1;
    RefPtr<Node> m_pFlagRed2;
};
