/*
 * Fills the header shared by the building windows from the family's info, the building's
 * configuration and the player's role data. The building given to the constructor selects the
 * picture, the name, the level and the cost row. Windows derived from this one call
 * updateBuildInfo to refresh the whole header, while a contribution reply rewrites a single label.
 */
#include "Game/family/buildings/QOR_FamilyBuildingWindow.h"

#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/helper/NumberFormats.h"
#include "Game/core/helper/Sprites.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/family/buildings/BuildingIds.h"
#include "Game/family/guild/QOR_FamilyConfigure.h"
#include "Game/family/guild/QOR_FunctionFamily.h"

using namespace guild;

namespace {

struct Header {
    const char* namePicture;
    TextId name;
};

// A building without a case of its own gets the hall's picture and name; levelOf falls back in the
// same way, so the two have to stay in step.
Header headerOf(Building building)
{
    switch (building) {
    case Building::Dungeon: return {"family_buildingName_pve.png", 11060};
    case Building::Shop: return {"family_buildingName_shop.png", 10939};
    case Building::Sign: return {"family_buildingName_sign.png", 10964};
    default: return {"family_buildingName_hall.png", 11063};
    }
}

int levelOf(const QOR_FamilyInfoData& info, Building building)
{
    switch (building) {
    case Building::Dungeon: return info.getPveLv();
    case Building::Shop: return info.getShopLv();
    case Building::Sign: return info.getSignLv();
    // The hall has no level of its own here: its level is the family's.
    default: return info.getFamilyLv();
    }
}

} // namespace

// The shared labels are bound here, so each layout passed in has to carry them, and a derived
// window binds only its own nodes.
QOR_FamilyBuildingWindow::QOR_FamilyBuildingWindow(std::string layoutPath, Building building)
    : FeatureWindow(std::move(layoutPath), Modal::FullScreen), m_building(building)
{
    setHeaderVisible(false);
    QOR_BIND(m_pSpriteBuildingName, m_pLableCon, m_pLableCoin, m_pLableGold, m_pLabelFamilyLevel, m_pLableActivePoint,
             m_pLabelBuildName, m_pLableNeedPoint);
    bindClose("onCloseClicked");
    onReply(msg::LeftContribution, &QOR_FamilyBuildingWindow::onContribution);
}

void QOR_FamilyBuildingWindow::updateBuildInfo()
{
    QOR_FunctionFamily& family = controller();
    const QOR_FamilyInfoData& info = family.getFamilyInfo();
    const Header header = headerOf(m_building);
    const QOR_FamilyBuildingConfig* row = instance<QOR_FamilyConfigure>().getBuildingConfigByID(int(m_building));
    // The cost is looked up for the level after the present one: a shop at level 4 asks for level
    // 5. A missing row gives 0, which is shown below as the highest level text.
    const int nextCost = row ? row->getCostByLv(levelOf(info, m_building) + 1) : 0;
    NSGameHelper::setSpriteFrame(m_pSpriteBuildingName.get(), header.namePicture);
    const QOR_RoleData& role = instance<QOR_RoleData>();
    NSGameHelper::LabelFormatNumber(m_pLableCoin.get(), role.getCoin());
    m_pLableCon->setText(std::to_string(family.getSelfContribution()));
    // Gold and bonus gold are added in 64 bits, so the sum cannot wrap in a narrower type.
    m_pLableGold->setText(std::to_string(u64{role.getGold()} + role.getGoldBonus()));
    m_pLabelFamilyLevel->setText(std::to_string(info.getFamilyLv()));
    m_pLableActivePoint->setText(std::to_string(info.getActivePoint()));
    m_pLabelBuildName->setText(NSGameHelper::getMsg(header.name));
    m_pLableNeedPoint->setText(nextCost != 0 ? std::to_string(nextCost)
                                             : NSGameHelper::getMsg(buildings::text::HighestLevel));
}

void QOR_FamilyBuildingWindow::onContribution()
{
    removeLoading();
    m_pLableCon->setText(std::to_string(controller().getSelfContribution()));
}
