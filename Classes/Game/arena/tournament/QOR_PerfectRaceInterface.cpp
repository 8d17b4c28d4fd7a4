/*
 * Holds the tournament's state on the client, sends its requests and decides which window a step
 * calls for. Replies write the step, finalists, group lists and records here, and the windows read
 * them through queries. An entry from outside the tournament asks for the info first and opens the
 * window when recv_race_info has the current step. The step number drives most choices, so its
 * order in getStatusString and its arithmetic in getGroupRaceStatus and getIsLiving have to agree.
 */
#include "Game/arena/tournament/QOR_PerfectRaceInterface.h"

#include "Game/arena/tournament/QOR_LayerFinalHistoryRecord.h"
#include "Game/arena/tournament/QOR_LayerFinalRecordLive.h"
#include "Game/arena/tournament/QOR_LayerGroupHistoryRecord.h"
#include "Game/arena/tournament/QOR_LayerGroupPlayerList.h"
#include "Game/arena/tournament/QOR_LayerGroupRecordLive.h"
#include "Game/arena/tournament/QOR_LayerPerfectRaceApply.h"
#include "Game/arena/tournament/QOR_LayerPerfectRaceMain.h"
#include "Game/arena/tournament/QOR_LayerRaceGuess.h"
#include "Game/arena/tournament/QOR_LayerSelfRaceRecord.h"
#include "Game/arena/tournament/QOR_PerfectRaceWorldEntrance.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/dialogs/QOR_LayerFunctionRule.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/core/text/Texts.h"
#include "Game/core/window/QOR_ResWindow.h"
#include "Game/shell/functions/QOR_FunctionConfigure.h"
#include "Game/shell/world/QOR_WorldLayerMain.h"

#include <algorithm>

using namespace tournament;

namespace {

constexpr std::size_t kLongestGateText = 63;

// These windows can only be left for the normal layer directly; an entry from elsewhere first asks
// for fresh info.
bool isTournamentWindow(engine::Node* sender)
{
    return engine::as<QOR_LayerGroupPlayerList>(sender) || engine::as<QOR_LayerGroupHistoryRecord>(sender) ||
           engine::as<QOR_LayerFinalHistoryRecord>(sender) || engine::as<QOR_LayerGroupRecordLive>(sender) ||
           engine::as<QOR_LayerPerfectRaceApply>(sender);
}

} // namespace

// Replies that feed the shared state are handled here. Answers that concern one window, such as
// those to a bet or a replay, are taken by that window itself.
QOR_PerfectRaceInterface::QOR_PerfectRaceInterface() : QOR_Function(kType)
{
    onReply(msg::FightListReply, &QOR_PerfectRaceInterface::recv_race_fight_list);
    onReply(msg::InfoReply, &QOR_PerfectRaceInterface::recv_race_info);
    onReply(msg::PosHistoryReply, &QOR_PerfectRaceInterface::recv_race_pos_history);
    onReply(msg::NewFinalist, &QOR_PerfectRaceInterface::recv_race_new_finalist);
    onReply(msg::NewStatus, &QOR_PerfectRaceInterface::recv_race_new_status);
    onReply(msg::IsOpenReply, &QOR_PerfectRaceInterface::recv_race_is_open);
    onReply(msg::AutoSignReply, &QOR_PerfectRaceInterface::recv_race_auto_sign);
    onReply(msg::AutoUnsignReply, &QOR_PerfectRaceInterface::recv_race_auto_unsign);
    onReply(msg::SelfRecordReply, &QOR_PerfectRaceInterface::recv_race_self_record);
}

QOR_PerfectRaceInterface* QOR_PerfectRaceInterface::getInstance()
{
    return findFunction<QOR_PerfectRaceInterface>();
}

// The first reply sets m_canEnter, which onEntryClicked checks; the second brings the step and the
// finalists.
void QOR_PerfectRaceInterface::onLoading()
{
    send_race_is_open();
    send_race_info();
}

// Drops the cached lists. The step, the champion's name and the flags stay until the next replies
// overwrite them.
void QOR_PerfectRaceInterface::onDestroy()
{
    for (auto& players : m_groupPlayers)
        players.clear();
    m_selfRecords.clear();
    m_finalists.clear();
    m_finalRecords.clear();
}

bool QOR_PerfectRaceInterface::checkList()
{
    return m_step == step::SignUp || m_step == step::Bets;
}

RefPtr<Node> QOR_PerfectRaceInterface::createMainWindow(const std::any&)
{
    return makeWindow<QOR_LayerPerfectRaceMain>();
}

RefPtr<Node> QOR_PerfectRaceInterface::createEntrance()
{
    return makeWindow<QOR_PerfectRaceWorldEntrance>();
}

RefPtr<Node> QOR_PerfectRaceInterface::createRuleDialog()
{
    return QOR_LayerFunctionRule::create(kType);
}

RefPtr<Node> QOR_PerfectRaceInterface::createGroupPlayerDialog(int group)
{
    const auto window = makeWindow<QOR_LayerGroupPlayerList>();
    if (window)
        window->setGroup(group);
    return window;
}

RefPtr<Node> QOR_PerfectRaceInterface::createApplyDialog()
{
    return makeWindow<QOR_LayerPerfectRaceApply>();
}

RefPtr<Node> QOR_PerfectRaceInterface::createGroupRecordDialogByGroupID(int group)
{
    const auto window = makeWindow<QOR_LayerGroupHistoryRecord>();
    if (window)
        window->selectGroup(group);
    return window;
}

RefPtr<Node> QOR_PerfectRaceInterface::createFinalRecordDialog(QOR_RaceRecordWithPos* record)
{
    const auto window = makeWindow<QOR_LayerFinalHistoryRecord>();
    if (window)
        window->setRaceRecord(record);
    return window;
}

RefPtr<Node> QOR_PerfectRaceInterface::createFinalLivingDialog()
{
    return makeWindow<QOR_LayerFinalRecordLive>();
}

RefPtr<Node> QOR_PerfectRaceInterface::createGroupLivingDialog()
{
    return makeWindow<QOR_LayerGroupRecordLive>();
}

RefPtr<Node> QOR_PerfectRaceInterface::createSelfRaceRecordDialog()
{
    return makeWindow<QOR_LayerSelfRaceRecord>();
}

RefPtr<QOR_LayerRaceGuess> QOR_PerfectRaceInterface::createGuessDialog()
{
    return makeWindow<QOR_LayerRaceGuess>();
}

// A window that could not be made arrives as null, and the current one then stays in place.
void QOR_PerfectRaceInterface::replace(const RefPtr<Node>& window)
{
    if (window)
        QOR_FunctionManager::replaceFunctionWindow(window);
}

// The level is checked before the opening, so a player below the limit reads about the level even
// while the tournament is closed. The result is false when entry is refused and true when a window
// was opened or the info requested.
bool QOR_PerfectRaceInterface::onEntryClicked(Node* sender)
{
    const int level = instance<QOR_FunctionConfigure>().getFunctionLimitLevel(kType);
    if (instance<QOR_RoleData>().getLevel() < level) {
        QOR_ResWindow::showMessage(cutToBytes(fillMsg(text::OpensAtLevel, level), kLongestGateText));
        return false;
    }
    if (!m_canEnter) {
        QOR_ResWindow::showMessage(text::Closed);
        return false;
    }
    QOR_FunctionManager::getInstance()->setCurrentFunction(kType);
    // Inside the tournament the stored step is used at once, without a request.
    if (isTournamentWindow(sender)) {
        m_entryPending = false;
        goNormalLayer();
        return true;
    }
    // The flag tells recv_race_info to open a window even if none of the tournament's is there
    // yet. It is set before the request, so the reply finds it.
    if (engine::as<QOR_WorldLayerMain>(sender))
        m_openNewWindow = true;
    m_entryPending = true;
    QOR_ResWindow::showLoading();
    send_race_info();
    return true;
}

// Relies on m_step being current: sign-up leads to the application window, any other step to the
// main one.
void QOR_PerfectRaceInterface::goNormalLayer()
{
    replace(m_step == step::SignUp ? createApplyDialog() : createMainWindow({}));
}

void QOR_PerfectRaceInterface::goLiving()
{
    replace(m_step == step::None ? createFinalLivingDialog() : createGroupLivingDialog());
}

void QOR_PerfectRaceInterface::onOpenGroup(int group)
{
    replace(createGroupPlayerDialog(group));
}

void QOR_PerfectRaceInterface::goGroupRecordLayer(int group)
{
    replace(createGroupRecordDialogByGroupID(group));
}

void QOR_PerfectRaceInterface::onPreRecordClicked()
{
    QOR_ResWindow::showMessage(text::NoPreviousRecord);
}

// The refusal texts follow one another in the order of the result codes, so the code is the offset
// of its text. Results outside the refusals show nothing.
void QOR_PerfectRaceInterface::showError(SignResult result)
{
    if (result >= SignResult::FirstRefusal && result <= SignResult::LastRefusal)
        QOR_ResWindow::showMessage(TextId(text::SignRefusals + int(result)));
}

void QOR_PerfectRaceInterface::openFinalRecord(QOR_RaceRecordWithPos* record)
{
    replace(createFinalRecordDialog(record));
}

void QOR_PerfectRaceInterface::onFinalRecordClicked(int position)
{
    if (position < kFirstMatch || position > kChampion)
        return;
    // Remembered so that recv_race_pos_history can tell the awaited reply from one for another
    // position.
    m_targetPos = position;
    QOR_ResWindow::showLoading();
    send_race_pos_history(u8(position));
}

// Fights fall on odd steps: 3 is the first group's, and the three rounds of the final are odd as
// well. Sign-up is step 1, also odd, hence the lower bound.
bool QOR_PerfectRaceInterface::getIsLiving() const
{
    return m_step % 2 == 1 && m_step >= 3;
}

GroupStatus QOR_PerfectRaceInterface::getGroupRaceStatus(int group) const
{
    if (group <= 0 || group > 9 || m_step <= step::SignUp)
        return GroupStatus::Unknown;
    if (m_step > step::LastGroupFighting)
        return GroupStatus::Over;
    // Despite its name this is the step before the group's fight; the fight is the next one. For
    // group 3 it is 6, so step 6 or lower counts as before, 7 as fighting and 8 or higher as over.
    const int fighting = 2 * group;
    if (m_step == fighting)
        return GroupStatus::BeforeFight;
    if (m_step == fighting + 1)
        return GroupStatus::Fighting;
    return m_step > fighting + 1 ? GroupStatus::Over : GroupStatus::BeforeFight;
}

// The table is indexed by the step, so its order must match the step numbers: 0 none, 1 sign-up,
// then a pair for each group, then the final. The first group thus takes 2 and 3, the second 4 and
// 5. The last entry is the unknown text, and any step beyond the table is held to it.
std::string QOR_PerfectRaceInterface::getStatusString(u8 step)
{
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> all{getMsg(text::StepNone), getMsg(text::StepSignUp)};
        for (int group = 0; group < kGroups; ++group) {
            all.push_back(getMsg(TextId(text::StepGroupBefore + group)));
            all.push_back(getMsg(TextId(text::StepGroupFighting + group)));
        }
        for (const TextId id : {text::StepBets, text::StepFirstRound, text::StepBeforeSecondRound,
                                text::StepSecondRound, text::StepBeforeLastMatch, text::StepLastMatch})
            all.push_back(getMsg(id));
        all.push_back(getMsg(text::StepUnknown));
        return all;
    }();
    return texts[std::min<std::size_t>(step, texts.size() - 1)];
}

// Names just the three fighting rounds of the final; for the steps between them the result is an
// empty string.
std::string QOR_PerfectRaceInterface::getMatchRound(u8 step)
{
    switch (step) {
    case step::FirstRound: return getMsg(text::FirstRoundName);
    case step::SecondRound: return getMsg(text::SecondRoundName);
    case step::LastMatch: return getMsg(text::LastMatchName);
    default: return {};
    }
}

// Null when nobody holds the position yet, so callers have to check.
RefPtr<QOR_RacePos> QOR_PerfectRaceInterface::queryFinalPlayerByPos(int position) const
{
    const auto found =
        std::ranges::find_if(m_finalists, [position](const auto& pos) { return pos->getPos() == position; });
    return found != m_finalists.end() ? *found : nullptr;
}

// maxPos keeps the search to the early positions. The bet window passes 8, so a higher position
// held by the same role is not returned.
RefPtr<QOR_RacePos> QOR_PerfectRaceInterface::queryFinalPlayerByRoleID(u32 roleId, int maxPos) const
{
    const auto found = std::ranges::find_if(
        m_finalists, [&](const auto& pos) { return pos->getRoleId() == roleId && pos->getPos() <= maxPos; });
    return found != m_finalists.end() ? *found : nullptr;
}

// False means either a bad group, which leaves players untouched, or a list not received yet,
// which empties it.
bool QOR_PerfectRaceInterface::queryFightPlayerListByGroupId(int group, RefList<QOR_RaceFighter>& players) const
{
    if (group < 1 || group > kGroups)
        return false;
    players = m_groupPlayers[std::size_t(group - 1)];
    return !players.empty();
}

void QOR_PerfectRaceInterface::send_race_history(u8 group, u16 offset, u16 count)
{
    sendRequest(msg::History, u8{0}, group, offset, count);
}

void QOR_PerfectRaceInterface::send_race_replay(u64 recordUid)
{
    sendRequest(msg::Replay, recordUid);
}

void QOR_PerfectRaceInterface::send_race_fight_list(u8 group)
{
    sendRequest(msg::FightList, group);
}

void QOR_PerfectRaceInterface::send_race_sign()
{
    sendRequest(msg::Sign);
}

void QOR_PerfectRaceInterface::send_race_info()
{
    sendRequest(msg::Info);
}

void QOR_PerfectRaceInterface::send_race_enter()
{
    sendRequest(msg::Enter);
}

void QOR_PerfectRaceInterface::send_race_pos_history(u8 position)
{
    sendRequest(msg::PosHistory, position);
}

void QOR_PerfectRaceInterface::send_race_is_open()
{
    sendRequest(msg::IsOpen);
}

void QOR_PerfectRaceInterface::send_race_self_record()
{
    sendRequest(msg::SelfRecord);
}

void QOR_PerfectRaceInterface::send_race_guess_info()
{
    sendRequest(msg::GuessInfo);
}

void QOR_PerfectRaceInterface::send_race_guess(u32 roleId, u32 coin)
{
    // The coin goes before the role, the reverse of the parameters. Both are u32, so the compiler
    // would not notice a swap.
    sendRequest(msg::Guess, coin, roleId);
}

void QOR_PerfectRaceInterface::recv_race_new_finalist(QOR_MsgBuffer& buffer)
{
    // An entry that cannot be read in full is dropped and the list stays as it was.
    if (auto finalist = make<QOR_RacePos>(); buffer.readFields(*finalist))
        m_finalists.push_back(finalist);
}

void QOR_PerfectRaceInterface::recv_race_is_open(QOR_MsgBuffer& buffer)
{
    buffer.readFields(m_canEnter);
}

void QOR_PerfectRaceInterface::recv_race_auto_sign(const SignReply& reply)
{
    if (reply.result == SignResult::Signed)
        m_autoSign = true;
}

void QOR_PerfectRaceInterface::recv_race_auto_unsign(const SignReply& reply)
{
    // Signed is the success code for cancelling too, so here it turns the automatic sign-up off.
    if (reply.result == SignResult::Signed)
        m_autoSign = false;
}

// Replaces the whole list, which QOR_LayerSelfRaceRecord then shows.
void QOR_PerfectRaceInterface::recv_race_self_record(QOR_MsgBuffer& buffer)
{
    m_selfRecords = QOR_RaceRecord::readRecords(buffer);
}

// The fields are read in the order in which the message carries them, so no read can be moved. The
// finalists are sent as a whole, which is why the old list is cleared first.
void QOR_PerfectRaceInterface::recv_race_info(QOR_MsgBuffer& buffer)
{
    buffer.readFields(m_step, m_timeStamp, m_sessionId, m_signed);
    m_finalists.clear();
    buffer.forEach([&] {
        if (auto finalist = make<QOR_RacePos>(); buffer.readFields(*finalist))
            m_finalists.push_back(finalist);
    });
    m_kingName = buffer.next<std::string>();
    buffer.readFields(m_groupId, m_autoSign);

    // Windows are touched after the last read, so that a new one finds the complete state.
    QOR_ResWindow::removeLoading();
    if (getOpenRaceMainOrRaceApply())
        return goNormalLayer();
    // Reached when no window was there to refresh. Both flags are needed, and m_openNewWindow is
    // cleared so that later info replies do not open the window again.
    if (m_entryPending && m_openNewWindow) {
        m_openNewWindow = false;
        goNormalLayer();
    }
}

void QOR_PerfectRaceInterface::recv_race_fight_list(QOR_MsgBuffer& buffer)
{
    const auto group = buffer.next<u8>();
    // The group comes from the message and becomes an index, so it is checked first. Groups count
    // from 1 and the array from 0.
    if (group < 1 || group > kGroups)
        return;
    auto& players = m_groupPlayers[group - 1];
    players.clear();
    buffer.forEach([&] {
        if (auto player = make<QOR_RaceFighter>(); buffer.readFields(*player))
            players.push_back(player);
    });
}

// A well-formed record is kept whichever position it is for, but just the one for m_targetPos ends
// the loading and opens a window.
void QOR_PerfectRaceInterface::recv_race_pos_history(QOR_MsgBuffer& buffer)
{
    const auto position = buffer.next<u8>();
    const auto record = make<QOR_RaceRecordWithPos>(position);
    buffer.readFields(*record);
    record->setTimeOut(buffer.next<u32>());
    if (record->isWellFormed())
        m_finalRecords.push_back(record);
    if (position != m_targetPos)
        return;
    QOR_ResWindow::removeLoading();
    // A malformed record still ends the loading, yet opens nothing. The local pointer keeps the
    // record alive during the call.
    if (record->isWellFormed())
        openFinalRecord(record.get());
}

void QOR_PerfectRaceInterface::recv_race_new_status(QOR_MsgBuffer& buffer)
{
    buffer.readFields(m_step, m_timeStamp);
    // The two Before steps follow a finished round of the final, when the finalists change. A
    // status message carries just the step and its time, so the rest is requested anew.
    if (m_step == step::None || m_step == step::BeforeSecondRound || m_step == step::BeforeLastMatch)
        send_race_info();
}
