/*
 * Keeps the pointer's layout on the centre of its target by checking the target's place on a
 * timer, and passes each point on to the subclass.
 */
#include "Game/shell/tutorial/TutorialPointer.h"

#include "Game/shell/tutorial/QOR_TutorialManager.h"

TutorialPointer::TutorialPointer(RefPtr<Node> target)
    : QOR_ResWindow("res/tutorial_node_position.ccbi"), m_target(std::move(target))
{
    // It comes with the second layout.
    QOR_BIND_OPTIONAL(m_pSkipbutton);
    QOR_TAP(onSkipClicked);
}

void TutorialPointer::setNodePos(const RefPtr<Node>& blocker)
{
    addChild(blocker);
    if (const RefPtr<Node> skip = loadSingleCcb("res/tutorial_node_skip.ccbi", this)) {
        skip->setPosition({0, size().height});
        addChild(skip);
    }
    // Places everything at once instead of leaving it unplaced until the timer's first tick.
    check(0);
    startTimer(&TutorialPointer::check);
}

void TutorialPointer::check(float)
{
    // A target taken out of its parent leaves the pointer where it last was.
    if (!m_target || !m_target->parent())
        return;
    const Vec2 point = m_target->worldBounds().center();
    root()->setPosition(toLocal(point));
    onPointerMoved(point);
}

void TutorialPointer::onSkipClicked()
{
    instance<QOR_TutorialManager>().skipAllTutorial();
}
