#include "Game/shell/tutorial/QOR_TutorialPosLayer.h"

#include "Game/core/window/QOR_LayerTutorialUnTouchable.h"
#include "Game/shell/tutorial/QOR_TutorialManager.h"

#include <algorithm>

namespace {

constexpr float kHoleRadius = 40;
constexpr int kFirstSkippablePart = 17;
constexpr float kTextMargin = 32;

} // namespace

QOR_TutorialPosLayer::QOR_TutorialPosLayer(RefPtr<Node> target)
    : TutorialPointer(std::move(target)), m_blocker(make<QOR_LayerTutorialUnTouchable>())
{
    QOR_BIND(m_pLabelText, m_pNodeHand);
}

void QOR_TutorialPosLayer::onFinishedInitialize()
{
    const QOR_TutorialTemplete* step = instance<QOR_TutorialManager>().getCurrentStep();
    m_pLabelText->setText(step ? step->getText() : "");
    m_pLabelText->setVisible(!m_pLabelText->text().empty());
    m_textDistance = m_pLabelText->position().y;

    m_blocker->setRadius(kHoleRadius);
    setNodePos(m_blocker);
    if (m_pSkipbutton)
        m_pSkipbutton->setVisible(step && step->getPart() >= kFirstSkippablePart);
}

void QOR_TutorialPosLayer::onPointerMoved(Vec2 point)
{
    m_blocker->setCenter(point);

    // The hand and the text lie towards the middle of the screen, where all of them can be seen.
    const float edge = m_pLabelText->size().width / 2 + kTextMargin;
    m_pLabelText->setX(std::clamp(point.x, edge, size().width - edge) - point.x);
    const float side = point.y > size().center().y ? -1 : 1;
    m_pLabelText->setY(side * m_textDistance);
    m_pNodeHand->setScaleY(side);
    placeSkip(point);
}

// In a bottom corner, over the main menu's first or last button, where no lesson has had anything to show but those
// buttons; else high on the left, over the role's face. Never over the lesson's node, its hand or its text.
void QOR_TutorialPosLayer::placeSkip(Vec2 point)
{
    if (!m_pSkipbutton || !m_pSkipbutton->parent())
        return;
    if (!m_skipHigh)
        m_skipHigh = m_pSkipbutton->position();
    const Vec2 high = *m_skipHigh;
    const Size button = m_pSkipbutton->size();
    const float lowY = -high.y + button.height - size().height;
    const Vec2 places[] = {{high.x, lowY}, {size().width - high.x - button.width, lowY}, high};

    std::vector<Rect> lesson = {{point - Vec2{kHoleRadius, kHoleRadius}, Size(2 * kHoleRadius, 2 * kHoleRadius)}};
    for (const Node* part : {static_cast<Node*>(m_pNodeHand.get()), static_cast<Node*>(m_pLabelText.get())}) {
        if (!part->isShown())
            continue;
        lesson.push_back(part->worldBounds());
        for (const RefPtr<Node>& child : part->children())
            lesson.push_back(child->worldBounds());
    }
    for (const Vec2 place : places) {
        m_pSkipbutton->setPosition(place);
        const Rect skip = m_pSkipbutton->worldBounds();
        const bool inTheWay = std::ranges::any_of(lesson, [&skip](const Rect& part) {
            return !part.size.isEmpty() && !skip.intersection(part).size.isEmpty();
        });
        if (!inTheWay)
            return;
    }
}

void QOR_TutorialPosLayer::onEnter()
{
    TutorialPointer::onEnter();
    instance<QOR_TutorialManager>().setIsGuiding(true);
}

void QOR_TutorialPosLayer::onExit()
{
    TutorialPointer::onExit();
    if (auto* manager = instanceIfAlive<QOR_TutorialManager>())
        manager->setIsGuiding(false);
}
