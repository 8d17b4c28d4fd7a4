/*
 * Fills a carousel with a card for each formation position, and opens the formation screen on a
 * tap. init takes the team from the controller first, because the cards are chosen from m_team. A
 * later syncData renews m_team but does not rebuild the cards. The tap handler asks the controller
 * again for the position's member.
 */
#include "Game/partners/card/QOR_LayerRotateMenuInstantiation.h"

#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/role/RoleLevel.h"
#include "Game/partners/card/QOR_LayerRotateMenu.h"
#include "Game/partners/data/QOR_PartnerData.h"
#include "Game/partners/formation/QOR_FormationConfigure.h"
#include "Game/partners/formation/QOR_FormationLayerMain.h"

namespace {

constexpr int kFilledTagBase = 9;
constexpr int kTeamScreenZ = 1000;

int unlockLevelOf(int position)
{
    return instance<QOR_FormationConfigure>().getPositionLimit(position);
}

bool isUnlocked(int position)
{
    return roleLevel() >= unlockLevelOf(position);
}

RefPtr<Sprite> createMark(int position, bool isFilled)
{
    if (!isUnlocked(position))
        return make<Sprite>(fmt::format("city/lv{}.png", unlockLevelOf(position)));
    // A filled position still gets a sprite, though an empty one, because the carousel matches
    // marks to items by index.
    return isFilled ? make<Sprite>() : make<Sprite>("btn_addicon_01.png");
}

} // namespace

bool QOR_LayerRotateMenuInstantiation::init()
{
    syncData();
    initHeadIcon();
    return true;
}

void QOR_LayerRotateMenuInstantiation::syncData()
{
    if (m_controller)
        m_team = m_controller->getTeam();
}

void QOR_LayerRotateMenuInstantiation::initHeadIcon()
{
    const auto carousel = make<QOR_LayerRotateMenu>();
    carousel->setPosition(size().center() - Vec2{0, 20});
    carousel->setScale(0.8f);
    carousel->setAnimationDuration(0.3f);
    addChild(carousel, 2);
    for (int position = 1; position <= formation::kPositionCount; ++position)
        addPosition(*carousel, position);
}

void QOR_LayerRotateMenuInstantiation::addPosition(QOR_LayerRotateMenu& carousel, int position)
{
    const QOR_PartnerData* occupant = occupantOf(position);
    const auto item = make<MenuItem>(occupant ? occupant->getCard() : "city/city_defaultPlayer.png",
                                     guarded([this, position](Node&) { menuItemCallback(position); }));
    // Position 1 gets tag 10 when filled and 100 when empty. The carousel draws tags above 99
    // small, so filled tags have to stay at or below that.
    item->setTag(position + (occupant ? kFilledTagBase : QOR_LayerRotateMenu::kLastFilledTag));
    carousel.addMenuItem(item);
    carousel.addLimitSprite(createMark(position, occupant));
    carousel.addShadowPlayerSprite(make<Sprite>("city/city_shadowPlayer.png"));
}

QOR_PartnerData* QOR_LayerRotateMenuInstantiation::occupantOf(int position) const
{
    // Positions count from 1, the team's slots from 0.
    const auto& slot = m_team[std::size_t(position - 1)];
    return slot ? slot->getPartnerData() : nullptr;
}

void QOR_LayerRotateMenuInstantiation::menuItemCallback(int position)
{
    // The screen is added two levels up, so without a grandparent the tap does nothing.
    Node* holder = parent() ? parent()->parent() : nullptr;
    const auto screen = holder && m_controller ? m_controller->makeWindow<QOR_FormationLayerMain>() : nullptr;
    if (!screen)
        return;
    screen->syncData();
    const QOR_TeamPartner* slot = m_controller->getTeamMemberByPos(position);
    screen->setShowPartner(slot ? slot->getIndex() : 0);
    holder->addChild(screen, kTeamScreenZ);
    // Only an empty, unlocked position goes straight on to choosing a partner; a locked one just
    // opens the formation.
    if (!slot && isUnlocked(position))
        screen->goSelectPartner(u8(position));
}
