/*
 * Checks chat history from the XML file up to the data centre that fills it. HistoryFile is first
 * written and read back by itself. Messages then enter QOR_ChatDataCenter, through insertMessage
 * or as packed bytes through deliver, and come out in one capped list per channel; those that came
 * while the player was offline also go to the file. The role's name and ID come from the shared
 * QOR_RoleData instance, and the ID picks the file, so both are settled before a reply is
 * delivered.
 */
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/social/chat/QOR_ChatDataCenter.h"
#include "Tests/Support/stage/Stage.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using History = QOR_ChatDataCenter::HistoryFile;

// Builds a private message whose values are hard to store: the name holds quotes, angle brackets
// and an ampersand, which XML has to escape, and the head number 3,000,000,001 does not fit a
// signed 32-bit integer.
RefPtr<QOR_ChatData> entry(u32 sender, std::string text, u64 time)
{
    const auto made = make<QOR_ChatData>();
    made->setChannelType(u32(chat::Channel::Private));
    made->setRoleID(sender);
    made->setRoleName("Ash \"the\" <Bold> & co");
    made->setMessage(std::move(text));
    made->setTime(time);
    made->setTargetUID(7);
    made->setRoleTarget("Me");
    made->setHead(3'000'000'001);
    made->setIsMale(true);
    return made;
}

TEST(ChatHistory, IsPlainXmlThatReadsBackWholeInFoldersOfTheOwnerAlone)
{
    Stage stage;
    // Above 2,147,483,647, so the file and its folder show it as a signed number: 4,000,000,007 -
    // 4,294,967,296 = -294,967,289.
    constexpr u32 kRoleId = 4'000'000'007;
    const auto written = make<History>();
    written->init(kRoleId, 0);
    EXPECT_TRUE(written->entries().empty());
    // Seventy is more than the fifty a channel's list holds: the file itself does not cut its
    // entries.
    for (u32 i = 0; i < 70; ++i)
        written->entries().push_back(entry(kRoleId - i, "line " + std::to_string(i), 1'700'000'000'000 + i));
    ASSERT_TRUE(written->saveFile(kRoleId));

    const std::string path = History::pathOf(kRoleId, 0);
    EXPECT_EQ(path, stage.userFolder() + "MsgCache/-294967289/0.cb");
    const std::string xml = engine::files::read(path).value();
    EXPECT_TRUE(xml.starts_with(R"(<?xml version="1.0" encoding="UTF-8"?>)")) << xml.substr(0, 60);
    EXPECT_NE(xml.find(R"(<Msgs m_nRoleID="-294967289" m_nTargetID="0" name="">)"), std::string::npos);
    for (const std::string& folder : {History::cacheFolder(), History::roleFolder(kRoleId)})
        EXPECT_EQ(std::filesystem::status(folder).permissions(), std::filesystem::perms::owner_all) << folder;

    // A second object makes sure the values come from the disk and not from the one that wrote
    // them.
    const auto read = make<History>();
    read->init(kRoleId, 0);
    ASSERT_EQ(read->entries().size(), 70u);
    const QOR_ChatData& last = *read->entries().back();
    // The last entry has i = 69. Its ID is beyond the signed range too and has to come back as the
    // same unsigned number.
    EXPECT_EQ(last.getRoleID(), kRoleId - 69);
    EXPECT_EQ(last.getMessage(), "line 69");
    EXPECT_EQ(last.getRoleName(), "Ash \"the\" <Bold> & co");
    EXPECT_EQ(last.getTime(), 1'700'000'000'069u);
    EXPECT_EQ(last.getHead(), 3'000'000'001u);
    EXPECT_EQ(last.channel(), chat::Channel::Private);
    EXPECT_EQ(std::pair(last.getTargetUID(), last.getRoleTarget()), std::pair(7u, std::string("Me")));
    EXPECT_TRUE(last.getIsMale());
}

TEST(ChatHistory, AMissingOrDamagedFileReadsAsEmpty)
{
    Stage stage;
    const auto history = make<History>();
    // init returns true although there is no file, and no error is announced for it.
    EXPECT_TRUE(history->init(5, 0));
    EXPECT_TRUE(history->entries().empty());
    engine::files::makeFolder(History::roleFolder(5));
    // The text breaks off inside an attribute. Unlike the missing file, this one is reported as an
    // error, but init still returns true.
    engine::files::write(History::pathOf(5, 0), "<Msgs><Msg m_nRoleID=");
    stage.expectError("chat history");
    EXPECT_TRUE(history->init(5, 0));
    EXPECT_TRUE(history->entries().empty());
}

TEST(ChatHistory, EachChannelKeepsItsNewestFifty)
{
    Stage stage;
    QOR_ChatDataCenter centre;
    // The sender's ID is the running number, so it shows which entry was dropped: of 0 to 50,
    // number 0 goes and 1 becomes the front.
    for (u32 i = 0; i < 51; ++i) {
        centre.insertMessage(chat::Channel::World, entry(i, "w", i));
        centre.insertMessage(chat::Channel::Private, entry(i, "p", i));
    }
    for (const chat::Channel channel : {chat::Channel::World, chat::Channel::Private}) {
        const auto& list = *centre.getChatListByType(channel);
        ASSERT_EQ(list.size(), 50u);
        EXPECT_EQ(list.front()->getRoleID(), 1u);
    }
    EXPECT_TRUE(centre.getChatListByType(chat::Channel::Family)->empty());
    // A channel without a list gives null, whereas one without messages gives an empty list;
    // callers have to tell the two apart.
    EXPECT_EQ(centre.getChatListByType(chat::Channel(9)), nullptr);
}

TEST(ChatHistory, ListEntriesTakeTheirListsChannelAndWhatCameOfflineIsSavedInTimeOrder)
{
    Stage stage;
    // Set before anything is delivered, because offline messages take this name as their target.
    instance<QOR_RoleData>().setRoleName("Me");
    const u32 own = instance<QOR_RoleData>().getRoleID();
    const auto saved = make<History>();
    saved->init(own, 0);
    // The saved times run from 1000 to 1069, which lets the checks below tell by time which
    // entries survived.
    for (u32 i = 0; i < 70; ++i)
        saved->entries().push_back(entry(100 + i, "saved", 1000 + i));
    ASSERT_TRUE(saved->saveFile(own));

    // Numbers are sent with their highest byte first, so 1, 0xF4 is 256 + 244 = 500. Each text
    // follows a two-byte length, and length 0 means no text.
    const std::vector<u8> kEntry{1,                                           // channel, which the list's replaces
                                 0, 0, 0,   0,                                // no name, no text
                                 7,                                           // title
                                 0, 0, 0,   0,   0, 0, 1, 0xF4,               // at 500
                                 0, 0, 0,   42,                               // from 42
                                 3,                                           // family title
                                 0, 2, 'N', 'Y',                              // location
                                 1, 0, 0,   0,   9};                          // male, head 9
    // The text's length counts bytes: three for "Hi " and four for the emoji make 7. The time is 7
    // * 256 + 208 = 2000.
    const std::vector<u8> kLater{2,                                           // channel
                                 0, 1, 'B',                                   // name
                                 0, 7, 'H', 'i', ' ', 0xF0, 0x9F, 0x98, 0x80, // text
                                 0,                                           // title
                                 0, 0, 0,   0,   0,   0,    0x07, 0xD0,       // at 2000
                                 0, 0, 0,   43,                               // from 43
                                 0, 0, 0,   0,   0,   0,    0,    0};         // family title, location, male, head
    // An offline list opens with a two-byte count, here 2, and names no channel.
    std::vector<u8> offline{0, 2};
    for (const auto* one : {&kEntry, &kLater})
        offline.insert(offline.end(), one->begin(), one->end());

    QOR_ChatDataCenter centre;
    QOR_MsgBuffer reply(offline);
    centre.deliver(chat::msg::OfflineReply, reply);

    // The last 50 saved were kept, and the two that came pushed the two oldest of them out before the sort.
    const auto& shown = *centre.getChatListByType(chat::Channel::Private);
    ASSERT_EQ(shown.size(), 50u);
    const QOR_ChatData& first = *shown.front();
    EXPECT_EQ(first.getTime(), 500u);
    // The fifty kept from the file run from 1020 to 1069. Two more push out 1020 and 1021, and the
    // sort then puts 500 in front of 1022.
    EXPECT_EQ(shown[1]->getTime(), 1022u);
    EXPECT_EQ(shown.back()->getMessage(), "Hi 😀");
    // An empty name and an empty message are replaced by these fixed texts, spelled exactly so.
    EXPECT_EQ(std::tuple(first.getRoleName(), first.getMessage(), first.getTitle(), first.getRoleID(),
                         first.getFamilyTitle(), first.getLocation(), first.getIsMale(), first.getHead()),
              std::tuple("unknow role", "unknow message", u8{7}, u32{42}, u8{3}, "NY", true, u32{9}));
    // The entry's own byte said 1; being in the offline list makes it private and addresses it to
    // the player's own role.
    EXPECT_EQ(first.channel(), chat::Channel::Private);
    EXPECT_EQ(std::pair(first.getTargetUID(), first.getRoleTarget()), std::pair(own, std::string("Me")));
    // The unread marks are asked of the class and not of this centre, and each sender has a mark
    // of its own.
    EXPECT_TRUE(QOR_ChatDataCenter::hasUnreadMsg(42));
    EXPECT_TRUE(QOR_ChatDataCenter::hasUnreadMsg(43));

    // Written at once, in that order, each attribute in its place.
    const std::string xml = engine::files::read(History::pathOf(own, 0)).value();
    EXPECT_NE(xml.find(R"(<Msg m_nFamilyTitle="3" m_nTitle="7" m_nTime="500" m_location="NY" )"
                       R"(m_strRoleName="unknow role" m_strRoleTarget="Me" m_strMessage="unknow message" )"
                       R"(m_isMale="1" m_nHead="9" m_nChannelType="2" m_nRoleID="42" m_nTargetUID="0"/>)"),
              std::string::npos)
        << xml.substr(0, 400);
    // The file held seventy entries before and now holds the fifty that are shown.
    const auto reread = make<History>();
    reread->init(own, 0);
    ASSERT_EQ(reread->entries().size(), 50u);
    EXPECT_EQ(reread->entries().front()->getTime(), 500u);

    // A recent list gives its entries its own channel and leaves their text as it came; a push is filtered.
    std::vector<u8> recent{3, 0, 1};
    // The three bytes in front are the list's channel, 3, and a two-byte count of 1. The 2 at the
    // start of kLater is overridden.
    recent.insert(recent.end(), kLater.begin(), kLater.end());
    QOR_MsgBuffer family(recent);
    centre.deliver(chat::msg::RecentReply, family);
    const auto& families = *centre.getChatListByType(chat::Channel::Family);
    ASSERT_EQ(families.size(), 1u);
    EXPECT_EQ(families.front()->channel(), chat::Channel::Family);
    EXPECT_EQ(families.front()->getMessage(), "Hi 😀");
    // Only the offline messages were given the player as their target; this one keeps 0.
    EXPECT_EQ(families.front()->getTargetUID(), 0u);

    std::vector<u8> world = kLater;
    // A pushed message stands alone, without a count, and its own first byte decides the channel.
    world.front() = 1;
    QOR_MsgBuffer push(world);
    centre.deliver(chat::msg::Message, push);
    ASSERT_EQ(centre.getChatListByType(chat::Channel::World)->size(), 1u);
    // The emoji takes two UTF-16 code units, and each becomes an asterisk.
    EXPECT_EQ(centre.getChatListByType(chat::Channel::World)->front()->getMessage(), "Hi **");
    EXPECT_TRUE(QOR_ChatDataCenter::hasUnreadWorldMsg());
}

} // namespace
