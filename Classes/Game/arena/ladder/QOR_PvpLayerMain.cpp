/*
 * Shows the ladder or the arena reports in one table and turns taps into requests through the
 * controller's static senders. The lists come from the controller, which handles several of the
 * same replies; the window's handlers lift the loading cover, move or reload the table, and play
 * battles. m_view tells which tab is active, and the table's source and fill order change with it.
 * A fight runs from the row's tap, which saves the old rank, to the reply, which starts the battle
 * and, after a new best rank, a timer for the reward popup.
 */
#include "Game/arena/ladder/QOR_PvpLayerMain.h"

#include "Game/arena/ladder/QOR_PvpRankNode.h"
#include "Game/arena/ladder/QOR_PvpReportNode.h"
#include "Game/arena/ladder/QOR_PvpUpRankReward.h"
#include "Game/battle/replay/QOR_BattleInfo.h"
#include "Game/battle/replay/QOR_BattleScene.h"
#include "Game/battle/result/QOR_ResultArenaProxy.h"
#include "Game/battle/result/QOR_ResultRecordProxy.h"
#include "Game/commerce/recharge/QOR_RechargeSystem.h"
#include "Game/core/dialogs/QOR_LayerFunctionRule.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/Fitting.h"
#include "Game/core/net/OptionalRecord.h"
#include "Game/core/net/Requests.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/core/scene/QOR_SceneMain.h"
#include "Game/core/tables/QOR_GlobalPicData.h"
#include "Game/core/text/CommonTexts.h"
#include "Game/items/data/ItemIds.h"
#include "Game/partners/compare/QOR_TeamLayerCompare.h"
#include "Game/partners/formation/QOR_FormationLayerAdjust.h"
#include "Game/partners/formation/QOR_FunctionFormation.h"
#include "Game/shell/tutorial/QOR_TutorialManager.h"
#include "Game/shell/tutorial/TutorialHold.h"

#include <fmt/format.h>

#include <algorithm>

using namespace ladder;

namespace {

/// Null when the reply says that no record follows.
RefPtr<QOR_BattleData> readBattle(QOR_MsgBuffer& buffer)
{
    constexpr u8 kArenaGround = 1;
    const auto record = readOptional<QOR_BattleData>(buffer);
    if (record)
        record->setBattleBG(instance<QOR_GlobalPicData>().getBGPathByType(kArenaGround));
    return record;
}

} // namespace

QOR_PvpLayerMain::QOR_PvpLayerMain() : FeatureWindow("res/pvp_layer_list.ccbi", Modal::FullScreen)
{
    QOR_BIND(m_pContainer, m_pSpBackground, m_pLabelRestCount, m_pLabelRestRecovery, m_pBtnFriend, m_pBtnEnergy,
             m_pNodeMailNum, m_pLabelMailNum, m_pNodeNoReports);
    QOR_TAP(onShowInfo, onIngotShopClick, OnScrambleClick, OnReportClick, onBtnFreshClick);
    bindTap("onCloseClicked", [] { enterFunction(FunctionType::World); });
    onReply(msg::FightReply, &QOR_PvpLayerMain::RecvPvpFight);
    onReply(msg::ReplayReply, &QOR_PvpLayerMain::RecvHistReplay);
    onReply(msg::ReportsReply, &QOR_PvpLayerMain::RecvHistGetList);
    onReply(msg::NewReports, &QOR_PvpLayerMain::onNewReports);
    onReply(msg::LadderReply, &QOR_PvpLayerMain::RecvPvpList);
    onReply(msg::UnreadReports, &QOR_PvpLayerMain::onUnreadReports);
    onReply(role::msg::BuyTimesReply, &QOR_PvpLayerMain::onUsesChanged);
    onReply(item::msg::UsesLeftReply, &QOR_PvpLayerMain::onUsesChanged);
}

void QOR_PvpLayerMain::onFinishedInitialize()
{
    m_ladderSource.setRows(controller().getLadder());
    m_ladderSource.setReverse(true);
    m_ladderSource.setUnitSize(QOR_PvpRankNode::getUnitSize());
    m_ladderSource.setCreateUnit(std::bind_front(&QOR_PvpLayerMain::createRankNode, this));
    m_reportSource.setRows(controller().getPvpReports());
    m_reportSource.setUnitSize(QOR_PvpReportNode::getUnitSize());
    m_reportSource.setCreateUnit(&QOR_PvpLayerMain::createReportNode);

    NSGameHelper::adjustScrollNode(m_pContainer);
    NSGameHelper::adjustScrollNode(m_pSpBackground);
    m_table = addTableView(*m_pContainer, m_ladderSource);
    offsetRankList();
    onResetWnd();

    startTimer(&QOR_PvpLayerMain::updatestatus);
    startTimer(&QOR_PvpLayerMain::checkIsGuiding);
    // The controller may already hold a ladder from its loading request; this asks for a current
    // one, and RecvPvpList lifts the loading cover.
    showLoading();
    QOR_FunctionPvp::SendPvpList();
}

// Under a battle the window must not answer the lineups that the comparison asks for.
void QOR_PvpLayerMain::onEnter()
{
    FeatureWindow::onEnter();
    onReply(formation::msg::ViewOtherReply, &QOR_PvpLayerMain::onViewOther);
}

void QOR_PvpLayerMain::onExit()
{
    FeatureWindow::onExit();
    msgUnRegister(formation::msg::ViewOtherReply);
}

void QOR_PvpLayerMain::onResetWnd()
{
    const u16 unread = controller().getPvpUnReadNum();
    m_pLabelMailNum->setText(std::to_string(unread));
    m_pNodeMailNum->setVisible(unread != 0);
    // The current view's tab is disabled, so only the other one can be tapped.
    m_pBtnFriend->setEnabled(m_view != View::Ladder);
    m_pBtnEnergy->setEnabled(m_view != View::Reports);
    showEmptyHint();
    updatestatus();
}

void QOR_PvpLayerMain::showEmptyHint()
{
    m_pNodeNoReports->setVisible(m_view == View::Reports && m_reportSource.rows().empty());
}

void QOR_PvpLayerMain::updatestatus()
{
    const QOR_RoleData& role = instance<QOR_RoleData>();
    const u8 left = role.getPvpArenaTimes();
    m_pLabelRestCount->setText(formatSafely(fillMsg(text::Challenges, left, kFullChallenges)));

    // The widening to i64 lets a moment already past come out negative, and the maximum turns it
    // into 0; unsigned arithmetic would wrap. A wait of 3725 seconds reads 62:05, since minutes
    // are not folded into hours, and with all challenges left it reads 00:00.
    const i64 wait = left < kFullChallenges ? std::max<i64>(i64(role.getNextPvpArenaTime()) - serverTime(), 0) : 0;
    m_pLabelRestRecovery->setText(
        formatSafely(fillMsg(text::NextChallenge, fmt::format("{:02}", wait / 60), fmt::format("{:02}", wait % 60))));
}

void QOR_PvpLayerMain::checkIsGuiding()
{
    // Polled by a timer that ends itself on the first false; until then the table is held for the
    // tutorial.
    if (!tutorial::holdWhileGuiding(*m_table))
        stopTimer(&QOR_PvpLayerMain::checkIsGuiding);
}

RefPtr<Node> QOR_PvpLayerMain::createRankNode(const RefPtr<QOR_RankPvpData>& row, int index)
{
    // The tutorial points at the second-last row: of 10 rows, the one at index 8. A single row
    // gives -1, which matches nothing, because ssize is signed.
    const bool isSecondLast = index == std::ssize(m_ladderSource.rows()) - 2;
    const auto cell = QOR_PvpRankNode::create(row, isSecondLast);
    if (!cell)
        return nullptr;
    cell->setFightProcess(std::bind_front(&QOR_PvpLayerMain::onRankFightClicked, this));
    cell->setFormationProcess([this] { onAdjustFormationClicked(); });
    cell->setCompareProcess(&QOR_PvpLayerMain::onCompareProcess);
    return cell;
}

RefPtr<Node> QOR_PvpLayerMain::createReportNode(const RefPtr<QOR_HistData>& report, int)
{
    return QOR_PvpReportNode::create(report, &QOR_PvpLayerMain::onReportClicked);
}

void QOR_PvpLayerMain::offsetRankList()
{
    const auto& ladder = m_ladderSource.rows();
    const auto first = std::ranges::find_if(ladder, [](const auto& row) { return row->getCanFight(); });
    if (first != ladder.end()) {
        // If the first reachable row is at index 3 and rows are 100 high, the offset moves by 300.
        // With nobody in reach it stays as it is.
        const float above = float(first - ladder.begin()) * m_ladderSource.getUnitSize().height;
        m_table->setOffset(m_table->offset() + Vec2{0, above});
    }
    m_table->reloadInPlace();
}

void QOR_PvpLayerMain::showReports()
{
    // The count is cleared before onResetWnd so that the badge goes in the same pass, and m_view
    // is set before it because the tab buttons depend on it.
    controller().setPvpUnReadNum(0);
    m_view = View::Reports;
    onResetWnd();
    m_table->setSource(&m_reportSource);
    m_table->setFillOrder(TableView::FillOrder::TopDown);
}

void QOR_PvpLayerMain::onShowInfo()
{
    pushWindow(QOR_LayerFunctionRule::create(FunctionType::Pvp));
}

void QOR_PvpLayerMain::onIngotShopClick()
{
    constexpr u32 kArenaShop = 3;
    instance<QOR_TutorialManager>().trigpetComplete();
    enterFunction(FunctionType::Shop, kArenaShop, nullptr, false);
}

void QOR_PvpLayerMain::OnScrambleClick()
{
    if (m_view == View::Ladder)
        return;
    m_view = View::Ladder;
    onResetWnd();
    // The source is swapped before offsetRankList, which shifts and reloads whatever the table
    // currently shows.
    m_table->setSource(&m_ladderSource);
    m_table->setFillOrder(TableView::FillOrder::BottomUp);
    offsetRankList();
}

void QOR_PvpLayerMain::OnReportClick()
{
    if (m_view == View::Reports)
        return;
    // Reports already held are shown at once only if none is unread. Otherwise the view stays
    // until the reply arrives, and RecvHistGetList makes the switch when no refresh is pending.
    if (controller().getPvpUnReadNum() == 0 && !m_reportSource.rows().empty())
        return showReports();
    showLoading();
    QOR_FunctionPvp::SendHistGetList(ReportKind::Arena);
}

void QOR_PvpLayerMain::onBtnFreshClick()
{
    showLoading();
    m_pendingRefreshes = 2;
    if (m_view == View::Ladder)
        QOR_FunctionPvp::SendPvpList();
    else
        QOR_FunctionPvp::SendHistGetList(ReportKind::Arena);
}

void QOR_PvpLayerMain::onRankFightClicked(const QOR_RankPvpData& row)
{
    instance<QOR_TutorialManager>().trigpetComplete();
    // Comes before the reach test, so without challenges left a tap on any row leads to the
    // purchase and never to the out-of-reach message.
    if (instance<QOR_RoleData>().getPvpArenaTimes() == 0) {
        instance<QOR_RechargeSystem>().goRecharge(role::Purchase::ArenaTimes, this);
        return;
    }
    if (!row.getCanFight())
        return showMessage(text::OutOfReach);
    showLoading();
    // Saved now because the controller's own handler for the reply overwrites its rank, and the
    // result screen needs the difference.
    m_rankBeforeFight = controller().getMyRank();
    QOR_FunctionPvp::SendPvpFight(row.getRoleID(), row.getRoleRank());
}

void QOR_PvpLayerMain::onAdjustFormationClicked()
{
    if (QOR_FunctionFormation* team = findFunction<QOR_FunctionFormation>())
        pushWindow(team->createTeamSetting());
}

void QOR_PvpLayerMain::onCompareProcess(u32 roleId)
{
    // Leaves before showLoading: no request goes out for the own row, so no reply would lift the
    // cover.
    if (roleId == instance<QOR_RoleData>().getRoleID())
        return;
    showLoading();
    QOR_FunctionFormation::send_partner_view_other_dtl(roleId);
}

void QOR_PvpLayerMain::onReportClicked(const QOR_HistData& report)
{
    showLoading();
    QOR_FunctionPvp::SendHistReplay(report.getHistUID(), ReportKind::Arena);
}

void QOR_PvpLayerMain::onUsesChanged()
{
    removeLoading();
    dirtyWindow();
}

void QOR_PvpLayerMain::onNewReports()
{
    removeLoading();
}

void QOR_PvpLayerMain::onUnreadReports()
{
    removeLoading();
    onResetWnd();
}

void QOR_PvpLayerMain::onViewOther(QOR_MsgBuffer& buffer)
{
    removeLoading();
    if (const QOR_SceneMain* scene = QOR_SceneMain::getCurrentInstance())
        QOR_TeamLayerCompare::recv_team_view(buffer, 0, scene->getBattleLayer());
}

void QOR_PvpLayerMain::RecvPvpList()
{
    removeLoading();
    // The shift is worked out from the ladder's rows, so it would misplace the reports while they
    // are on screen.
    if (m_view == View::Ladder)
        offsetRankList();
    if (m_pendingRefreshes > 0)
        --m_pendingRefreshes;
}

void QOR_PvpLayerMain::RecvHistGetList()
{
    removeLoading();
    if (m_pendingRefreshes == 0)
        return showReports();
    // A refresh keeps the scroll position, the view and the unread count; the hint is set anew
    // because the list may have become empty or filled.
    NSGameHelper::reloadTableViewNoChangePos(m_table);
    showEmptyHint();
    --m_pendingRefreshes;
}

void QOR_PvpLayerMain::RecvPvpFight(QOR_MsgBuffer& buffer)
{
    removeLoading();
    static constexpr ResultText kRefusals[] = {{FightResult::RankChanged, text::RankChanged},
                                               {FightResult::NoChallengesLeft, common::text::NoChallengesLeft},
                                               {FightResult::OpponentBusy, text::OpponentBusy},
                                               {FightResult::OwnRow, text::OwnRow},
                                               {FightResult::EmptyTeam, text::EmptyTeam}};
    // Fought is handled apart because only then are the rank, the reputation and the battle read,
    // in that order.
    if (const auto result = buffer.next<FightResult>(); result != FightResult::Fought)
        return showResult(result, kRefusals);

    const auto newRank = buffer.next<u16>();
    const auto reputation = buffer.next<u32>();
    const auto record = readBattle(buffer);
    if (!record)
        return;
    const auto proxy = std::make_shared<QOR_ResultArenaProxy>(record);
    proxy->setRepu(int(reputation));
    proxy->setCurrentRank(controller().getMyRank());
    // From rank 50 to 42 gives 8 places; an unchanged rank gives 0. The two u16 values are
    // subtracted as int, so a worse rank comes out negative and does not wrap.
    proxy->setUpRank(m_rankBeforeFight - newRank);
    showBattle(QOR_BattleInfo::betweenOwners(record, BattleType::Arena), proxy);

    RankUp rankUp{.rank = newRank};
    // These two stand after the battle in the message, so the record has to be read first. No
    // places means no new best rank and no popup.
    buffer.readFields(rankUp.coin, rankUp.places);
    if (rankUp.places == 0)
        return;
    // Kept in a member because oneUpdate builds the popup after this handler and its local values
    // are gone.
    m_rankUp = rankUp;
    // The timer rests while the battle covers this window.
    startTimer(&QOR_PvpLayerMain::oneUpdate, Timing::after(1));
}

void QOR_PvpLayerMain::oneUpdate()
{
    if (const auto popup = make<QOR_PvpUpRankReward>()) {
        popup->setData(m_rankUp.rank, m_rankUp.places, m_rankUp.coin);
        pushWindow(popup);
    }
}

void QOR_PvpLayerMain::RecvHistReplay(QOR_MsgBuffer& buffer)
{
    removeLoading();
    if (buffer.next<ReplayResult>() != ReplayResult::Found)
        return showMessage(text::NoReplay);
    // A replay's result screen is given the record alone, without the reputation and ranks that a
    // fresh fight passes.
    if (const auto record = readBattle(buffer)) {
        showBattle(QOR_BattleInfo::betweenOwners(record, BattleType::Arena),
                   std::make_shared<QOR_ResultRecordProxy>(record));
    }
}
