/*
 * Declares a window that shows one of two achievement pages in a single table. The page buttons go
 * through switch2Page, a window reset goes to refresh, and the rows come from m_shown by way of
 * m_source.
 */
#pragma once

#include "Game/commerce/task/QOR_TaskData.h"
#include "Game/core/lists/QOR_TableViewDataSource.h"
#include "Game/core/window/FeatureWindow.h"

class QOR_FunctionTask;

/// The achievements: a page of those under way and a page of the finished ones, whose rewards are taken here.
class QOR_TaskLayerAchievementMain : public FeatureWindow<QOR_FunctionTask> {
public:
    QOR_TaskLayerAchievementMain();

    void switch2Page(int page);
    void refresh();
    void onResetWnd() override { refresh(); }

private:
    static constexpr int kUnfinishedPage = 1;
    static constexpr int kFinishedPage = 2;

    void onFinishedInitialize() override;
    void onCloseClicked();
    void onUncomplateClicked() { switch2Page(kUnfinishedPage); }
    void onComplateClicked() { switch2Page(kFinishedPage); }
    RefPtr<Node> createNode(const RefPtr<QOR_TaskData>& task, int index);
    void onRewardClicked(u32 taskId);
    void onChanged();
    void onTaken(const task::TakeRewardReply& reply);
    void onRefused(const task::RefusedPush& push);

    // Starts at 0, which matches neither page constant, so no page counts as open yet.
    int m_page = 0;
    TaskList m_shown;
    // Built on m_shown, which must stay declared above it: members are initialised in declaration
    // order and destroyed in reverse.
    QOR_TableViewDataSource<RefPtr<QOR_TaskData>> m_source{m_shown};
    RefPtr<TableView> m_table;

    RefPtr<NineSlice> scale9sprite;
    RefPtr<Node> m_pNodeContainer;
    RefPtr<Button> m_pPageUncomplate;
    RefPtr<Button> m_pPageComplate;
    RefPtr<Node> m_pNodeMsgCount;
};
