/*
 * Declares the holder of the friend lists, shared by the windows and the message handlers. Windows
 * read through the getters and data sources, sort the lists in place and act through the send
 * methods; the private recv methods write the results back. A send method changes no list itself,
 * so a window sees the effect of a request only after its reply. The static ones need no object,
 * while the others record ids that a reply or a later lookup needs.
 */
#pragma once

#include "Game/core/function/QOR_Function.h"
#include "Game/core/lists/QOR_TableViewDataSource.h"
#include "Game/social/friends/FriendIds.h"
#include "Game/social/friends/QOR_FriendAddData.h"
#include "Game/social/friends/QOR_FriendData.h"
#include "Game/social/friends/QOR_StrangeFriend.h"

#include <memory>

/// The friends: the list with its energy and challenges, the requests received and the players offered for adding.
/// The server decides everything; this keeps what it was last told.
class QOR_FunctionFriend : public QOR_Function {
public:
    static constexpr FunctionType kType = FunctionType::Friend;

    template <class Row>
    using Source = QOR_TableViewDataSource<RefPtr<Row>>;

    QOR_FunctionFriend();

    RefPtr<engine::Node> createMainWindow(const std::any& param) override;
    RefPtr<engine::Node> createEntrance() override;
    void onLoading() override;
    void onDestroy() override;

    u8 getLeftDrawEnergyTimes() const { return m_drawsLeft; }
    u8 getLeftChanllengeTimes() const { return m_challengesLeft; }
    u8 getAllDrawEnergyTimes() const { return m_drawsAll; }

    /// In reply order until a window sorts them.
    const RefList<QOR_FriendData>& getFriends() const { return m_friends; }
    const RefList<QOR_FriendAddData>& getRequests() const { return m_requests; }
    const RefList<QOR_StrangeFriend>& getExplored() const { return m_explored; }

    // Each source is made on the first call and shared by later callers. It belongs to this
    // object, and the reference must not be used after onDestroy.
    Source<QOR_FriendData>& getFriendDataSource();
    Source<QOR_FriendAddData>& getFriendAddDataSource();
    Source<QOR_StrangeFriend>& getFriendExploreDataSource();

    bool isFriend(u32 roleId) const;
    bool isAlreadySendAdd(u32 roleId) const;
    // Only notes the id and sends nothing; the single-player send_friend_add calls it after
    // sending.
    void addToAlreadySendRequestList(u32 roleId) { m_asked.push_back(roleId); }
    QOR_FriendData* getFriendByID(u32 roleId) const;
    bool removeFriendByID(u32 roleId);
    bool changeFriendName(u32 roleId, std::string name);
    // Narrowed to u16, so the number is right up to 65535 rows.
    u16 getFriendExploreNum() const { return u16(m_explored.size()); }
    u16 getDrawableEnergyCount() const;
    /// Whether energy waits that can be drawn now.
    bool checkDrawEnergyAvailable() const;

    // Less receives two rows by reference, not pointers, and must be a strict ordering: false for
    // equal rows. Sorting changes the list itself, so indexes taken earlier no longer fit, and
    // rows that compare equal may change places.
    template <class Less>
    void sortFriendData(Less less)
    {
        std::sort(m_friends.begin(), m_friends.end(), [&](const auto& a, const auto& b) { return less(*a, *b); });
    }
    template <class Less>
    void sortFreindAddData(Less less)
    {
        std::sort(m_requests.begin(), m_requests.end(), [&](const auto& a, const auto& b) { return less(*a, *b); });
    }

    static void send_friend_list();
    static void send_friend_chanllenge(u32 roleId, const std::string& roleName);
    static void send_friend_strangerlist();
    /// For a player met elsewhere; the asker reads the reply.
    void send_friend_add(u32 roleId);
    void send_friend_add(const std::vector<u32>& roleIds);
    static void send_friend_addlist();
    void send_friend_agree(const std::vector<u32>& roleIds);
    void send_friend_refuse(const std::vector<u32>& roleIds);
    static void send_friend_explore(const std::string& name);
    static void send_friend_remove(u32 roleId);
    static void send_friend_given_energy(const std::vector<u32>& roleIds);
    static void send_friend_draw_energy(const std::vector<u32>& roleIds);
    static void send_friend_draw_all();
    static void send_friend_given_energy_one_key();

private:
    void recv_friend_list(QOR_MsgBuffer& reply);
    void recv_friend_chanllenge(const friends::ChallengeReply& reply);
    void recv_friend_strangerlist(QOR_MsgBuffer& reply);
    void recv_friend_explore(QOR_MsgBuffer& reply) { recv_friend_strangerlist(reply); }
    void recv_friend_add(const friends::AddReply& reply);
    void recv_friend_addlist(QOR_MsgBuffer& reply);
    void recv_friend_addnew(QOR_MsgBuffer& push);
    void recv_friend_agree(const friends::AgreeReply& reply);
    /// As agreeing, for the requests refused.
    void recv_friend_refuse(const friends::AgreeReply& reply) { recv_friend_agree(reply); }
    void recv_friend_remove(const friends::RemoveReply& reply);
    void recv_friend_notify_remove(QOR_MsgBuffer& push);
    void recv_friend_notify_new(QOR_MsgBuffer& push);
    void recv_friend_given_energy(const friends::GiveReply& reply);
    void recv_friend_notify_given_energy(QOR_MsgBuffer& push);
    void recv_friend_draw_energy(const friends::DrawReply& reply);
    void recv_friend_notify_status_changed(QOR_MsgBuffer& push);
    void recv_friend_given_energy_one_key(QOR_MsgBuffer& reply);
    void recv_friend_notify_online_status_changed(QOR_MsgBuffer& push);
    void recv_friend_change_name(QOR_MsgBuffer& push);

    // Ids of the players asked to become friends, noted on sending. Duplicates can occur and do
    // not disturb the lookup.
    std::vector<u32> m_asked;
    RefList<QOR_FriendData> m_friends;
    RefList<QOR_FriendAddData> m_requests;
    RefList<QOR_StrangeFriend> m_explored;
    // Ids of the last add, agree or refuse request for several players, kept until its reply. The
    // three share it, so a new request replaces the ids of the one before.
    std::vector<u32> m_pending;
    // Set by the friend list and again by each successful draw.
    u8 m_drawsLeft = 0;
    // Set by the friend list, then counted down here after each challenge fought.
    u8 m_challengesLeft = 0;
    // Comes with the friend list only.
    u8 m_drawsAll = 0;
    std::unique_ptr<Source<QOR_FriendData>> m_friendSource;
    std::unique_ptr<Source<QOR_FriendAddData>> m_requestSource;
    std::unique_ptr<Source<QOR_StrangeFriend>> m_exploreSource;
};
