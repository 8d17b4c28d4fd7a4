/*
 * Shows one of four ranking lists in a single shared table, with the player's own figures beside
 * it. The constructor gives each page its source, tab and heading; a tap on a tab changes m_page
 * and calls onResetWnd, which updates the tabs, refills that page's source and redraws the own
 * line. The window also receives the replies to the requests that its rows send.
 */
#include "Game/arena/ranking/QOR_RankingLayerMain.h"

#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/Fitting.h"
#include "Game/core/helper/Sprites.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/core/scene/QOR_SceneMain.h"
#include "Game/partners/compare/QOR_TeamLayerCompare.h"
#include "Game/partners/formation/QOR_FunctionFormation.h"

using namespace ranking;

QOR_RankingLayerMain::QOR_RankingLayerMain() : FeatureWindow("res/rank_layer_main.ccbi")
{
    QOR_BIND(m_pNodeContainer, m_pNodeTip, m_pNodeIcon, m_pLabelRoleName, m_pLabelRank, m_pLabelPower, m_pLabelPower1,
             m_pLabelLevel, m_pLabelTotalStarNum);
    addPage<QOR_RankingDataSourcePower>(Page::Power, "m_pMenuPower", "onPowerClicked", "m_pNodeInfo1");
    addPage<QOR_RankingDataSourceLevel>(Page::Level, "m_pMenuLevel", "onLevelClicked", "m_pNodeInfo2");
    addPage<QOR_RankingDataSourceArena>(Page::Arena, "m_pMenuArena", "onArenaClicked", "m_pNodeInfo3");
    addPage<QOR_RankingDataSourceDungeon>(Page::Dungeon, "m_pMenuDungeon", "onDungeonClicked", "m_pNodeInfo4");
    bindTap("onCloseClicked", [] { enterFunction(FunctionType::Home); });
    onReply(formation::msg::ViewOtherReply, &QOR_RankingLayerMain::onViewOther);
    onReply(msg::AddFriendReply, &QOR_RankingLayerMain::onAddFriend);
}

// Has to run for each page before the window is initialized, since the table is built on a page's
// source and updatePageStatus touches every tab and heading.
template <class Source>
void QOR_RankingLayerMain::addPage(Page page, std::string_view tab, std::string_view tap, std::string_view heading)
{
    PageParts& parts = partsOf(page);
    parts.source = std::make_unique<Source>();
    bindMember(tab, parts.tab);
    bindMember(heading, parts.heading);
    // The page is captured by value because the lambda outlives this call.
    bindTap(tap, [this, page] {
        m_page = page;
        onResetWnd();
    });
}

void QOR_RankingLayerMain::onFinishedInitialize()
{
    NSGameHelper::adjustScrollNode(m_pNodeContainer);
    // The table has to exist before onResetWnd, which hands it a source.
    m_table = addTableView(*m_pNodeContainer, *partsOf(m_page).source);
    onResetWnd();
}

void QOR_RankingLayerMain::onResetWnd()
{
    updatePageStatus();
    resetData();
    showOwnLine();
}

void QOR_RankingLayerMain::updatePageStatus()
{
    for (const PageParts& parts : m_pages) {
        const bool isCurrent = &parts == &partsOf(m_page);
        // The disabled tab marks the current page and cannot be tapped again.
        parts.tab->setEnabled(!isCurrent);
        parts.heading->setVisible(isCurrent);
    }
    m_pNodeTip->setVisible(m_page == Page::Power);
}

void QOR_RankingLayerMain::resetData()
{
    QOR_RankingDataSource& source = *partsOf(m_page).source;
    // The source takes a copy, so a reply that replaces the controller's list leaves the rows on
    // screen alone. It is filled before the table gets it.
    source.setDataVector(controller().getRankingDataByType(m_page));
    m_table->setSource(&source);
}

void QOR_RankingLayerMain::showOwnLine()
{
    const QOR_RoleData& role = instance<QOR_RoleData>();
    NSGameHelper::setRoleIcon(m_pNodeIcon, true, role.getHead(), role.getTitle());
    m_pLabelRoleName->setText(role.getRoleName());

    const QOR_FunctionFormation* team = findFunction<QOR_FunctionFormation>();
    // Power comes from the current formation rather than the ranking entry, and is 0 without that
    // function.
    const std::string power = std::to_string(team ? team->getFightPower() : 0);
    m_pLabelPower->setText(power);
    m_pLabelPower1->setText(power);

    const u8 place = controller().getOwnEntry(m_page).getRoleRank();
    // Rank 0 means that the player is not in this list, so a text replaces the number.
    m_pLabelRank->setText(place != 0 ? std::to_string(place) : getMsg(text::Unranked));

    // Level and stars come from the power list's own entry whatever page is open. Until that list
    // has arrived, both read 0.
    const QOR_RankingData& own = controller().getOwnEntry(Page::Power);
    m_pLabelLevel->setText(std::to_string(own.getRoleLevel()));
    m_pLabelTotalStarNum->setText(std::to_string(own.getDungeonStarNum()));
}

void QOR_RankingLayerMain::onAddFriend(QOR_MsgBuffer& buffer)
{
    static constexpr ResultText kFriendResults[] = {
        {1, text::FriendAsked},  {2, text::NoSuchPlayer},   {3, text::OwnFriendsFull},   {4, text::TheirFriendsFull},
        {5, text::AlreadyAsked}, {6, text::AlreadyFriends}, {7, text::TheirRequestsFull}};
    showResult(buffer.next<u8>(), kFriendResults);
}

void QOR_RankingLayerMain::onViewOther(QOR_MsgBuffer& buffer)
{
    // Takes away the loading sign that a tap on a row's icon put up, and does so first so that it
    // goes even when there is no main scene.
    removeLoading();
    if (const QOR_SceneMain* scene = QOR_SceneMain::getCurrentInstance())
        QOR_TeamLayerCompare::recv_team_view(buffer, 0, scene->getBattleLayer());
}
