/*
 * Shows one banner's picture and, on the page made with showInfo, its title and the champion's
 * head, name, guild and power. The row and the champion are held from construction on, and
 * onResetWnd() fills the page from them. A tap goes through the feature's controller check before
 * it opens the feature.
 */
#include "Game/shell/home/QOR_HomeNodeBannerBG.h"

#include "Game/arena/champion/ChampionIds.h"
#include "Game/arena/champion/QOR_RaceChampionData.h"
#include "Game/arena/tournament/QOR_PerfectRaceInterface.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/Sprites.h"
#include "Game/shell/home/HomeRows.h"

QOR_HomeNodeBannerBG::QOR_HomeNodeBannerBG(RefPtr<QOR_HomeBannerData> banner, RefPtr<QOR_RaceChampionData> champion,
                                           bool showInfo)
    : QOR_ResWindow("res/main_layer_node_banner_bg.ccbi"), m_banner(std::move(banner)), m_champion(std::move(champion)),
      m_showInfo(showInfo)
{
    QOR_BIND(m_pSpriteBG, m_pSpriteHead, m_pLabelTitle, m_pLabelName, m_pLabelGuild, m_pLabelFightPower);
    QOR_TAP(onBannerClicked);
}

// Defined here, where the two held data types are complete; the header only declares them.
QOR_HomeNodeBannerBG::~QOR_HomeNodeBannerBG() = default;

void QOR_HomeNodeBannerBG::onResetWnd()
{
    setShowInfo(m_showInfo);
    NSGameHelper::setSpriteFrame(m_pSpriteBG, m_banner->getResourcePath());
    m_pLabelTitle->setText(m_banner->getFunctionTitle());
    if (m_champion)
        showChampion();
}

void QOR_HomeNodeBannerBG::showChampion()
{
    const std::string& family = m_champion->getFamilyName();
    NSGameHelper::setRoleIcon(m_pSpriteHead, true, m_champion->getHead(), m_champion->getTitle());
    m_pLabelName->setText(m_champion->getRoleName());
    m_pLabelFightPower->setText(fillMsg(champion::text::Power, m_champion->getFightPower()));
    // A champion without a family gets the text for none in place of an empty name.
    m_pLabelGuild->setText(fillMsg(champion::text::Family, family.empty() ? getMsg(champion::text::NoFamily) : family));
}

void QOR_HomeNodeBannerBG::setShowInfo(bool show)
{
    m_pSpriteHead->setVisible(show);
    // The title goes with the champion's labels, so a page without info shows its background
    // picture alone.
    for (const RefPtr<Label>& label : {m_pLabelTitle, m_pLabelName, m_pLabelGuild, m_pLabelFightPower})
        label->setVisible(show);
}

void QOR_HomeNodeBannerBG::onBannerClicked()
{
    const FunctionType type = m_banner->getFunctionType();
    // A row whose type has no controller leaves the tap without effect.
    if (!QOR_FunctionManager::getInstance()->getFunctionByType(type))
        return;
    // The tournament first asks for its state, so that the window it opens shows the present step; a tournament
    // that the player may not enter opens nothing.
    if (type == FunctionType::PerfectRace && !QOR_PerfectRaceInterface::getInstance()->onEntryClicked(this))
        return;
    enterFunction(type);
}
