#pragma once

#include "Game/core/net/QOR_MsgDeliver.h"
#include "Game/social/QOR_ChatMsgFile.h"
#include "Game/social/chat/QOR_ChatData.h"

#include <map>

/// All that the client knows of chat for the role that is logged in: the newest messages of each channel, the
/// private history kept on the phone, the unread flags and the server's gag list. The loader makes one for each login,
/// so nothing of one role's chat reaches the next.
class QOR_ChatDataCenter : public QOR_MsgDeliver {
public:
    using HistoryFile = QOR_ChatMsgFile<QOR_ChatData>;

    QOR_ChatDataCenter();

    void onLoading() override;
    /// Forgets the lists and the flags without writing anything.
    void onDestroy() override;

    /// Null for a channel that does not exist.
    RefList<QOR_ChatData>* getChatListByType(chat::Channel channel);
    /// Appends, dropping the oldest when the list is full.
    void insertMessage(chat::Channel channel, const RefPtr<QOR_ChatData>& entry);
    void clearFamilyChatData() { m_family.clear(); }
    /// Reads an entry of a list into that channel; for a private one the player is the receiver.
    RefPtr<QOR_ChatData> addChatData(QOR_MsgBuffer& buffer, chat::Channel channel);
    /// Writes the private list as the role's history.
    void savePrivateChat2File();
    /// Forgets the private messages, on the phone too.
    void clearChatCache();

    /// Clears the flag and tells the views that show it. The flags are the logged-in role's: key 0 the world, 1 the
    /// family, else a private sender's role id.
    static void setMsgReaded(u32 key);
    /// Sets the flag, or clears it without telling anyone.
    static void setMsgUnread(u32 key, bool unread = true);
    static bool hasUnreadMsg(u32 key);
    static bool hasUnreadWorldMsg() { return hasUnreadMsg(chat::kWorldKey); }
    static bool hasUnreadFamilyMsg() { return hasUnreadMsg(chat::kFamilyKey); }
    /// Only a friend's message counts.
    static bool hasUnreadPrivateMsg();
    /// The time of the latest private message with each role, which orders the chat's partners.
    std::map<u32, u64>& lastChatTimes() { return mapLastChatTime; }

    bool checkInBlackOder(u32 roleId) const;
    void throwIntoBlackOder(u32 roleId);
    bool isCheckIsInGAG(const std::string& name) const;

    static bool sendtalk_world(chat::Channel channel, const std::string& text);
    void sendtalk_person(u32 targetId, const std::string& targetName, const std::string& text);
    static void sendtalk_recent_list(chat::Channel channel);
    static void sendtalk_person_offline();
    static void sendget_gag_list();
    void sendgag_one(const std::string& name);
    void sendungag_one(const std::string& name);

private:
    void recv_message(const QOR_ChatData& message);
    void recv_recent_list(QOR_MsgBuffer& buffer);
    void recv_gag_list(QOR_MsgBuffer& buffer);
    void recv_private_sent(const chat::PrivateReply& reply);
    void recv_offline(QOR_MsgBuffer& buffer);
    void writeHistory();

    RefList<QOR_ChatData> m_world;
    RefList<QOR_ChatData> m_family;
    RefList<QOR_ChatData> m_private;
    std::vector<std::string> m_gagged;
    std::vector<u32> m_blocked;
    std::map<u32, bool> mapNewMsg;
    std::map<u32, u64> mapLastChatTime;
    RefPtr<HistoryFile> m_history;
    std::string m_sendText;
    std::string m_targetName;
    u32 m_targetId = 0;
};
