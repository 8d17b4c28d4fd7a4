#pragma once

#include "Game/core/net/QOR_MsgBuffer.h"
#include "Game/social/chat/ChatIds.h"
#include "Game/social/chat/QOR_SaveMsgData.h"

/// One chat message.
class QOR_ChatData : public QOR_SaveMsgData {
public:
    bool readXmlNode(const QOR_XmlNode& node) override;
    void saveEmail(tinyxml2::XMLPrinter& printer) const override;

    /// A pushed message, with its own channel. Its text passes the word filter.
    void readMsgBuffer(QOR_MsgBuffer& buffer);
    /// An entry of a list, which takes the list's channel and is not filtered. For a private entry the player is
    /// the receiver.
    void readListEntry(QOR_MsgBuffer& buffer, chat::Channel channel);

    const std::string& getRoleName() const { return m_roleName; }
    void setRoleName(std::string name) { m_roleName = std::move(name); }
    const std::string& getMessage() const { return m_message; }
    void setMessage(std::string message) { m_message = std::move(message); }
    u8 getFamilyTitle() const { return m_familyTitle; }
    void setFamilyTitle(u8 title) { m_familyTitle = title; }
    u8 getTitle() const { return m_title; }
    void setTitle(u8 title) { m_title = title; }
    u64 getTime() const { return m_time; }
    void setTime(u64 time) { m_time = time; }
    u32 getRoleID() const { return m_roleId; }
    void setRoleID(u32 id) { m_roleId = id; }
    const std::string& getLocation() const { return m_location; }
    void setLocation(std::string location) { m_location = std::move(location); }
    bool getIsMale() const { return m_isMale != 0; }
    void setIsMale(bool male) { m_isMale = male ? 1 : 0; }
    u32 getHead() const { return m_head; }
    void setHead(u32 head) { m_head = head; }
    u32 getChannelType() const { return m_channelType; }
    void setChannelType(u32 channel) { m_channelType = channel; }
    chat::Channel channel() const { return chat::Channel(m_channelType); }
    u32 getTargetUID() const { return m_targetUid; }
    void setTargetUID(u32 id) { m_targetUid = id; }
    const std::string& getRoleTarget() const { return m_roleTarget; }
    void setRoleTarget(std::string name) { m_roleTarget = std::move(name); }

private:
    /// The fields after the channel byte.
    void readFields(QOR_MsgBuffer& buffer);

    std::string m_roleName;
    std::string m_message;
    u8 m_familyTitle = 0;
    u8 m_title = 0;
    u64 m_time = 0;
    u32 m_roleId = 0;
    std::string m_location;
    u8 m_isMale = 0;
    u32 m_head = 0;
    u32 m_channelType = u32(chat::Channel::World);
    u32 m_targetUid = 0;
    std::string m_roleTarget;
};
