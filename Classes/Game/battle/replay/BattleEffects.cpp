/*
 * Creates the nodes that a replay shows above or below the cards and hangs them on one shared
 * layer. Callers pass screen points; place() converts them to the layer's own coordinates. The
 * nodes are not kept in members: a tag on each kind lets removeAll() find them again. Configured
 * effects go through launch(), which also schedules their removal.
 */
#include "Game/battle/replay/BattleEffects.h"

#include "Game/battle/record/QOR_ActionEffect.h"
#include "Game/battle/replay/QOR_EffectiveNodeDamage.h"
#include "Game/core/helper/NumberFormats.h"
#include "Game/core/widgets/QOR_RenderLayer.h"
#include "Game/core/window/QOR_CustomWindow.h"

#include <cmath>
#include <numbers>

namespace {

// Graves lie lowest and numbers on top, so an effect never hides a damage value.
enum Z { kGraveZ = 1, kOnCardZ, kTravellingZ, kCutInZ, kNumberZ };

constexpr int kEffectTag = 2;
constexpr int kNumberTag = 16;
constexpr int kStunTag = 123;

// Gives each position a tag of its own: -6 becomes 17 and 6 becomes 29, which keeps clear of the
// other tags 2, 16 and 123.
constexpr int graveTag(int position)
{
    return position + 23;
}

float scaleOnScreen(const Node& node)
{
    // The difference of two converted points cancels the node's offset and leaves its scale; on a
    // layer scaled to 0.5 the result is 0.5.
    return node.toWorld({1, 0}).x - node.toWorld({0, 0}).x;
}

void preDealEffect(Sprite& cover, const Sprite& face)
{
    const auto& picture = face.picture();
    if (!picture)
        return;
    // The hole is measured on the screen. A face 150 wide there, from a picture 300 wide, gives a
    // scale of 0.5.
    const Rect hole = face.worldBounds();
    QOR_RenderLayer::setFileAndPos(cover, *picture, hole.center(), hole.size.width / picture->size().width);
    // The cover has to match the screen whatever the scale of its parents, so it is centred there
    // and their scale is divided out.
    cover.setPosition(cover.parent()->toLocal(engine::screenSize().center()));
    cover.setScale(1 / scaleOnScreen(*cover.parent()));
}

} // namespace

void BattleEffects::playOnCard(const QOR_ActionEffect& effect, Vec2 point, const Sprite& face)
{
    const auto window = launch(effect, point, kOnCardZ, act::delay(effect.getEffectTime()));
    // The cover can be fitted only after launch() has put the window on the layer, because the
    // conversion needs its parents.
    if (auto* cover = window ? engine::as<Sprite>(window->getNodeByName("mpcover")) : nullptr)
        preDealEffect(*cover, face);
}

void BattleEffects::playTowards(const QOR_ActionEffect& effect, Vec2 from, Vec2 to)
{
    const Vec2 way = to - from;
    const engine::Action flight = act::moveTo(effect.getEffectTime(), m_layer.toLocal(to));
    // With x before y the angle is measured from the vertical: a way of (0, 1) gives 0 degrees and
    // (1, 0) gives 90.
    if (const auto window = launch(effect, from, kTravellingZ, flight))
        window->getTarget()->setRotation(std::atan2(way.x, way.y) * 180 / std::numbers::pi_v<float>);
}

RefPtr<QOR_CustomWindow> BattleEffects::launch(const QOR_ActionEffect& effect, Vec2 point, int z,
                                               const engine::Action& middle)
{
    if (effect.getEffectName().empty())
        return nullptr;
    const auto window = QOR_CustomWindow::create("res/" + effect.getEffectName());
    if (!window)
        return nullptr;
    place(window, point, z, kEffectTag);
    window->setVisible(false);
    // The window stays hidden through the start time, then lasts as long as the middle action and
    // removes itself.
    window->run(act::sequence({act::delay(effect.getEffectStartTime()), act::show(), middle, act::removeSelf()}));
    return window;
}

void BattleEffects::showCutIn(const RefPtr<Node>& cutIn)
{
    cutIn->setAnchor({0, 0});
    // Undoes the layer's scale, so that the cut-in keeps its own size on the screen.
    cutIn->setScale(1 / scaleOnScreen(m_layer));
    place(cutIn, {0, 0}, kCutInZ, Node::kNoTag);
}

void BattleEffects::showDamage(i64 value, bool critical, Vec2 point)
{
    place(make<QOR_EffectiveNodeDamage>(value, critical), point, kNumberZ, kNumberTag);
}

void BattleEffects::showRageChange(int pips, Vec2 point)
{
    const auto holder = make<Node>();
    holder->addChild(NSGameHelper::createDamageNumber(pips));
    holder->setScale(0.4f);
    // The offset of -8 is in screen points, but the rise of 20 below is in the layer's units.
    place(holder, point + Vec2{-8, 0}, kNumberZ, kNumberTag);
    holder->run(act::sequence({act::moveBy(0.8f, {0, 20}), act::removeSelf()}));
}

void BattleEffects::addReelEffect(Vec2 point)
{
    constexpr float kLongestStun = 60;
    if (const auto mark = QOR_ResWindow::loadSingleCcb("res/eff_node_stun.ccbi")) {
        place(mark, point, kOnCardZ, kStunTag);
        // A mark that delReelEffect() does not take off goes by itself after 60 seconds.
        mark->run(act::sequence({act::delay(kLongestStun), act::removeSelf()}));
    }
}

void BattleEffects::delReelEffect()
{
    removeAll(kStunTag);
}

void BattleEffects::addGrave(int position, Vec2 point)
{
    // Keeps a position from collecting more than one grave.
    removeGrave(position);
    place(QOR_ResWindow::loadSingleCcb("res/eff_node_dead.ccbi"), point, kGraveZ, graveTag(position));
}

void BattleEffects::removeGrave(int position)
{
    removeAll(graveTag(position));
}

void BattleEffects::clearLayerEffect()
{
    // Graves are left standing because they show who is dead. A cut-in has no tag and is not
    // removed here either.
    for (const int tag : {kEffectTag, kNumberTag, kStunTag})
        removeAll(tag);
}

void BattleEffects::place(const RefPtr<Node>& node, Vec2 point, int z, int tag)
{
    if (!node)
        return;
    node->setPosition(m_layer.toLocal(point));
    m_layer.addChild(node, z, tag);
}

void BattleEffects::removeAll(int tag)
{
    // Each call takes off one child, so it is repeated until none with this tag is left.
    while (m_layer.removeChildByTag(tag)) {
    }
}
