#pragma once

#include "Game/commerce/activity/ActivityIds.h"
#include "Game/commerce/activity/QOR_ActivityCallBackProcess.h"
#include "Game/core/window/FeatureWindow.h"

class QOR_AcitivityData;
class QOR_ActivityDraw;
class QOR_ActivityNodeNaveigate;
class QOR_FunctionActivity;

/// The activities: a strip of those that run along the top, and the chosen one's pane below. It rebuilds itself
/// on every new list.
class QOR_ActivityLayerMain : public FeatureWindow<QOR_FunctionActivity> {
public:
    QOR_ActivityLayerMain();

    void RefreshCallBack();
    void initNaveigation();
    void ActivityClicked(QOR_ActivityNodeNaveigate* button);
    void ActivityDrawClicked(QOR_ActivityDraw& draw);
    void RemoveActivity(QOR_AcitivityData& record);
    void movetoShow(int activityId);

protected:
    void onFinishedInitialize() override;

private:
    void RecvAcivityDraw(const activity::ClaimReply& reply);
    void onListChanged();

    RefPtr<ScrollView> m_strip;
    RefList<QOR_ActivityNodeNaveigate> m_buttons;
    std::unique_ptr<QOR_ActivityCallBackProcess> m_process;
    /// Kept until the rebuild that follows has returned: the old holder's callers may still be running.
    std::unique_ptr<QOR_ActivityCallBackProcess> m_oldProcess;

    RefPtr<Node> m_pNodeActivatyContainer;
    RefPtr<Node> m_pNodeNaveigation;
};
