/*
 * Keeps the chat state of one login and moves it between the server, memory and the history file.
 * The send methods issue requests; the recv handlers turn what arrives into entries and pass them
 * through insertMessage, which holds each list to its cap. New private messages are followed by
 * writeHistory, which does nothing until recv_offline has opened the history. The static flag
 * methods reach the shared mapNewMsg through the singleton instance.
 */
#include "Game/social/chat/QOR_ChatDataCenter.h"

#include "Engine/loop/Events.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/social/friends/QOR_FunctionFriend.h"

#include <algorithm>

using namespace chat;

namespace {

bool isOwn(const QOR_ChatData& entry)
{
    return entry.getRoleID() == instance<QOR_RoleData>().getRoleID();
}

} // namespace

QOR_ChatDataCenter::QOR_ChatDataCenter()
{
    using Self = QOR_ChatDataCenter;
    onReply(msg::Message, &Self::recv_message);
    onReply(msg::GagListReply, &Self::recv_gag_list);
    onReply(msg::RecentReply, &Self::recv_recent_list);
    onReply(msg::TalkPrivateReply, &Self::recv_private_sent);
    onReply(msg::OfflineReply, &Self::recv_offline);
}

void QOR_ChatDataCenter::onLoading()
{
    sendget_gag_list();
    sendtalk_recent_list(Channel::World);
    sendtalk_recent_list(Channel::Family);
    // Private messages have a request of their own, because its reply also brings in the saved
    // history.
    sendtalk_person_offline();
}

void QOR_ChatDataCenter::onDestroy()
{
    m_world.clear();
    m_family.clear();
    m_private.clear();
    // Without a history writeHistory does nothing, so the emptied private list cannot overwrite
    // the saved one.
    m_history = nullptr;
    mapNewMsg.clear();
    mapLastChatTime.clear();
}

RefList<QOR_ChatData>* QOR_ChatDataCenter::getChatListByType(Channel channel)
{
    switch (channel) {
    case Channel::World: return &m_world;
    case Channel::Private: return &m_private;
    case Channel::Family: return &m_family;
    }
    // Reached when a byte from the server was cast to a channel that has no name.
    return nullptr;
}

void QOR_ChatDataCenter::insertMessage(Channel channel, const RefPtr<QOR_ChatData>& entry)
{
    RefList<QOR_ChatData>* list = getChatListByType(channel);
    if (!list || !entry)
        return;
    // A list that holds 50 loses its first entry before the new one goes in, so it stays at 50.
    if (list->size() >= kListCap)
        list->erase(list->begin());
    list->push_back(entry);
}

void QOR_ChatDataCenter::writeHistory()
{
    // Before recv_offline has run, the private list lacks the saved messages, and writing it would
    // lose them.
    if (!m_history)
        return;
    m_history->entries() = m_private;
    m_history->saveFile(instance<QOR_RoleData>().getRoleID());
}

void QOR_ChatDataCenter::savePrivateChat2File()
{
    writeHistory();
}

void QOR_ChatDataCenter::clearChatCache()
{
    m_private.clear();
    writeHistory();
}

void QOR_ChatDataCenter::setMsgReaded(u32 key)
{
    instance<QOR_ChatDataCenter>().mapNewMsg[key] = false;
    // Comes after the flag is cleared, so a listener that asks hasUnreadMsg gets the new state.
    engine::events::dispatch(kReadEvent);
}

void QOR_ChatDataCenter::setMsgUnread(u32 key, bool unread)
{
    instance<QOR_ChatDataCenter>().mapNewMsg[key] = unread;
}

bool QOR_ChatDataCenter::hasUnreadMsg(u32 key)
{
    // An unknown key reads as false, and the lookup adds it to the map.
    return instance<QOR_ChatDataCenter>().mapNewMsg[key];
}

bool QOR_ChatDataCenter::hasUnreadPrivateMsg()
{
    const QOR_FunctionFriend* friends = findFunction<QOR_FunctionFriend>();
    return friends && std::ranges::any_of(instance<QOR_ChatDataCenter>().mapNewMsg, [friends](const auto& flag) {
               // With flags set for 0, 1 and 77, only 77 can count, and only if that role is a
               // friend.
               return flag.second && flag.first != kWorldKey && flag.first != kFamilyKey &&
                      friends->isFriend(flag.first);
           });
}

bool QOR_ChatDataCenter::checkInBlackOder(u32 roleId) const
{
    return std::ranges::find(m_blocked, roleId) != m_blocked.end();
}

void QOR_ChatDataCenter::throwIntoBlackOder(u32 roleId)
{
    if (!checkInBlackOder(roleId))
        m_blocked.push_back(roleId);
}

bool QOR_ChatDataCenter::isCheckIsInGAG(const std::string& name) const
{
    return std::ranges::find(m_gagged, name) != m_gagged.end();
}

bool QOR_ChatDataCenter::sendtalk_world(Channel channel, const std::string& text)
{
    sendRequest(msg::Talk, channel, text);
    return true;
}

void QOR_ChatDataCenter::sendtalk_person(u32 targetId, const std::string& targetName, const std::string& text)
{
    // The reply carries nothing but a result, so the receiver and the text are kept here for
    // recv_private_sent to build the player's copy. They describe the latest send only.
    m_targetId = targetId;
    m_targetName = targetName;
    m_sendText = text;
    sendRequest(msg::TalkPrivate, targetId, text);
}

void QOR_ChatDataCenter::sendtalk_recent_list(Channel channel)
{
    sendRequest(msg::Recent, channel);
}

void QOR_ChatDataCenter::sendtalk_person_offline()
{
    sendRequest(msg::Offline);
}

void QOR_ChatDataCenter::sendget_gag_list()
{
    sendRequest(msg::GagList);
}

void QOR_ChatDataCenter::sendgag_one(const std::string& name)
{
    sendRequest(msg::Gag, name);
    // The local list changes at once, without waiting for an answer. The check avoids a second
    // copy of the name, as sendungag_one removes just one.
    if (!isCheckIsInGAG(name))
        m_gagged.push_back(name);
}

void QOR_ChatDataCenter::sendungag_one(const std::string& name)
{
    sendRequest(msg::Ungag, name);
    if (const auto found = std::ranges::find(m_gagged, name); found != m_gagged.end())
        m_gagged.erase(found);
}

void QOR_ChatDataCenter::recv_message(const QOR_ChatData& message)
{
    // The handler's record is its own; the lists keep a copy.
    const auto entry = make<QOR_ChatData>(message);
    switch (entry->channel()) {
    case Channel::Private:
        insertMessage(Channel::Private, entry);
        writeHistory();
        // Private flags are kept under the sender's id, which is also how the partner list looks
        // them up.
        setMsgUnread(entry->getRoleID());
        break;
    case Channel::World:
    case Channel::Family:
        // A blocked sender's message is dropped before it reaches the list, so it raises no flag
        // either.
        if (checkInBlackOder(entry->getRoleID()))
            break;
        insertMessage(entry->channel(), entry);
        // The player's own public message is listed but does not count as unread.
        if (!isOwn(*entry))
            setMsgUnread(entry->channel() == Channel::World ? kWorldKey : kFamilyKey);
        break;
    default: break;
    }
}

RefPtr<QOR_ChatData> QOR_ChatDataCenter::addChatData(QOR_MsgBuffer& buffer, Channel channel)
{
    const auto entry = make<QOR_ChatData>();
    entry->readListEntry(buffer, channel);
    insertMessage(channel, entry);
    // Returned so that recv_offline can flag the sender.
    return entry;
}

void QOR_ChatDataCenter::recv_recent_list(QOR_MsgBuffer& buffer)
{
    const auto channel = buffer.next<Channel>();
    // The channel is read once for the whole list. Entries of an unknown channel are still read,
    // which moves the buffer on, but insertMessage ignores them.
    buffer.forEach([&] { addChatData(buffer, channel); });
}

void QOR_ChatDataCenter::recv_gag_list(QOR_MsgBuffer& buffer)
{
    for (std::string& name : buffer.readList<std::string>()) {
        if (!name.empty())
            m_gagged.push_back(std::move(name));
    }
}

void QOR_ChatDataCenter::recv_private_sent(const PrivateReply& reply)
{
    if (reply.result != PrivateResult::Sent)
        return;
    const QOR_RoleData& own = instance<QOR_RoleData>();
    const auto echo = make<QOR_ChatData>();
    echo->setChannelType(u32(Channel::Private));
    echo->setRoleName(own.getRoleName());
    echo->setMessage(m_sendText);
    echo->setTitle(own.getTitle());
    // Server time puts the copy on the same clock as received messages, which matters because
    // recv_offline sorts by time.
    echo->setTime(serverTime());
    echo->setRoleID(own.getRoleID());
    echo->setIsMale(own.getIsMale());
    echo->setHead(own.getHead());
    echo->setTargetUID(m_targetId);
    echo->setRoleTarget(m_targetName);
    insertMessage(Channel::Private, echo);
    writeHistory();
}

void QOR_ChatDataCenter::recv_offline(QOR_MsgBuffer& buffer)
{
    m_history = make<HistoryFile>();
    m_history->init(instance<QOR_RoleData>().getRoleID(), 0);
    // Saved messages go in before the new arrivals, so the cap drops old ones first: starting
    // empty, 45 saved and 10 new make 55, and the first 5 saved ones go.
    for (const RefPtr<QOR_ChatData>& saved : m_history->entries())
        insertMessage(Channel::Private, saved);

    bool arrived = false;
    buffer.forEach([&] {
        setMsgUnread(addChatData(buffer, Channel::Private)->getRoleID());
        arrived = true;
    });
    // A message pushed before this reply stands ahead of the saved ones. Sorting restores the
    // order that insertMessage relies on when it drops the front as the oldest.
    std::ranges::sort(m_private, {}, &QOR_ChatData::getTime);
    // Written now, or what came while the player was away would live only until the next login.
    if (arrived)
        writeHistory();
}
