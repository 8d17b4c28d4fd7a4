#include "Game/social/chat/QOR_ChatDataCenter.h"
#include "Tests/Support/stage/Stage.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using History = QOR_ChatDataCenter::HistoryFile;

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
    constexpr u32 kRoleId = 4'000'000'007;
    const auto written = make<History>();
    written->init(kRoleId, 0);
    EXPECT_TRUE(written->entries().empty());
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

    const auto read = make<History>();
    read->init(kRoleId, 0);
    ASSERT_EQ(read->entries().size(), 70u);
    const QOR_ChatData& last = *read->entries().back();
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
    EXPECT_TRUE(history->init(5, 0));
    EXPECT_TRUE(history->entries().empty());
    engine::files::makeFolder(History::roleFolder(5));
    engine::files::write(History::pathOf(5, 0), "<Msgs><Msg m_nRoleID=");
    stage.expectError("chat history");
    EXPECT_TRUE(history->init(5, 0));
    EXPECT_TRUE(history->entries().empty());
}

TEST(ChatHistory, EachChannelKeepsItsNewestFifty)
{
    Stage stage;
    QOR_ChatDataCenter centre;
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
    EXPECT_EQ(centre.getChatListByType(chat::Channel(9)), nullptr);
}

} // namespace
