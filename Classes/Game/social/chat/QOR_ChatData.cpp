/*
 * Converts one chat message between its forms: a pushed record, an entry of a list and an XML
 * element of the saved history. The two network readers share readFields and differ in where the
 * channel comes from, in filtering and in placeholders. readXmlNode and saveEmail mirror each
 * other, so a new field must go into both under the same attribute name.
 */
#include "Game/social/chat/QOR_ChatData.h"

#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/social/filter/QOR_DirtyWordsManager.h"

#include <tinyxml2.h>

namespace {

constexpr const char* kUnknownRole = "unknow role";
constexpr const char* kUnknownMessage = "unknow message";

} // namespace

void QOR_ChatData::readFields(QOR_MsgBuffer& buffer)
{
    // This is the wire order, not the order of the members; moving one field misreads those after
    // it.
    buffer.readFields(m_roleName, m_message, m_title, m_time, m_roleId, m_familyTitle, m_location, m_isMale, m_head);
}

void QOR_ChatData::readMsgBuffer(QOR_MsgBuffer& buffer)
{
    m_channelType = buffer.next<u8>();
    readFields(buffer);
    // Done before the word filter, so that the filter works on the text as it will be kept.
    QOR_DirtyWordsManager::replaceUnrecognizeCharCode(m_message);
    instance<QOR_DirtyWordsManager>().checkAndReplaceDirtyWords(m_message);
}

void QOR_ChatData::readListEntry(QOR_MsgBuffer& buffer, chat::Channel channel)
{
    m_channelType = u32(channel);
    // The record names only the sender, so the receiver is filled in from the logged-in role.
    if (channel == chat::Channel::Private) {
        const QOR_RoleData& own = instance<QOR_RoleData>();
        m_targetUid = own.getRoleID();
        m_roleTarget = own.getRoleName();
    }
    // Each entry has a leading byte before its fields. The list's channel is used instead, but the
    // byte must still be passed or readFields would start too early.
    buffer.skip<u8>();
    readFields(buffer);
    if (m_roleName.empty())
        m_roleName = kUnknownRole;
    if (m_message.empty())
        m_message = kUnknownMessage;
}

bool QOR_ChatData::readXmlNode(const QOR_XmlNode& node)
{
    // The ids were written as signed numbers; they read back to the same bits.
    const auto id = [&node](const char* name) { return u32(node.get<i64>(name)); };
    node.read("m_nFamilyTitle", m_familyTitle);
    node.read("m_nTitle", m_title);
    m_time = u64(node.get<i64>("m_nTime"));
    node.read("m_location", m_location);
    node.read("m_strRoleName", m_roleName);
    node.read("m_strRoleTarget", m_roleTarget);
    node.read("m_strMessage", m_message);
    node.read("m_isMale", m_isMale);
    m_head = id("m_nHead");
    m_channelType = id("m_nChannelType");
    m_roleId = id("m_nRoleID");
    m_targetUid = id("m_nTargetUID");
    return true;
}

void QOR_ChatData::saveEmail(tinyxml2::XMLPrinter& printer) const
{
    printer.OpenElement("Msg");
    printer.PushAttribute("m_nFamilyTitle", int(m_familyTitle));
    printer.PushAttribute("m_nTitle", int(m_title));
    printer.PushAttribute("m_nTime", i64(m_time));
    printer.PushAttribute("m_location", m_location.c_str());
    printer.PushAttribute("m_strRoleName", m_roleName.c_str());
    printer.PushAttribute("m_strRoleTarget", m_roleTarget.c_str());
    printer.PushAttribute("m_strMessage", m_message.c_str());
    printer.PushAttribute("m_isMale", int(m_isMale));
    // An id above the signed range turns negative here: 4000000000 is written as -294967296, and
    // readXmlNode casts that back to 4000000000.
    printer.PushAttribute("m_nHead", i32(m_head));
    printer.PushAttribute("m_nChannelType", i32(m_channelType));
    printer.PushAttribute("m_nRoleID", i32(m_roleId));
    printer.PushAttribute("m_nTargetUID", i32(m_targetUid));
    printer.CloseElement();
}
