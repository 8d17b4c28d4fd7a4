/*
 * Turns the server's friend messages into the lists and counters the friend windows read. The send
 * methods post a request, and the constructor ties each reply or push to a recv method, which
 * alters m_friends, m_requests or m_explored. Some replies do not say whom they answer, so the ids
 * are kept from the request: m_pending for adding, agreeing and refusing, s_challengedId for a
 * challenge. Rows are looked up by role id, and messages about a player who is not in the list
 * change no row. onLoading asks for the first data and onDestroy drops the lists with their
 * sources.
 */
#include "Game/social/friends/QOR_FunctionFriend.h"

#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/helper/Lookup.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/social/friends/QOR_FriendLayerMain.h"
#include "Game/social/friends/QOR_FriendNodeEntrance.h"

#include <algorithm>

using namespace friends;

namespace {

/// The friend last challenged, for the reply.
u32 s_challengedId = 0;

// Creates the source on the first call only. Later calls leave the existing one as it is, so the
// rows argument matters just once until onDestroy resets the source.
template <class Row>
void giveRows(std::unique_ptr<QOR_FunctionFriend::Source<Row>>& source, const RefList<Row>& rows)
{
    if (!source)
        source = std::make_unique<QOR_FunctionFriend::Source<Row>>(rows);
}

} // namespace

QOR_FunctionFriend::QOR_FunctionFriend() : QOR_Function(kType)
{
    using Self = QOR_FunctionFriend;
    // Handlers come in two forms: some take a reply struct, the others read the QOR_MsgBuffer
    // themselves and must take the fields in the order the server wrote them.
    onReply(msg::ListReply, &Self::recv_friend_list);
    onReply(msg::RequestsReply, &Self::recv_friend_addlist);
    onReply(msg::NewRequests, &Self::recv_friend_addnew);
    onReply(msg::RemoveReply, &Self::recv_friend_remove);
    onReply(msg::Removed, &Self::recv_friend_notify_remove);
    onReply(msg::Added, &Self::recv_friend_notify_new);
    onReply(msg::GiveReply, &Self::recv_friend_given_energy);
    onReply(msg::GiveAllReply, &Self::recv_friend_given_energy_one_key);
    onReply(msg::Gift, &Self::recv_friend_notify_given_energy);
    onReply(msg::DrawReply, &Self::recv_friend_draw_energy);
    onReply(msg::GiveState, &Self::recv_friend_notify_status_changed);
    // The search result and the suggestions below it end in the same list: each replaces
    // m_explored, so the later reply wins.
    onReply(msg::ExploreReply, &Self::recv_friend_explore);
    onReply(msg::StrangersReply, &Self::recv_friend_strangerlist);
    onReply(msg::AddReply, &Self::recv_friend_add);
    onReply(msg::AgreeReply, &Self::recv_friend_agree);
    onReply(msg::RefuseReply, &Self::recv_friend_refuse);
    onReply(msg::ChallengeReply, &Self::recv_friend_chanllenge);
    onReply(msg::Online, &Self::recv_friend_notify_online_status_changed);
    onReply(msg::Renamed, &Self::recv_friend_change_name);
}

RefPtr<engine::Node> QOR_FunctionFriend::createMainWindow(const std::any&)
{
    return makeWindow<QOR_FriendLayerMain>();
}

RefPtr<engine::Node> QOR_FunctionFriend::createEntrance()
{
    return makeWindow<QOR_FriendNodeEntrance>();
}

void QOR_FunctionFriend::onLoading()
{
    send_friend_list();
    send_friend_addlist();
}

void QOR_FunctionFriend::onDestroy()
{
    m_friends.clear();
    m_requests.clear();
    m_explored.clear();
    m_pending.clear();
    // A reference handed out by the source getters ends here; the next getter call builds a new
    // source.
    m_friendSource.reset();
    m_requestSource.reset();
    m_exploreSource.reset();
}

auto QOR_FunctionFriend::getFriendDataSource() -> Source<QOR_FriendData>&
{
    giveRows(m_friendSource, m_friends);
    return *m_friendSource;
}

auto QOR_FunctionFriend::getFriendAddDataSource() -> Source<QOR_FriendAddData>&
{
    giveRows(m_requestSource, m_requests);
    return *m_requestSource;
}

auto QOR_FunctionFriend::getFriendExploreDataSource() -> Source<QOR_StrangeFriend>&
{
    giveRows(m_exploreSource, m_explored);
    return *m_exploreSource;
}

bool QOR_FunctionFriend::isFriend(u32 roleId) const
{
    return getFriendByID(roleId) != nullptr;
}

bool QOR_FunctionFriend::isAlreadySendAdd(u32 roleId) const
{
    return std::ranges::find(m_asked, roleId) != m_asked.end();
}

// Null when the player is not a friend, which callers must check. The row belongs to m_friends, so
// do not keep the pointer across a removal or a new list.
QOR_FriendData* QOR_FunctionFriend::getFriendByID(u32 roleId) const
{
    return findBy(m_friends, &QOR_FriendData::getRoleID, roleId);
}

// False when no friend has the id. The reply to a removal and a pushed notice may therefore both
// name the same friend: the second finds nothing and changes nothing.
bool QOR_FunctionFriend::removeFriendByID(u32 roleId)
{
    const auto found = std::ranges::find(m_friends, roleId, &QOR_FriendData::getRoleID);
    if (found == m_friends.end())
        return false;
    m_friends.erase(found);
    return true;
}

bool QOR_FunctionFriend::changeFriendName(u32 roleId, std::string name)
{
    QOR_FriendData* found = getFriendByID(roleId);
    // The name is moved only into a row that exists; the result tells the caller whether there was
    // one.
    if (found)
        found->setRoleName(std::move(name));
    return found != nullptr;
}

u16 QOR_FunctionFriend::getDrawableEnergyCount() const
{
    return u16(std::ranges::count(m_friends, kReady, &QOR_FriendData::getDrawEnergy));
}

// Three conditions must hold together: a gift waits, a draw is left today's counter permitting,
// and the player's energy is below its maximum. With 2 gifts, 1 draw left and energy 40 of 50 the
// answer is true; at 50 of 50 it is false.
bool QOR_FunctionFriend::checkDrawEnergyAvailable() const
{
    const QOR_RoleData& role = instance<QOR_RoleData>();
    return getDrawableEnergyCount() != 0 && m_drawsLeft != 0 && role.getEnergy() < role.getEnergyMax();
}

void QOR_FunctionFriend::send_friend_list()
{
    // The same kListed is what recv_friend_list expects as the result before it replaces the list.
    sendRequest(msg::List, kListed);
}

void QOR_FunctionFriend::send_friend_chanllenge(u32 roleId, const std::string&)
{
    // This method is static and has no object to store the id in, hence the file-level variable.
    // It holds one id, so a reply is credited to the latest challenge.
    s_challengedId = roleId;
    sendRequest(msg::Challenge, roleId);
}

void QOR_FunctionFriend::send_friend_strangerlist()
{
    sendRequest(msg::Strangers);
}

void QOR_FunctionFriend::send_friend_add(u32 roleId)
{
    // Wrapped in a vector so that the message has the same form as in the overload for several
    // players. m_pending is left alone, as this player need not be among the explored ones.
    sendRequest(msg::Add, std::vector{roleId});
    addToAlreadySendRequestList(roleId);
}

void QOR_FunctionFriend::send_friend_add(const std::vector<u32>& roleIds)
{
    sendRequest(msg::Add, roleIds);
    // The reply handler marks the explored rows from this copy. m_asked gets the ids as well, for
    // isAlreadySendAdd, without waiting for the server's answer.
    m_pending = roleIds;
    m_asked.insert(m_asked.end(), roleIds.begin(), roleIds.end());
}

void QOR_FunctionFriend::send_friend_addlist()
{
    sendRequest(msg::Requests);
}

void QOR_FunctionFriend::send_friend_agree(const std::vector<u32>& roleIds)
{
    sendRequest(msg::Agree, roleIds);
    // Remembered for recv_friend_agree, which takes these requests out once the server confirms.
    m_pending = roleIds;
}

void QOR_FunctionFriend::send_friend_refuse(const std::vector<u32>& roleIds)
{
    sendRequest(msg::Refuse, roleIds);
    m_pending = roleIds;
}

void QOR_FunctionFriend::send_friend_explore(const std::string& name)
{
    sendRequest(msg::Explore, name);
}

void QOR_FunctionFriend::send_friend_remove(u32 roleId)
{
    sendRequest(msg::Remove, kListed, roleId);
}

void QOR_FunctionFriend::send_friend_given_energy(const std::vector<u32>& roleIds)
{
    sendRequest(msg::Give, roleIds);
}

void QOR_FunctionFriend::send_friend_draw_energy(const std::vector<u32>& roleIds)
{
    sendRequest(msg::Draw, roleIds);
}

void QOR_FunctionFriend::send_friend_draw_all()
{
    sendRequest(msg::DrawAll);
}

void QOR_FunctionFriend::send_friend_given_energy_one_key()
{
    sendRequest(msg::GiveAll);
}

void QOR_FunctionFriend::recv_friend_list(QOR_MsgBuffer& reply)
{
    const auto result = reply.next<u8>();
    const auto count = reply.next<u16>();
    if (result == kListed) {
        m_friends.clear();
        // Stops at the announced count or at the end of the message, whichever comes first, so a
        // count larger than the data adds no rows beyond it.
        for (u16 left = count; left > 0 && reply.remaining() > 0; --left)
            m_friends.push_back(reply.next<RefPtr<QOR_FriendData>>());
    }
    // The counters follow the rows in the message, so they can only be read after the loop.
    reply.readFields(m_drawsLeft, m_drawsAll, m_challengesLeft);
}

void QOR_FunctionFriend::recv_friend_chanllenge(const ChallengeReply& reply)
{
    if (reply.result != ChallengeResult::Fought)
        return;
    if (QOR_FriendData* challenged = getFriendByID(s_challengedId))
        challenged->setChanllenged(true);
    // The counter is a u8: taking one from 0 would wrap to 255, so it stops at 0.
    if (m_challengesLeft > 0)
        --m_challengesLeft;
}

void QOR_FunctionFriend::recv_friend_strangerlist(QOR_MsgBuffer& reply)
{
    m_explored = reply.readList<QOR_StrangeFriend>();
}

void QOR_FunctionFriend::recv_friend_add(const AddReply& reply)
{
    // Only rows whose id was in the request are marked. With 7 and 9 asked and 5, 7 and 9
    // explored, the row of 5 keeps its status.
    if (reply.result == AddResult::Asked) {
        for (const RefPtr<QOR_StrangeFriend>& stranger : m_explored) {
            if (std::ranges::find(m_pending, stranger->getRoleID()) != m_pending.end())
                stranger->setAddStatus(kDone);
        }
    }
    // Cleared whatever the result, so that ids of a failed request are not applied to a later
    // reply.
    m_pending.clear();
}

void QOR_FunctionFriend::recv_friend_addlist(QOR_MsgBuffer& reply)
{
    m_requests = reply.readList<QOR_FriendAddData>();
}

void QOR_FunctionFriend::recv_friend_addnew(QOR_MsgBuffer& push)
{
    // Appends to the requests already held, while recv_friend_addlist replaces them all.
    for (auto& request : push.readList<QOR_FriendAddData>())
        m_requests.push_back(std::move(request));
}

// Serves refusals too, since both only take the answered requests out. No friend is added here; a
// new friend's row comes with recv_friend_notify_new. Ids without a request are skipped.
void QOR_FunctionFriend::recv_friend_agree(const AgreeReply& reply)
{
    if (reply.result == AgreeResult::Done) {
        for (const u32 roleId : m_pending) {
            if (const auto found = std::ranges::find(m_requests, roleId, &QOR_FriendAddData::getRoleID);
                found != m_requests.end())
                m_requests.erase(found);
        }
    }
    m_pending.clear();
}

void QOR_FunctionFriend::recv_friend_remove(const RemoveReply& reply)
{
    if (reply.result == RemoveResult::Removed)
        removeFriendByID(reply.roleId);
}

void QOR_FunctionFriend::recv_friend_notify_remove(QOR_MsgBuffer& push)
{
    // The flag comes first, and the id is read only when the flag says that one follows.
    if (push.next<u8>() == kPresent)
        removeFriendByID(push.next<u32>());
}

void QOR_FunctionFriend::recv_friend_notify_new(QOR_MsgBuffer& push)
{
    if (push.next<u8>() == kPresent)
        m_friends.push_back(push.next<RefPtr<QOR_FriendData>>());
}

void QOR_FunctionFriend::recv_friend_given_energy(const GiveReply& reply)
{
    if (reply.result == GiveResult::Refused)
        return;
    if (QOR_FriendData* receiver = getFriendByID(reply.roleId))
        receiver->setGivenEnergy(kDone);
}

void QOR_FunctionFriend::recv_friend_notify_given_energy(QOR_MsgBuffer& push)
{
    if (QOR_FriendData* giver = getFriendByID(push.next<u32>()))
        giver->setDrawEnergy(kReady);
}

void QOR_FunctionFriend::recv_friend_draw_energy(const DrawReply& reply)
{
    // The rows are updated for each id in the reply before the result is looked at; the result
    // only decides whether the number of draws left is taken over.
    for (const u32 roleId : reply.roleIds) {
        if (QOR_FriendData* giver = getFriendByID(roleId)) {
            giver->setDrawEnergy(kDone);
            giver->setGivenEnergy(0);
        }
    }
    if (reply.result == DrawResult::Drawn)
        m_drawsLeft = reply.drawsLeft;
}

void QOR_FunctionFriend::recv_friend_notify_status_changed(QOR_MsgBuffer& push)
{
    QOR_FriendData* changed = getFriendByID(push.next<u32>());
    // Read before the null check, so the message is consumed in full even for a player who is not
    // in the list.
    const auto state = push.next<u8>();
    if (changed)
        changed->setGivenEnergy(state);
}

void QOR_FunctionFriend::recv_friend_given_energy_one_key(QOR_MsgBuffer& reply)
{
    for (const u32 roleId : reply.readList<u32>()) {
        if (QOR_FriendData* receiver = getFriendByID(roleId))
            receiver->setGivenEnergy(kDone);
    }
}

void QOR_FunctionFriend::recv_friend_notify_online_status_changed(QOR_MsgBuffer& push)
{
    QOR_FriendData* changed = getFriendByID(push.next<u32>());
    const auto logoutTime = push.next<u32>();
    if (changed)
        changed->setLogoutTime(logoutTime);
}

void QOR_FunctionFriend::recv_friend_change_name(QOR_MsgBuffer& push)
{
    const auto roleId = push.next<u32>();
    auto name = push.next<std::string>();
    // An id of 0 renames nobody.
    if (roleId != 0)
        changeFriendName(roleId, std::move(name));
}
