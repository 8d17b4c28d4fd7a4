/*
 * Draws the final bracket: eight finalists, the lines that mark who advanced, the champion, and
 * the buttons for records, live fights and bets. All of it is read from the controller, so the
 * server messages handled here mostly just lead to a redraw through onResetWnd(). Places are
 * numbered in one row: 1 to 8 are the group winners' places, and from 9 on each place belongs to
 * the winner of a match. A one-second timer runs the countdown and asks for the race info when a
 * step ends.
 */
#include "Game/arena/tournament/QOR_LayerPerfectRaceMain.h"

#include "Game/arena/tournament/QOR_LayerRaceGuess.h"
#include "Game/arena/tournament/QOR_NodePerfectRacePlayerHead.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/Holders.h"
#include "Game/core/helper/Times.h"
#include "Game/core/net/Requests.h"
#include "Game/core/text/Texts.h"
#include "Game/partners/compare/QOR_TeamLayerCompare.h"
#include "Game/partners/formation/QOR_FunctionFormation.h"

using namespace tournament;

namespace {

constexpr i64 kDay = 86'400;

struct Match {
    int firstPos;
    int firstLine;
    int secondPos;
    int secondLine;
    int match;
};

/// The second round pairs the winners of 9 and 11, and of 10 and 12.
constexpr Match kMatches[] = {{1, 1, 2, 2, 9},    {3, 3, 4, 4, 10},     {5, 5, 6, 6, 11},    {7, 7, 8, 8, 12},
                              {9, 9, 11, 11, 13}, {10, 10, 12, 12, 14}, {13, 13, 14, 14, 15}};

} // namespace

QOR_LayerPerfectRaceMain::QOR_LayerPerfectRaceMain()
    : FeatureWindow("res/monsterrace_layer_semi.ccbi", Modal::AboveMenu)
{
    bindMember("ttf_timeTitle", m_ttfTimeTitle);
    bindMember("ttf_time", m_ttfTime);
    bindMember("ttf_owen_group", m_ttfOwenGroup);
    bindMember("ttf_kingname", m_ttfKingName);
    bindMember("sp_namebg", m_spNameBg);
    bindMember("btn_live", m_btnLive);
    bindMember("btn_sign", m_btnSign);
    bindMember("btn_guess", m_btnGuess);
    bindMember("node_directview", m_nodeDirectView);
    QOR_BIND(m_pBtnViewSelfRecord, m_pNodeSelfInfo);
    bindMembers("line_{}", m_lines);
    bindMembers("m_pNode{}", m_holders);
    bindMembers("btn{}", m_recordButtons);
    bindTap("onCloseClick", [] { enterFunction(FunctionType::World); });
    bindTap("onPreRecordClicked", [] { QOR_PerfectRaceInterface::onPreRecordClicked(); });
    QOR_TAP(onGroupClicked, onRecordClicked, onLiveClicked, onRuleClicked, onGroupRecordClicked,
            onViewSelfRecordClicked, onGuessClicked, onSignClicked);
    onReply(msg::SignReply, &QOR_LayerPerfectRaceMain::recv_race_sign);
    onReply(msg::InfoReply, &QOR_LayerPerfectRaceMain::recvrace_info);
    onReply(msg::NewFinalist, &QOR_LayerPerfectRaceMain::dirtyWindow);
    onReply(msg::NewStatus, &QOR_LayerPerfectRaceMain::dirtyWindow);
    onReply(msg::GuessInfoReply, &QOR_LayerPerfectRaceMain::recv_race_guess_info);
    onReply(formation::msg::ViewOtherReply, &QOR_LayerPerfectRaceMain::recv_team_view);
}

QOR_LayerPerfectRaceMain::~QOR_LayerPerfectRaceMain()
{
    // Without m_counted, a window destroyed before it was initialized would withdraw a mark it had
    // not set.
    if (m_counted)
        controller().setOpenRaceMainOrRaceApply(false);
}

void QOR_LayerPerfectRaceMain::onFinishedInitialize()
{
    m_btnSign->setVisible(false);
    m_ttfKingName->setVisible(false);
    // Started before onResetWnd(), because the updateTime() call in there stops the timers again
    // if there is no end time.
    startTimer(&QOR_LayerPerfectRaceMain::updateTime, Timing::every(1));
    controller().setOpenRaceMainOrRaceApply(true);
    m_counted = true;
    onResetWnd();
}

void QOR_LayerPerfectRaceMain::onResetWnd()
{
    updateTime();
    updateSelfDetail();
    updateAllPlayer();
    updaetRecordButton();
    updateLine();
}

void QOR_LayerPerfectRaceMain::updateTime()
{
    const QOR_PerfectRaceInterface& race = controller();
    // An end time of 0 means there is nothing to count down to, so the texts stay as they are and
    // the ticking ends.
    if (race.getTimeStap() == 0) {
        stopAllTimers();
        return;
    }
    m_ttfTimeTitle->setText(QOR_PerfectRaceInterface::getStatusString(race.getStep()));
    const i64 left = i64(race.getTimeStap()) - i64(serverTime());
    // Exactly one day still uses the clock form; 200,000 seconds read as 2 days, since the
    // division drops the rest.
    if (left > kDay)
        m_ttfTime->setText(cutToBytes(fillMsg(text::DaysLeft, left / kDay), 23));
    else
        m_ttfTime->setText(NSGameHelper::formatTimeStringHMS_colon(std::max<i64>(left, 0)));
    // The step has ended: ask once what comes next, which replaces this window.
    if (m_counting && left <= 0) {
        showLoading();
        QOR_PerfectRaceInterface::send_race_info();
    }
    // Remembers whether time was left at this call. The request above is sent only on the change
    // from running to ended, so later ticks at zero do not repeat it.
    m_counting = left > 0;
}

void QOR_LayerPerfectRaceMain::updateSelfDetail()
{
    const u8 group = controller().getGroupId();
    // Group 0 stands for a player without a group, who gets a plain text and no link to own
    // records.
    m_ttfOwenGroup->setText(group != 0 ? cutToBytes(fillMsg(text::OwnGroup, group), 63) : getMsg(text::NoGroup));
    m_pBtnViewSelfRecord->setVisible(group != 0);
    m_pNodeSelfInfo->setVisible(group != 0);
}

void QOR_LayerPerfectRaceMain::updateAllPlayer()
{
    for (int position = 1; position <= kGroups; ++position) {
        const auto finalist = controller().queryFinalPlayerByPos(position);
        // The first missing finalist ends the whole update, champion included, so the bracket is
        // filled from place 1 up to the first gap.
        if (!finalist)
            return;
        updatePlayer(finalist);
    }
    // The champion has to come last: every updatePlayer() call first hides the champion's name,
    // its background and the sign button.
    if (const auto champion = controller().queryFinalPlayerByPos(kChampion))
        updatePlayer(champion);
}

void QOR_LayerPerfectRaceMain::updatePlayer(const RefPtr<QOR_RacePos>& finalist)
{
    const int position = finalist->getPos();
    if (position >= 1 && position <= kGroups) {
        if (const auto head = QOR_NodePerfectRacePlayerHead::create(finalist)) {
            head->setTappable(false);
            refill(*m_holders[std::size_t(position - 1)], head);
        }
    }
    // Back to the look without a champion; only a champion with a role id gets past the check
    // below and turns these on again.
    m_btnSign->setVisible(false);
    m_ttfKingName->setVisible(false);
    m_spNameBg->setVisible(false);
    m_ttfTimeTitle->setVisible(true);
    if (position != kChampion || finalist->getRoleId() == 0)
        return;
    const auto head = QOR_NodePerfectRacePlayerHead::create(finalist);
    if (!head)
        return;
    refill(*m_holders[kHolders - 1], head);
    // The name moves from the head to the larger label, so its text is copied first and the head's
    // own label is hidden afterwards.
    m_ttfKingName->setText(head->getRoleName()->text());
    m_ttfKingName->setVisible(true);
    m_btnSign->setVisible(!controller().getIsSign());
    m_ttfTimeTitle->setVisible(false);
    m_spNameBg->setVisible(true);
    head->getRoleName()->setVisible(false);
}

void QOR_LayerPerfectRaceMain::updaetRecordButton()
{
    const QOR_PerfectRaceInterface& race = controller();
    // Button 1 belongs to the match whose winner stands at place 9, button 2 to place 10, and so
    // on. A button appears once the controller has an entry for that place.
    for (int k = 1; k <= kRecordButtons; ++k)
        m_recordButtons[std::size_t(k - 1)]->setVisible(race.queryFinalPlayerByPos(k + 8) != nullptr);
    m_btnLive->setVisible(race.getIsLiving());
    // Before the bets step the live button follows getIsLiving(). At that step the guess button
    // takes its place, and after it both are hidden.
    if (race.getStep() < step::Bets) {
        m_btnGuess->setVisible(false);
    } else {
        m_btnGuess->setVisible(race.getStep() == step::Bets);
        m_btnLive->setVisible(false);
    }
    m_ttfTime->setVisible(!race.getIsLiving());
}

void QOR_LayerPerfectRaceMain::updateLine()
{
    for (const Match& match : kMatches)
        checkLine(match.firstPos, match.firstLine, match.secondPos, match.secondLine, match.match);
}

void QOR_LayerPerfectRaceMain::checkLine(int firstPos, int firstLine, int secondPos, int secondLine, int match)
{
    Node& first = *m_lines[std::size_t(firstLine - 1)];
    Node& second = *m_lines[std::size_t(secondLine - 1)];
    const auto winner = controller().queryFinalPlayerByPos(match);
    // Without a result neither side has advanced, so both lines are cleared.
    if (!winner) {
        first.setVisible(false);
        second.setVisible(false);
        return;
    }
    const auto a = controller().queryFinalPlayerByPos(firstPos);
    const auto b = controller().queryFinalPlayerByPos(secondPos);
    if (!a || !b)
        return;
    first.setVisible(winner->getRoleId() == a->getRoleId());
    second.setVisible(winner->getRoleId() == b->getRoleId());
    // An empty place has role id 0. If the winner's entry is empty too, the ids match, and without
    // this check a line would be drawn for nobody.
    if (a->getRoleId() == 0)
        first.setVisible(false);
    if (b->getRoleId() == 0)
        second.setVisible(false);
}

void QOR_LayerPerfectRaceMain::onGroupClicked(Node& sender)
{
    const int group = sender.tag();
    // The button's tag is the group number. The group's status picks the target: its player list
    // before the fight, the live view during it, its history otherwise.
    switch (controller().getGroupRaceStatus(group)) {
    case GroupStatus::BeforeFight: return controller().onOpenGroup(group);
    case GroupStatus::Fighting: return controller().onLiveingClicked();
    default: return controller().goGroupRecordLayer(group);
    }
}

void QOR_LayerPerfectRaceMain::onRecordClicked(Node& sender)
{
    // Record buttons are tagged from 1 and match places start at 9, so tag 3 opens the record of
    // place 11.
    controller().onFinalRecordClicked(sender.tag() + 8);
}

void QOR_LayerPerfectRaceMain::onLiveClicked()
{
    controller().goLiving();
}

void QOR_LayerPerfectRaceMain::onRuleClicked()
{
    pushWindow(controller().createRuleDialog());
}

void QOR_LayerPerfectRaceMain::onGroupRecordClicked()
{
    controller().onGroupRecordClicked();
}

void QOR_LayerPerfectRaceMain::onViewSelfRecordClicked()
{
    pushWindow(controller().createSelfRaceRecordDialog());
}

void QOR_LayerPerfectRaceMain::onGuessClicked()
{
    showLoading();
    QOR_PerfectRaceInterface::send_race_guess_info();
}

void QOR_LayerPerfectRaceMain::onSignClicked()
{
    showLoading();
    QOR_PerfectRaceInterface::send_race_sign();
}

void QOR_LayerPerfectRaceMain::recv_race_sign(const SignReply& reply)
{
    removeLoading();
    if (reply.result == SignResult::Signed) {
        showMessage(text::SignedUp);
        // Set before the redraw, in which updatePlayer() uses it to decide whether the champion's
        // view still offers the sign button.
        controller().setIsSign(true);
    } else {
        QOR_PerfectRaceInterface::showError(reply.result);
    }
    onResetWnd();
}

void QOR_LayerPerfectRaceMain::recvrace_info()
{
    // Only a return to the sign-up needs another window; each other step is redrawn in this one.
    if (controller().getStep() == step::SignUp)
        return controller().goNormalLayer();
    onResetWnd();
}

void QOR_LayerPerfectRaceMain::recv_team_view(QOR_MsgBuffer& buffer)
{
    removeLoading();
    QOR_TeamLayerCompare::recv_team_view(buffer, 0, this);
}

void QOR_LayerPerfectRaceMain::recv_race_guess_info(QOR_MsgBuffer& buffer)
{
    removeLoading();
    // The reads must keep the order of the message: coin, role id, then the list of choices.
    // setGuessInfo() takes the first two the other way round.
    const auto coin = buffer.next<u32>();
    const auto roleId = buffer.next<u32>();
    const auto choices = buffer.readList<u32>();
    const auto dialog = controller().createGuessDialog();
    // Without a dialog the answer is dropped; the loading sign is already gone by then.
    if (!dialog)
        return;
    dialog->setCoinList(choices);
    dialog->setGuessInfo(roleId, coin);
    pushWindow(dialog);
}
