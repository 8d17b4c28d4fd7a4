/*
 * Runs the buildings of the guild home, from drawing their state to answering their taps. The base
 * class holds the shared flow, and the subclasses supply level, type, pictures, offsets and window
 * through virtual methods. A node draws nothing until setFunctionInterface hands it the
 * controller, which it keeps as a plain pointer and does not own. Each refresh stores the level
 * and the next cost, and the level-up check and dialog later work from these stored numbers. A tap
 * then either adds a window to the home, sends a request or shows a message.
 */
#include "Game/family/buildings/QOR_NodeFamilyBuilder.h"

#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/Sprites.h"
#include "Game/core/net/Requests.h"
#include "Game/family/buildings/BuildingIds.h"
#include "Game/family/buildings/QOR_LayerFamilyBuilding.h"
#include "Game/family/dungeon/QOR_LayerFamilyPVE.h"
#include "Game/family/guild/QOR_FamilyConfigure.h"
#include "Game/family/guild/QOR_FamilyMessage.h"
#include "Game/family/guild/QOR_FunctionFamily.h"
#include "Game/family/home/QOR_LayerFamilyMain.h"
#include "Game/family/shop/QOR_LayerFamilyShop.h"
#include "Game/family/sign/QOR_LayerFamilyRegist.h"

#include <fmt/format.h>

using namespace guild;

namespace {

constexpr float kRedPointSeconds = 0.6f;
constexpr Color kUnbuiltTint{68, 68, 68};
/// The family level from which it may take part in the guild battle.
constexpr u16 kBattleFamilyLevel = 3;

} // namespace

QOR_NodeFamilyBuilder::QOR_NodeFamilyBuilder() : QOR_ResWindow("res/family_node_builder.ccbi")
{
    QOR_BIND(m_pSpriteIcon, m_pLableLv, m_pNamePanel, m_pNodeUp, m_pSpriteName, m_pNodeBottom, m_pNodeTouch,
             m_pNodeAnimate, m_pSpriteRedPoint);
    QOR_TAP(onBuilderClicked, onBannerClicked, onLvUpClicked);
}

// A null controller is stored too: the refresh and the red point check both return early on it, so
// the node keeps the look it had.
bool QOR_NodeFamilyBuilder::setFunctionInterface(QOR_FunctionFamily* family)
{
    m_family = family;
    onResetWnd();
    checkRedPoint();
    return family != nullptr;
}

void QOR_NodeFamilyBuilder::onEnter()
{
    QOR_ResWindow::onEnter();
    // Red points are polled, so a change in the controller's data shows within this interval
    // without anyone telling the node. onExit stops the timer again.
    startTimer(&QOR_NodeFamilyBuilder::checkRedPoint, Timing::every(kRedPointSeconds));
}

void QOR_NodeFamilyBuilder::onExit()
{
    stopTimer(&QOR_NodeFamilyBuilder::checkRedPoint);
    QOR_ResWindow::onExit();
}

// The null test here also covers the checkRedPointFunc overrides, which use family() without
// testing it. Call those only once a controller is set.
void QOR_NodeFamilyBuilder::checkRedPoint(float)
{
    if (m_family)
        m_pSpriteRedPoint->setVisible(checkRedPointFunc());
}

void QOR_NodeFamilyBuilder::onResetWnd()
{
    if (!m_family)
        return;
    const QOR_FamilyInfoData& info = m_family->getFamilyInfo();
    const int level = getLevel();
    // A building without a row has no picture and no levels, and costs nothing.
    const QOR_FamilyBuildingConfig* row = instance<QOR_FamilyConfigure>().getBuildingConfigByID(getType());
    // The price is that of the level to come: a building at level 4 asks for the cost of level 5.
    const int nextCost = row ? row->getCostByLv(level + 1) : 0;
    if (row)
        NSGameHelper::setSpriteFrame(m_pSpriteIcon.get(), row->getBuildIcon());
    // Each refresh starts from the layout, so that a second one leaves the node as the first did.
    if (!m_laidOut)
        m_laidOut = LaidOut{m_pNodeBottom->position(), m_pNodeUp->isVisible()};
    // The offset is added to the stored position, not the current one. With a layout y of 100 and
    // the hall's -45, each refresh gives 55 instead of sinking by another 45.
    m_pNodeBottom->setPosition(m_laidOut->bottom + getPosOffset());
    const Size picture = m_pSpriteIcon->size();
    const Size touch = m_pNodeTouch->size();
    // Stretches the touch area to the picture's size: a touch node 100 wide under a picture 150
    // wide gets a scale of 1.5. The test keeps an empty touch node from dividing by zero.
    if (touch.width > 0 && touch.height > 0)
        m_pNodeTouch->setScale(Vec2{picture.width / touch.width, picture.height / touch.height});
    m_pLableLv->setText(fmt::format("Lv.{}", level));
    setColor(level);
    // The old effect goes first, or each refresh would stack another one on top.
    m_pNodeAnimate->removeAllChildren();
    showAnimation();
    const int levelCount = row ? row->getLevelCount() : 0;
    // Without a row levelCount is 0, so the button stays hidden. With 10 levels it shows up to
    // level 9 at most. Titles pass when their number is not above Assistant, the same test that
    // onLvUpClicked makes.
    const bool mayRaise = level < levelCount && info.getActivePoint() >= u32(nextCost) && isOpen() &&
                          info.getSelfTitle() <= u8(Title::Assistant);
    // A button that the layout hides stays hidden even when the building could be raised.
    m_pNodeUp->setVisible(mayRaise && m_laidOut->upVisible);
    m_pNamePanel->setVisible(level != 0);
    m_pLableLv->setVisible(level != 0);
    m_level = level;
    m_nextCost = nextCost;
    NSGameHelper::setSpriteFrame(m_pSpriteName.get(), getBuildNameSprite());
}

// Darkens the picture of a building at level 0. The hall overrides this with an empty body, so it
// is never tinted.
void QOR_NodeFamilyBuilder::setColor(int level)
{
    if (level == 0)
        m_pSpriteIcon->setTint(kUnbuiltTint);
}

void QOR_NodeFamilyBuilder::showAnimation()
{
    if (!isOpen() || getLevel() == 0)
        return;
    if (const RefPtr<Node> effect = loadSingleCcb(getBuildAnimation())) {
        effect->setPosition(getAnimationOffset());
        m_pNodeAnimate->addChild(effect);
    }
}

void QOR_NodeFamilyBuilder::onBuilderClicked()
{
    onEnterBuilder();
}

void QOR_NodeFamilyBuilder::onBannerClicked()
{
    onEnterBuilder();
}

// Needs a level above 0, a window from createMainLayer and a QOR_LayerFamilyMain among the
// ancestors. If no such ancestor is found, the new window is simply released when the pointer goes
// out of scope.
void QOR_NodeFamilyBuilder::onEnterBuilder()
{
    if (!m_family)
        return;
    if (getLevel() == 0)
        return showMessage(QOR_FamilyMessage::lanText(7));
    const RefPtr<Node> window = createMainLayer();
    if (!window)
        return;
    if (QOR_LayerFamilyMain* home = findAncestor<QOR_LayerFamilyMain>())
        home->addSubLayer(window);
}

// No building may outgrow the family: at family level 5 a building at level 4 may rise, one at
// level 5 is refused with a message. The hall overrides this, because its level is the family
// level and the comparison would always refuse it.
bool QOR_NodeFamilyBuilder::checkLevelupAvailable()
{
    if (m_family && m_level < m_family->getFamilyInfo().getFamilyLv())
        return true;
    showMessage(QOR_FamilyMessage::lanText(6));
    return false;
}

void QOR_NodeFamilyBuilder::onLvUpClicked()
{
    if (!m_family || !checkLevelupAvailable())
        return;
    // The title is tested again because the button's visibility dates from the last refresh, and
    // the title may have changed since.
    if (m_family->getFamilyInfo().getSelfTitle() > u8(Title::Assistant))
        return showMessage(QOR_FamilyMessage::lanText(5));
    // The dialog may outlive this node, which the home window rebuilds on any change of the buildings.
    const auto building = Building(getType());
    showMessage(buildings::text::LevelUpTitle,
                NSGameHelper::fillMsg(buildings::text::LevelUpBody, m_nextCost, m_level + 1),
                buildings::text::LevelUpConfirm, buildings::text::LevelUpCancel, [building] { goLvUp(building); });
}

void QOR_NodeFamilyBuilder::goLvUp(Building building)
{
    showLoading();
    QOR_FunctionFamily::cs_family_build_up(building);
}

// The six buildings

bool QOR_NodeFamilyHallBuilder::checkRedPointFunc() const
{
    return family()->checkHall();
}

int QOR_NodeFamilyHallBuilder::getLevel() const
{
    return family() ? family()->getFamilyInfo().getFamilyLv() : 0;
}

// family() is used untested here and in the sibling overrides, since onEnterBuilder has already
// returned when there is no controller.
RefPtr<Node> QOR_NodeFamilyHallBuilder::createMainLayer()
{
    return family()->makeWindow<QOR_LayerFamilyBuilding>();
}

bool QOR_NodeFamilyPVEBuilder::checkRedPointFunc() const
{
    return family()->checkPve();
}

int QOR_NodeFamilyPVEBuilder::getLevel() const
{
    return family() ? family()->getFamilyInfo().getPveLv() : 0;
}

RefPtr<Node> QOR_NodeFamilyPVEBuilder::createMainLayer()
{
    return family()->makeWindow<QOR_LayerFamilyPVE>();
}

bool QOR_NodeFamilyShopBuilder::checkRedPointFunc() const
{
    return family()->checkShop();
}

int QOR_NodeFamilyShopBuilder::getLevel() const
{
    return family() ? family()->getFamilyInfo().getShopLv() : 0;
}

RefPtr<Node> QOR_NodeFamilyShopBuilder::createMainLayer()
{
    return family()->makeWindow<QOR_LayerFamilyShop>();
}

bool QOR_NodeFamilySignBuilder::checkRedPointFunc() const
{
    return family()->checkSign();
}

int QOR_NodeFamilySignBuilder::getLevel() const
{
    return family() ? family()->getFamilyInfo().getSignLv() : 0;
}

RefPtr<Node> QOR_NodeFamilySignBuilder::createMainLayer()
{
    return family()->makeWindow<QOR_LayerFamilyRegist>();
}

// The fixed level of 1 keeps this building untinted and lets its effect play, but it also makes
// the base refresh show a level. Both plates are therefore hidden after the base call; hiding them
// before it would be undone.
void QOR_NodeFamilyBattleBuilder::onResetWnd()
{
    QOR_NodeFamilyBuilder::onResetWnd();
    m_pNamePanel->setVisible(false);
    m_pLableLv->setVisible(false);
}

bool QOR_NodeFamilyBattleBuilder::checkRedPointFunc() const
{
    return family()->checkBattle();
}

void QOR_NodeFamilyBattleBuilder::onEnterBuilder()
{
    if (!family())
        return;
    const QOR_FamilyInfoData& info = family()->getFamilyInfo();
    // The opening time is tested before the family level, so a family that fails both hears about
    // the time. The battle is open from the very second of the time stamp.
    if (serverTime() < info.getOpenTimeStamp())
        return showMessage(buildings::text::BattleNotOpen);
    if (info.getFamilyLv() < kBattleFamilyLevel)
        return showMessage(buildings::text::BattleFamilyTooLow);
    QOR_FunctionManager::removeUnusedResource();
    showLoading();
    QOR_FunctionFamily::cs_family_battle_info();
}

void QOR_NodeFamilyScienceBuilder::onEnterBuilder()
{
    // Uses no controller, so unlike the other taps it answers even before one is set.
    showMessage(buildings::text::ScienceClosed);
}

// The node comes back without a controller. The caller must test it for null and then call
// setFunctionInterface before it shows anything.
RefPtr<QOR_NodeFamilyBuilder> QOR_NodeFamilyBuilderFactory::create(int type)
{
    switch (Building(type)) {
    case Building::Hall: return make<QOR_NodeFamilyHallBuilder>();
    case Building::Dungeon: return make<QOR_NodeFamilyPVEBuilder>();
    case Building::Shop: return make<QOR_NodeFamilyShopBuilder>();
    case Building::Sign: return make<QOR_NodeFamilySignBuilder>();
    case Building::Battle: return make<QOR_NodeFamilyBattleBuilder>();
    case Building::Science: return make<QOR_NodeFamilyScienceBuilder>();
    default: return nullptr;
    }
}
