#pragma once

#include "Game/core/config/QOR_NativeData.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/net/QOR_MsgDeliver.h"
#include "Game/shell/tutorial/QOR_TutorialTemplete.h"
#include "Game/shell/tutorial/TutorialIds.h"

#include <set>

namespace engine {
class Node;
}

/// The tutorial's script and the player's place in it. A step starts when a window on screen has a "tutorial" node
/// with its tag, and ends when its talk is tapped away or the button that it points at reports its tap. The server
/// keeps the last finished part. The script's last row only marks its end.
class QOR_TutorialManager : public QOR_MsgDeliver, public QOR_NativeData {
public:
    bool load() override;
    void destroy() override;
    void onLoading() override;

    /// The step that shows, or else the next to start.
    int getCurID() const { return m_curId; }
    int getCurPart() const { return m_curPart; }
    /// Null when there is no such step.
    QOR_TutorialTemplete* getTempleteByID(int id) const;
    /// Null before a new player's first step.
    QOR_TutorialTemplete* getCurrentStep() const { return getTempleteByID(m_curId); }
    bool isTutorialFinished();
    /// Whether the last part has been reached.
    bool getSkipAallTutorial() const { return m_curPart >= m_maxPart; }
    bool isPvpTutorial() const;
    /// The list cell that holds the current step's target.
    int getCellIndex() const;

    /// Whether a step has started and is not finished.
    bool getHasTutorialDilog() const { return m_hasTutorialDilog; }
    /// Whether a pointer shows; lists do not scroll meanwhile.
    bool getIsGuiding() const { return m_isGuiding; }
    void setIsGuiding(bool guiding) { m_isGuiding = guiding; }

    /// For a window on screen: starts and shows the step that waits for this node, if its turn has come.
    void offerNode(engine::Node& node);
    /// Starts the first step with this tag whose turn has come, without showing it.
    bool canTrigpetByTagID(int tag);

    /// For a button's handler: finishes the step on show if that waits for the tag.
    void reportTap(int tag);
    void setCurrentTutorialNodeTag(int tag) { m_pressedTagId = tag; }
    /// Finishes the step on show or, with `force`, the current one even if it has not started. Does nothing while
    /// the tag of another node is recorded as pressed.
    void trigpetComplete(bool force = false);
    void skipAllTutorial();

    /// While any dialog is reported open, no step starts and the one on show is taken back.
    void SetModelDilogState(std::string_view key, bool open);
    bool HasModelDilog() const { return !m_openDialogs.empty(); }

private:
    /// The progress of one step.
    struct QOR_TutorialData {
        int typeID = 0;
        bool isPassed = false;
    };

    void recvrole_get_guide_state(QOR_MsgBuffer& reply);
    static void sendrole_get_guide_state();
    static void sendrole_set_guide_state(int part);
    static void sendrole_log_guide_state(int stepId);

    void initData();
    void goToEnd();
    int maxStepId() const { return int(m_steps.size()); }
    QOR_TutorialData* progressOf(int id);
    bool isPassed(int id);
    bool canTrigpetByTypeID(int id);
    /// How many steps finish unseen because the campaign is past the screens that they point at.
    int GataOpenSkip() const;
    void removeStepLayer();

    RefList<QOR_TutorialTemplete> m_steps;
    std::vector<QOR_TutorialData> m_progress;
    std::set<std::string> m_openDialogs;
    int m_maxPart = 0;
    int m_curId = 0;
    int m_curPart = 0;
    int m_pressedTagId = 0;
    bool m_hasTutorialDilog = false;
    bool m_isGuiding = false;
};
