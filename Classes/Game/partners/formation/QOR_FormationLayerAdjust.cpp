/*
 * Lays a card over the place of each filled position and turns a drag into a move request.
 * Positions count from 1 and the arrays from 0, hence the subtraction of 1 at the lookups. A drag
 * runs through the touch handlers with m_dragged as its shared state, and a drop on another
 * position sends the request without changing a card. The cards trade positions when onMoveReply
 * brings a success, and adjustPartnerPos then moves them into place. Empty positions are filled
 * through a chooser window, whose result arrives in onStandUpReply.
 */
#include "Game/partners/formation/QOR_FormationLayerAdjust.h"

#include "Game/core/helper/Lookup.h"
#include "Game/core/role/RoleLevel.h"
#include "Game/partners/data/QOR_PartnerData.h"
#include "Game/partners/formation/FormationIds.h"
#include "Game/partners/formation/QOR_FormationConfigure.h"
#include "Game/partners/formation/QOR_FormationLayerSelectPartner.h"
#include "Game/partners/formation/QOR_FormationNodeAdjustPartner.h"
#include "Game/partners/formation/QOR_FunctionFormation.h"
#include "Game/shell/tutorial/QOR_TutorialManager.h"

using namespace formation;

namespace {

constexpr int kChooserTag = 100;
// Must stay above the position numbers that resting cards use as their z, because onTouchMoved
// also reads it as the sign that a card is already lifted.
constexpr int kLiftedZ = 100;
constexpr float kGlideSeconds = 0.1f;

constexpr Color kHintColor{13, 247, 254};
constexpr Color kDarkRed = Color::hex(0x7f1f2b);

/// In the add item's own space.
Rect dropArea(Size item)
{
    // An item of 100 by 50 gives an area from 0 to 300 across and from -100 to 100 in height.
    return {{0, -100}, {3 * item.width, 4 * item.height}};
}

} // namespace

QOR_FormationLayerAdjust::QOR_FormationLayerAdjust() : FeatureWindow("res/formation_layer_set.ccbi")
{
    QOR_BIND(m_pLabelPower);
    bindMembers("m_pLabelPosIndroduce{}", m_introductions);
    bindMembers("m_pMenuImage{}", m_addItems);
    bindMembers("m_pNodePartner{}", m_places);
    QOR_TAP(onCloseClicked, onAddClicked);
    onReply(msg::MoveReply, &QOR_FormationLayerAdjust::onMoveReply);
    onReply(msg::StandUpReply, &QOR_FormationLayerAdjust::onStandUpReply);
    setTouchMode(engine::TouchMode::Swallow);
}

void QOR_FormationLayerAdjust::onFinishedInitialize()
{
    installPartners();
    for (const auto& introduction : m_introductions)
        introduction->setOutline(kDarkRed, 2);
    // Despite its name, this label carries the hint about dragging.
    m_pLabelPower->setTextColor(kHintColor);
    m_pLabelPower->setText(getMsg(text::DragHint));
    onResetWnd();
}

void QOR_FormationLayerAdjust::installPartners()
{
    m_cardLayer = emplaceChild<Node>();
    for (u8 pos = 1; pos <= kPositionCount; ++pos)
        addPartner(pos);
}

void QOR_FormationLayerAdjust::addPartner(u8 pos)
{
    const QOR_TeamPartner* slot = controller().getTeamMemberByPos(pos);
    Card* card = slot ? m_cardLayer->emplaceChild<Card>() : nullptr;
    if (!card)
        return;
    card->setData(slot->getPartnerData());
    card->setPos(pos);
    card->setZ(pos);
    // The place and the card have different parents, so the position is converted through world
    // space.
    card->setPosition(m_cardLayer->toLocal(m_places[pos - 1]->worldPosition()));
    m_cards.emplace_back(card);
}

void QOR_FormationLayerAdjust::exchangePos(u8 from, u8 to)
{
    Card* moved = findBy(m_cards, &Card::getPos, from);
    if (!moved || !isPosition(to))
        return;
    // The displaced card is looked up before the moved one takes the position, or the search could
    // find the moved card itself. For 2 to 5, the card on 5 gets 2 and then the dragged one gets
    // 5.
    if (Card* displaced = findBy(m_cards, &Card::getPos, to))
        displaced->setPos(from);
    moved->setPos(to);
    resetUnlockIndroduce();
}

void QOR_FormationLayerAdjust::adjustPartnerPos()
{
    for (const auto& card : m_cards) {
        // Also brings a dropped card down from kLiftedZ, so that its next drag counts as a new
        // lift.
        card->setZ(card->getPos());
        card->setWorldPostionWithDuration(m_places[card->getPos() - 1]->worldPosition(), kGlideSeconds);
    }
}

void QOR_FormationLayerAdjust::resetUnlockIndroduce()
{
    const auto& configure = instance<QOR_FormationConfigure>();
    const int level = roleLevel();
    // The texts and add items change only when the team has as many partners as the level allows;
    // until then they stay as they are.
    if (configure.getLimitPartnerByLevel(level) != controller().getPartnerCount())
        return;

    // A next level of 0 leaves the texts empty; otherwise every empty position names the same
    // level.
    const int nextLevel = configure.getNextUnlockLevel(level);
    for (int pos = 1; pos <= kPositionCount; ++pos) {
        const bool isLocked = nextLevel != 0 && !controller().getTeamMemberByPos(pos);
        m_introductions[pos - 1]->setText(isLocked ? fillMsg(text::NextPositionAt, nextLevel) : "");
        m_addItems[pos - 1]->setVisible(false);
    }
}

bool QOR_FormationLayerAdjust::onTouchBegan(const engine::Touch& touch)
{
    m_dragged = findBy(
        m_cards, [&](const Card& card) { return card.isTouched(touch.position); }, true);
    return true;
}

void QOR_FormationLayerAdjust::onTouchMoved(const engine::Touch& touch)
{
    if (!m_dragged)
        return;
    if (m_dragged->z() != kLiftedZ) {
        instance<QOR_TutorialManager>().trigpetComplete();
        // A glide that is still running would pull the card away from the finger.
        m_dragged->stopAllActions();
        m_dragged->setZ(kLiftedZ);
    }
    m_dragged->setPosition(m_cardLayer->toLocal(touch.position));
}

void QOR_FormationLayerAdjust::onTouchEnded(const engine::Touch& touch)
{
    // Clears the drag state before anything else, while the local reference keeps the card for the
    // rest of the method.
    const RefPtr<Card> card = std::exchange(m_dragged, nullptr);
    if (!card)
        return;
    // The card then lies where it was dropped until the reply comes.
    if (const u8 target = dropTarget(touch.position, card->getPos()))
        return movePartner(card->getPos(), target);
    instance<QOR_TutorialManager>().trigpetComplete();
    adjustPartnerPos();
}

void QOR_FormationLayerAdjust::onTouchCancelled(const engine::Touch&)
{
    if (std::exchange(m_dragged, nullptr))
        adjustPartnerPos();
}

u8 QOR_FormationLayerAdjust::dropTarget(Vec2 world, u8 from) const
{
    for (const auto& item : m_addItems) {
        // The tag of an add item is its position number. Visibility plays no part here, so items
        // hidden by resetUnlockIndroduce still take drops while they are enabled.
        if (item->isEnabled() && item->tag() != from && dropArea(item->size()).contains(item->toLocal(world)))
            return u8(item->tag());
    }
    return 0;
}

void QOR_FormationLayerAdjust::movePartner(u8 from, u8 to)
{
    showLoading();
    QOR_FunctionFormation::send_partner_move_pos(from, to);
}

void QOR_FormationLayerAdjust::onAddClicked(Node& sender)
{
    const int pos = sender.tag();
    if (!controller().getTeamMemberByPos(pos))
        pushWindow(controller().createSelectPartnerWindow(u8(pos)), pos, kChooserTag);
}

void QOR_FormationLayerAdjust::onCloseClicked()
{
    popWindow();
}

void QOR_FormationLayerAdjust::onMoveReply(const MoveReply& reply)
{
    static constexpr ResultText kRefusals[] = {{MoveResult::NobodyToMove, text::NobodyToMove},
                                               {MoveResult::PositionClosed, text::PositionClosed}};
    removeLoading();
    if (reply.result == MoveResult::Moved && reply.from != 0 && reply.to != 0) {
        exchangePos(reply.from, reply.to);
        instance<QOR_TutorialManager>().trigpetComplete();
    }
    showResult(reply.result, kRefusals);
    // Runs after a refusal too: the card still has its old position then and glides back from
    // where it was dropped.
    adjustPartnerPos();
}

void QOR_FormationLayerAdjust::onStandUpReply(const StandUpReply& reply)
{
    removeLoading();
    popChildWindow(kChooserTag);
    // addPartner reads the partner from the controller, so the team must already hold it;
    // otherwise no card is added.
    if (reply.result == StandUpResult::StoodUp)
        addPartner(reply.position);
}
