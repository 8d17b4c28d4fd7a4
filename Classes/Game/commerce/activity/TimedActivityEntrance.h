#pragma once

#include "Game/core/scene/QOR_SceneMain.h"
#include "Game/shell/entrance/QOR_NodeHoverEntry.h"

/// Said when a timed activity is tapped after it has closed.
inline constexpr TextId kActivityClosedText = 11069;

/// The icon that hangs on the home screen for a timed activity: it opens the activity over the home screen, and
/// its red point says that the controller has something to claim.
template <class Controller>
class TimedActivityEntrance : public QOR_NodeHoverEntry {
public:
    void onResetWnd() override
    {
        QOR_NodeHoverEntry::onResetWnd();
        updateRedPoint();
    }

protected:
    /// The red point is looked at again whenever one of these comes.
    template <class... Ids>
    void refreshOn(Ids... ids)
    {
        (onReply(ids, &TimedActivityEntrance::updateRedPoint), ...);
    }

    void onFinishedInitialize() override
    {
        QOR_NodeHoverEntry::onFinishedInitialize();
        adjustFlag();
    }

    void onEnterFunction(QOR_ResultDetail& detail) override
    {
        Controller* activity = controller();
        if (!activity || !activity->getIsOpened()) {
            detail = {1, getMsg(kActivityClosedText)};
            return;
        }
        QOR_SceneMain* scene = QOR_SceneMain::getCurrentInstance();
        if (!scene)
            return;
        if (const RefPtr<Node> window = activity->createMainWindow({}))
            scene->pushDetailWindow(window);
        detail = {};
    }

    void updateRedPoint()
    {
        adjustFlag();
        const Controller* activity = controller();
        m_pNodeFlag2->setVisible(activity && activity->checkRewardAvailable());
    }

    Controller* controller() const { return dynamic_cast<Controller*>(getTargetFunction()); }
};
