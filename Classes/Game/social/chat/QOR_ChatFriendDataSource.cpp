/*
 * Supplies the rows of the chat partner list: two fixed channel rows, then the friends. rebuild
 * copies the friends and sortList orders them by the latest private message, using times held in
 * the data centre. A row takes its unread mark and checked state when it is created, so setting a
 * selection does not by itself alter a row already built.
 */
#include "Game/social/chat/QOR_ChatFriendDataSource.h"

#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/Lookup.h"
#include "Game/social/chat/QOR_ChatDataCenter.h"
#include "Game/social/friends/QOR_FunctionFriend.h"

#include <algorithm>

using namespace chat;

QOR_ChatFriendDataSource::QOR_ChatFriendDataSource(QOR_NodeChatFriend::FriendCallback onFriend,
                                                   QOR_NodeChatFriend::ChannelCallback onChannel)
    : m_onFriend(std::move(onFriend)), m_onChannel(std::move(onChannel))
{
    setUnitSize(QOR_NodeChatFriend::getNodeSize());
    rebuild();
    // Creating the list counts both public channels as seen. This call clears the flags without
    // sending the read event.
    QOR_ChatDataCenter::setMsgUnread(kWorldKey, false);
    QOR_ChatDataCenter::setMsgUnread(kFamilyKey, false);
}

void QOR_ChatFriendDataSource::rebuild()
{
    const QOR_FunctionFriend* friends = findFunction<QOR_FunctionFriend>();
    // Without the friend controller the list is empty and only the two channel rows remain.
    m_friends = friends ? friends->getFriends() : RefList<QOR_FriendData>{};
    sortList();
}

void QOR_ChatFriendDataSource::sortList()
{
    QOR_ChatDataCenter& chat = instance<QOR_ChatDataCenter>();
    std::map<u32, u64>& mapLastChatTime = chat.lastChatTimes();
    if (const RefList<QOR_ChatData>* messages = chat.getChatListByType(Channel::Private)) {
        for (const RefPtr<QOR_ChatData>& message : *messages) {
            // The partner is the receiver of a sent message and the sender of a received one, so
            // both ids get the time.
            for (const u32 roleId : {message->getTargetUID(), message->getRoleID()}) {
                u64& latest = mapLastChatTime[roleId];
                // A new id starts at 0. Taking the maximum keeps a time whose message has since
                // dropped out of the capped list.
                latest = std::max(latest, message->getTime());
            }
        }
    }
    const auto latest = [&mapLastChatTime](const RefPtr<QOR_FriendData>& data) {
        // Uses find so that comparing adds no entries; a friend without messages counts as 0 and
        // sorts last.
        const auto found = mapLastChatTime.find(data->getRoleID());
        return found != mapLastChatTime.end() ? found->second : 0;
    };
    std::sort(m_friends.begin(), m_friends.end(), [&](const auto& a, const auto& b) { return latest(a) > latest(b); });
}

QOR_FriendData* QOR_ChatFriendDataSource::getFriendDatabyUID(u32 roleId) const
{
    return findBy(m_friends, &QOR_FriendData::getRoleID, roleId);
}

QOR_FriendData* QOR_ChatFriendDataSource::getFriendDatabyName(const std::string& name) const
{
    return findBy(m_friends, &QOR_FriendData::getRoleName, name);
}

RefPtr<Node> QOR_ChatFriendDataSource::createUnitAt(std::size_t row)
{
    if (row < 2) {
        const Channel channel = row == 0 ? Channel::World : Channel::Family;
        const auto node = QOR_NodeChatFriend::createChannelChatNode(channel);
        if (!node)
            return make<Node>();
        node->setCallBacks(m_onFriend, m_onChannel);
        node->setUnread(QOR_ChatDataCenter::hasUnreadMsg(row == 0 ? kWorldKey : kFamilyKey));
        node->setChecked(channel == m_channel);
        return node;
    }
    // Row 5 is m_friends[3]; the row must be below cellCount().
    const RefPtr<QOR_FriendData>& data = m_friends[row - 2];
    const auto node = QOR_NodeChatFriend::create(data);
    if (!node)
        return make<Node>();
    node->setCallBacks(m_onFriend, m_onChannel);
    // Must come before the flag is read below, or the open conversation would be marked unread.
    if (m_selected == data)
        QOR_ChatDataCenter::setMsgUnread(data->getRoleID(), false);
    node->setUnread(QOR_ChatDataCenter::hasUnreadMsg(data->getRoleID()));
    node->setChecked(m_selected && m_selected == data);
    return node;
}
