/*
 * Moves the player through the tutorial's rows, which load numbers from 1. The server's reply sets
 * the starting place and builds the progress list from those rows, so the script must be loaded
 * before it arrives. After that, offerNode starts the step whose turn has come and shows its
 * layer, and trigpetComplete marks it passed, reports it and moves on. m_curId, the progress list
 * and m_hasTutorialDilog change together in these steps.
 */
#include "Game/shell/tutorial/QOR_TutorialManager.h"

#include "Game/battle/campaign/QOR_AbsolvedLayerMain.h"
#include "Game/core/config/QOR_XmlFile.h"
#include "Game/core/net/Requests.h"
#include "Game/core/role/RoleLevel.h"
#include "Game/core/scene/QOR_SceneMain.h"
#include "Game/shell/tutorial/QOR_TutorialLayer.h"
#include "Game/shell/tutorial/QOR_TutorialPosLayer.h"

#include <algorithm>

namespace {

bool campaignShowsChapter()
{
    const QOR_AbsolvedLayerMain* window = QOR_AbsolvedLayerMain::current();
    return window && window->isChapterDetailShow();
}

RefPtr<Node> createStepLayer(const QOR_TutorialTemplete& step, Node& target)
{
    if (step.isTalk())
        return make<QOR_TutorialLayer>();
    return QOR_TutorialPosLayer::create(&target);
}

} // namespace

bool QOR_TutorialManager::load()
{
    auto steps = readRows<QOR_TutorialTemplete>("config/tutorial/tutorial.xml", "tutorials|tutorial");
    if (steps.empty())
        return false;
    // The old script goes only once the new rows are in hand, so a failed read leaves it in place.
    destroy();
    for (const auto& step : steps) {
        // Each row takes its successor's values before that successor is overwritten in turn, so
        // they move up by exactly one row: cell indexes 0, 3, 0 become 3, 0, 0. The last row keeps
        // its own.
        if (!m_steps.empty())
            m_steps.back()->lookAheadTo(*step);
        m_steps.push_back(step);
        // Set after the push, so the ID equals the row's position plus one; getTempleteByID relies
        // on this.
        step->setID(maxStepId());
        m_maxPart = std::max(m_maxPart, step->getPart());
    }
    return true;
}

void QOR_TutorialManager::destroy()
{
    m_steps.clear();
    m_progress.clear();
    m_maxPart = 0;
}

void QOR_TutorialManager::onLoading()
{
    // A step that showed when the last login ended went with its scene.
    m_hasTutorialDilog = false;
    onReply(tutorial::msg::GetPartReply, &QOR_TutorialManager::recvrole_get_guide_state);
    sendrole_get_guide_state();
}

void QOR_TutorialManager::sendrole_get_guide_state()
{
    sendRequest(tutorial::msg::GetPart);
}

void QOR_TutorialManager::sendrole_set_guide_state(int part)
{
    sendRequest(tutorial::msg::SavePart, u16(part));
}

void QOR_TutorialManager::sendrole_log_guide_state(int stepId)
{
    sendRequest(tutorial::msg::LogStep, u16(stepId));
}

void QOR_TutorialManager::recvrole_get_guide_state(QOR_MsgBuffer& reply)
{
    u16 part = 0;
    if (!reply.readFields(part))
        return;
    // A saved part of 0 is a new player only at level 1. At level 5 it counts as everything
    // played.
    const bool playedWithoutTutorial = part == 0 && roleLevel() > 1;
    m_curPart = playedWithoutTutorial ? m_maxPart : part;
    initData();
}

void QOR_TutorialManager::initData()
{
    // If part 3 is saved and part 4 begins at row 12, m_curId becomes 11 and rows 1 to 11 count as
    // passed, which lets row 12 start. With no rows the first test already holds, so back() is not
    // called on an empty list.
    const auto next = std::ranges::find(m_steps, m_curPart + 1, &QOR_TutorialTemplete::getPart);
    if (next == m_steps.end() || *next == m_steps.back())
        goToEnd();
    else
        m_curId = (*next)->getID() - 1;

    m_progress.clear();
    for (const auto& step : m_steps)
        m_progress.push_back({step->getID(), step->getID() <= m_curId});
}

void QOR_TutorialManager::goToEnd()
{
    m_curId = maxStepId();
    m_curPart = m_maxPart;
}

QOR_TutorialTemplete* QOR_TutorialManager::getTempleteByID(int id) const
{
    return id >= 1 && id <= maxStepId() ? m_steps[std::size_t(id - 1)].get() : nullptr;
}

QOR_TutorialManager::QOR_TutorialData* QOR_TutorialManager::progressOf(int id)
{
    const auto found = std::ranges::find(m_progress, id, &QOR_TutorialData::typeID);
    return found != m_progress.end() ? &*found : nullptr;
}

bool QOR_TutorialManager::isPassed(int id)
{
    const QOR_TutorialData* progress = progressOf(id);
    // An ID without a record counts as passed. This lets row 1 start, as there is no row 0, and
    // keeps every step from starting before the server has replied.
    return !progress || progress->isPassed;
}

bool QOR_TutorialManager::isTutorialFinished()
{
    // Reaching the last row is enough; it need not be passed itself.
    if (m_curId < maxStepId())
        return false;
    m_isGuiding = false;
    return true;
}

bool QOR_TutorialManager::isPvpTutorial() const
{
    const QOR_TutorialTemplete* step = getCurrentStep();
    return step && step->getPartName() == "pvp";
}

int QOR_TutorialManager::getCellIndex() const
{
    // load moved the value one row up, hence the look at the row before. A stored 3 gives index 2;
    // 0 or no row gives 0.
    const QOR_TutorialTemplete* before = getTempleteByID(m_curId - 1);
    return before && before->getCellIndex() != 0 ? before->getCellIndex() - 1 : 0;
}

int QOR_TutorialManager::GataOpenSkip() const
{
    const QOR_TutorialTemplete* before = getTempleteByID(m_curId - 1);
    return before && campaignShowsChapter() ? before->getGataOpenSkip() : 0;
}

void QOR_TutorialManager::offerNode(Node& node)
{
    if (isTutorialFinished() || !canTrigpetByTagID(node.tag()))
        return;
    if (const int unseen = GataOpenSkip(); unseen > 0) {
        // At step 30 with two unseen, 30 and 31 are passed and 32 is next. Force is needed because
        // the first completion clears m_hasTutorialDilog.
        for (int step = 0; step < unseen; ++step)
            trigpetComplete(true);
        return;
    }
    const RefPtr<Node> layer = createStepLayer(*getCurrentStep(), node);
    QOR_SceneMain* scene = QOR_SceneMain::getCurrentInstance();
    if (!layer || !scene)
        return;
    // removeStepLayer asks the scene for the layer by the step's tag, which is this node's tag.
    layer->setTag(node.tag());
    scene->pushTutorial(layer);
}

bool QOR_TutorialManager::canTrigpetByTagID(int tag)
{
    // The check also starts the step, so it matters that any_of stops at the first success and
    // that the tag is compared first.
    return std::ranges::any_of(
        m_steps, [&](const auto& step) { return step->getTagID() == tag && canTrigpetByTypeID(step->getID()); });
}

bool QOR_TutorialManager::canTrigpetByTypeID(int id)
{
    // The step is not marked passed, so it can start again when its node is offered after the
    // dialogs have closed.
    if (HasModelDilog()) {
        removeStepLayer();
        return false;
    }
    if (m_hasTutorialDilog || isPassed(id) || !isPassed(id - 1))
        return false;
    if (roleLevel() < getTempleteByID(id)->getRoleLevel())
        return false;
    m_curId = id;
    m_hasTutorialDilog = true;
    // A talk reports no tag, so one left over from an earlier tap would keep it from ever finishing.
    m_pressedTagId = 0;
    return true;
}

void QOR_TutorialManager::removeStepLayer()
{
    m_hasTutorialDilog = false;
    const QOR_TutorialTemplete* step = getCurrentStep();
    if (QOR_SceneMain* scene = QOR_SceneMain::getCurrentInstance(); scene && step)
        scene->popTutorial(step->getTagID());
}

void QOR_TutorialManager::reportTap(int tag)
{
    setCurrentTutorialNodeTag(tag);
    trigpetComplete();
}

void QOR_TutorialManager::trigpetComplete(bool force)
{
    const QOR_TutorialTemplete* step = getCurrentStep();
    // A step waiting for Shop ignores a recorded Formation tap. That tag stays recorded until
    // another is set or a step starts.
    if (step && m_pressedTagId != 0 && step->getTagID() != tutorial::tag::Any && step->getTagID() != m_pressedTagId)
        return;
    m_pressedTagId = 0;

    QOR_TutorialData* progress = progressOf(m_curId);
    if (!progress || !(force || m_hasTutorialDilog))
        return;
    progress->isPassed = true;
    sendrole_log_guide_state(m_curId);
    // Only such rows save the part, so a login in the middle of a part begins again at that part's
    // first row.
    if (step->getIsCompleteNode())
        sendrole_set_guide_state(step->getPart());
    // Must run before m_curId moves on, since it finds the layer through the current step.
    removeStepLayer();
    m_curPart = std::max(m_curPart, step->getPart());
    ++m_curId;
}

void QOR_TutorialManager::skipAllTutorial()
{
    m_pressedTagId = 0;
    for (QOR_TutorialData& progress : m_progress)
        progress.isPassed = true;
    // Takes down the step on show while m_curId still names it; goToEnd would lose it. The cleared
    // tag above keeps an earlier tap from blocking this.
    trigpetComplete();
    goToEnd();
    sendrole_set_guide_state(m_curPart);
    sendrole_log_guide_state(m_curId);
    m_isGuiding = false;
}

void QOR_TutorialManager::SetModelDilogState(std::string_view key, bool open)
{
    // Dialogs are kept by key: closing one leaves the others holding the tutorial, and a key
    // reported open twice is released by one close.
    if (open)
        m_openDialogs.emplace(key);
    else
        m_openDialogs.erase(std::string(key));
}
