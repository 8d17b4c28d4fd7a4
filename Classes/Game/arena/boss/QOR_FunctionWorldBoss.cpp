/*
 * Mirrors the server's state of the world boss. The constructor ties message ids to the recv
 * methods, the send methods only ask, and an answer arrives later through the handler of its own
 * id, which overwrites the members that the getters and windows read. onLoading requests the
 * rewards and the damage ranking, and the create methods pass on whatever has arrived by then.
 * Nearly all handlers read by position, so the order of reads in each must stay as it is.
 */
#include "Game/arena/boss/QOR_FunctionWorldBoss.h"

#include "Game/arena/boss/QOR_WorldBossLayerDamageRank.h"
#include "Game/arena/boss/QOR_WorldBossLayerMain.h"
#include "Game/arena/boss/QOR_WorldBossLayerRewardView.h"
#include "Game/arena/boss/QOR_WorldBossNodeEntrance.h"
#include "Game/arena/boss/QOR_WorldBossNodeRank.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/net/Requests.h"
#include "Game/core/text/Texts.h"

using namespace boss;

namespace {

// Points at the instance built last without owning it.
QOR_FunctionWorldBoss* s_instance = nullptr;

} // namespace

QOR_FunctionWorldBoss::QOR_FunctionWorldBoss() : QOR_Function(kType)
{
    s_instance = this;
    onReply(msg::OpenReply, &QOR_FunctionWorldBoss::recvOpenInfo);
    onReply(msg::OwnState, &QOR_FunctionWorldBoss::recvOwnState);
    onReply(msg::BuffReply, &QOR_FunctionWorldBoss::recvBuffResult);
    onReply(msg::BuffNumber, &QOR_FunctionWorldBoss::recvBuffNumber);
    onReply(msg::PreviousResult, &QOR_FunctionWorldBoss::recvPreviousResult);
    onReply(msg::PreviousRecord, &QOR_FunctionWorldBoss::recvPreviousRecord);
    onReply(msg::CurrentInfoReply, &QOR_FunctionWorldBoss::recvCurrentInfo);
    onReply(msg::Hp, &QOR_FunctionWorldBoss::recvHp);
    onReply(msg::Stopped, &QOR_FunctionWorldBoss::recvStopped);
    onReply(msg::RebornReply, &QOR_FunctionWorldBoss::recvReborn);
    onReply(msg::FunctionState, &QOR_FunctionWorldBoss::recvFunctionState);
    onReply(msg::RewardInfoReply, &QOR_FunctionWorldBoss::recvRewards);
    onReply(msg::RankSync, &QOR_FunctionWorldBoss::recvRankSync);
}

QOR_FunctionWorldBoss::~QOR_FunctionWorldBoss()
{
    // A newer instance may have taken over the pointer. If A is built, then B, then A is
    // destroyed, the pointer must go on naming B.
    if (s_instance == this)
        s_instance = nullptr;
}

QOR_FunctionWorldBoss* QOR_FunctionWorldBoss::getInstance()
{
    return s_instance;
}

void QOR_FunctionWorldBoss::onLoading()
{
    send_rocketteam_open_time();
    // This and the next request fill m_rewards, m_bossMaxHp and m_damageList through recvRewards
    // and recvCurrentInfo.
    send_worldboss_reward_info();
    send_rocketteam_cur_info();
}

void QOR_FunctionWorldBoss::onDestroy()
{
    m_rewards.clear();
    m_damageList.clear();
    // The record is emptied in place rather than released, because getPreviousRecord dereferences
    // m_previous without a check.
    m_previous->clear();
}

RefPtr<Node> QOR_FunctionWorldBoss::createMainWindow(const std::any&)
{
    return makeWindow<QOR_WorldBossLayerMain>();
}

RefPtr<Node> QOR_FunctionWorldBoss::createEntrance()
{
    return makeWindow<QOR_WorldBossNodeEntrance>();
}

RefPtr<Node> QOR_FunctionWorldBoss::createDamageRank()
{
    const auto window = make<QOR_WorldBossLayerDamageRank>();
    if (!window)
        return nullptr;
    // The rows are filled from the list as it is now, and the window keeps no reference to it; a
    // ranking that arrives later needs another setData. Passing false numbers the rows from 1.
    window->setData(m_damageList, false, m_bossMaxHp);
    window->setTitle(getMsg(text::DamageRanking));
    return window;
}

RefPtr<Node> QOR_FunctionWorldBoss::createRewardView()
{
    const auto window = make<QOR_WorldBossLayerRewardView>();
    if (window)
        window->setData(m_rewards);
    return window;
}

RefPtr<Node> QOR_FunctionWorldBoss::createRankView()
{
    return make<QOR_WorldBossNodeRank>(m_damageList);
}

bool QOR_FunctionWorldBoss::isBuffed(BuffKind kind) const
{
    switch (kind) {
    case BuffKind::Self: return m_selfBuffed;
    case BuffKind::Family: return m_familyBuffed;
    case BuffKind::Plain: return m_plainBuffed;
    }
    // Reached when the kind holds a value without an enumerator, which a cast or a byte from the
    // wire can produce.
    return false;
}

u16 QOR_FunctionWorldBoss::buffNumber(BuffKind kind) const
{
    switch (kind) {
    case BuffKind::Self: return m_selfNumber;
    case BuffKind::Family: return m_familyNumber;
    case BuffKind::Plain: return m_plainNumber;
    }
    return 0;
}

void QOR_FunctionWorldBoss::send_rocketteam_open()
{
    sendRequest(msg::Open);
}

void QOR_FunctionWorldBoss::send_rocketteam_buff(u8 option, BuffKind kind)
{
    // Sending changes no flag here; recvBuffResult sets one once the server answers Bought.
    sendRequest(msg::Buff, option, kind);
}

void QOR_FunctionWorldBoss::send_rocketteam_last_info()
{
    // The braces make the zero a u32 instead of an int, so the argument has the type the message
    // is meant to carry.
    sendRequest(msg::LastInfo, u32{0});
}

void QOR_FunctionWorldBoss::send_worldboss_reward_info()
{
    sendRequest(msg::RewardInfo);
}

void QOR_FunctionWorldBoss::send_rocketteam_cur_info()
{
    sendRequest(msg::CurrentInfo);
}

void QOR_FunctionWorldBoss::send_rocketteam_fight()
{
    sendRequest(msg::Fight);
}

void QOR_FunctionWorldBoss::send_rocketteam_reborn()
{
    sendRequest(msg::Reborn);
}

void QOR_FunctionWorldBoss::send_rocketteam_open_time()
{
    sendRequest(msg::OpenTime);
}

void QOR_FunctionWorldBoss::recvOwnState(QOR_MsgBuffer& buffer)
{
    // Wire order, with the widths taken from the members: two u64, then two u32. Changing a
    // member's type changes how many bytes are read.
    buffer.readFields(m_curHp, m_curHarm, m_curRank, m_rebornTime);
}

void QOR_FunctionWorldBoss::recvPreviousRecord(QOR_MsgBuffer& buffer)
{
    buffer.readFields(*m_previous);
}

void QOR_FunctionWorldBoss::recvPreviousResult(QOR_MsgBuffer& buffer)
{
    const auto rank = buffer.next<u16>();
    const auto seconds = buffer.next<u32>();
    m_previous->clear();
    // The setters have to come after clear(), which zeroes these same fields. The entries, the
    // strings and the maximum HP stay empty until a full record arrives.
    m_previous->setRank(rank);
    m_previous->setSeconds(u16(seconds));
}

void QOR_FunctionWorldBoss::recvHp(QOR_MsgBuffer& buffer)
{
    buffer.readFields(m_curHp);
}

// The boss has stopped: automatic fighting ends with it, and the state of the next one is asked for.
void QOR_FunctionWorldBoss::recvStopped()
{
    m_autoPlay = false;
    // m_open is not touched here; the reply to this request sets it in recvOpenInfo.
    send_rocketteam_open();
}

void QOR_FunctionWorldBoss::recvRankSync(QOR_MsgBuffer& buffer)
{
    // The rank is a u16 in this message but a u32 in recvOwnState. Reading straight into m_curRank
    // would take two bytes too many.
    m_curRank = buffer.next<u16>();
}

void QOR_FunctionWorldBoss::recvReborn(const RebornReply& reply)
{
    if (reply.result == RebornResult::Reborn)
        m_rebornTime = serverTime();
}

void QOR_FunctionWorldBoss::recvOpenInfo(QOR_MsgBuffer& buffer)
{
    bool open = false;
    buffer.readFields(open, m_maxHp, m_rank, m_selfBuffed, m_familyBuffed, m_plainBuffed, m_selfNumber, m_familyNumber,
                      m_plainNumber);
    // One byte that is not used here lies before the time. Without the skip, m_beginTime would
    // start a byte early and come out wrong.
    buffer.skip<u8>();
    buffer.readFields(m_beginTime);
    setIsOpen(open);
    // With no boss out, the HP is shown as full. While one is out, m_curHp belongs to recvHp and
    // recvOwnState, and resetting it would undo the damage already reported. The test needs both
    // m_maxHp and the new m_open, so it comes last.
    if (!m_open)
        m_curHp = m_maxHp;
}

void QOR_FunctionWorldBoss::recvBuffResult(const BuffReply& reply)
{
    if (reply.result != BuffResult::Bought)
        return;
    // A kind without an enumerator changes nothing. The bonus itself is not in this reply; it
    // comes by recvBuffNumber or recvOpenInfo.
    switch (reply.kind) {
    case BuffKind::Self: m_selfBuffed = true; return;
    case BuffKind::Family: m_familyBuffed = true; return;
    case BuffKind::Plain: m_plainBuffed = true; return;
    }
}

void QOR_FunctionWorldBoss::recvRewards(QOR_MsgBuffer& buffer)
{
    // Each message brings the whole set, so the old one goes first. The result is flat: one
    // reward, the list, then two more. A list of 5 gives 8 entries, with the list at indices 1 to
    // 5 and the last two at 6 and 7.
    m_rewards.clear();
    m_rewards.push_back(buffer.next<RefPtr<QOR_MailReward>>());
    std::ranges::copy(buffer.readList<QOR_MailReward>(), std::back_inserter(m_rewards));
    m_rewards.push_back(buffer.next<RefPtr<QOR_MailReward>>());
    m_rewards.push_back(buffer.next<RefPtr<QOR_MailReward>>());
}

void QOR_FunctionWorldBoss::recvCurrentInfo(QOR_MsgBuffer& buffer)
{
    buffer.readFields(m_bossMaxHp);
    m_damageList = buffer.readList<QOR_PlayerBattleInfo>();
    // Ranks don't travel with the entries; the order received is the ranking, so index 0 becomes
    // rank 1.
    for (std::size_t index = 0; index < m_damageList.size(); ++index)
        m_damageList[index]->setRank(u8(index + 1));
}

void QOR_FunctionWorldBoss::recvBuffNumber(const BuffNumberReply& reply)
{
    switch (reply.kind) {
    case BuffKind::Self: m_selfNumber = reply.number; return;
    case BuffKind::Family: m_familyNumber = reply.number; return;
    case BuffKind::Plain: m_plainNumber = reply.number; return;
    }
}

void QOR_FunctionWorldBoss::recvFunctionState(QOR_MsgBuffer& buffer)
{
    // The message serves several features, and the second byte is read only when the first names
    // the boss. Just the value 1 means open; 0 or 2 closes it.
    if (buffer.next<u8>() == kBossFunction)
        setIsOpen(buffer.next<u8>() == 1);
}
