#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/social/mail/QOR_FunctionMail.h"
#include "Sandbox/world/Reward.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using namespace mail;

QOR_FunctionMail& mailbox()
{
    return *findFunction<QOR_FunctionMail>();
}

std::vector<u64> uids()
{
    std::vector<u64> result;
    for (const auto& held : mailbox().getMailList())
        result.push_back(held->getUID());
    return result;
}

/// Each mail has two groups of rewards: a partner, then an item.
void sendPage(Pilot& player, Page page, const std::vector<u64>& mails, u16 newCount)
{
    const std::vector groups{sandbox::Reward{.partners = {{9}}}.asMail(), sandbox::Reward{.items = {{7}}}.asMail()};
    std::vector<sandbox::Writer> records;
    for (const u64 uid : mails)
        records.emplace_back().put(uid, "Title", "", u32{1}, groups, u16{2});
    player.push(msg::ListReply, page, kSuccess, records, newCount);
}

TEST(Mailbox, PagesJoinAtTheirEndWithoutRepeatsAndOnlyASuccessRemovesAMail)
{
    Pilot player(Start::NewPlayer);
    auto& server = player.sandbox();
    EXPECT_THAT(server.requests(msg::List), ElementsAre(sandbox::Bytes{1, 0, 0, 0, 0, 0, 0, 0, 0}));

    sendPage(player, Page::Older, {4, 3}, 1);
    sendPage(player, Page::Older, {3, 2}, 2);
    sendPage(player, Page::Newer, {6, 5, 4}, 3);
    player.push(msg::ListReply, Page::Older, u8{2}, u16{0}, u16{9});
    ASSERT_THAT(uids(), ElementsAre(6, 5, 4, 3, 2));
    EXPECT_EQ(mailbox().getReadCount(), 3);

    const RewardList rewards = mailbox().getMailByUID(2)->GetRewards();
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0]->getValue(), 7u);
    EXPECT_EQ(rewards[1]->getType(), RewardType::Partner);

    for (const auto& [uid, result] : {std::pair<u64, u8>{5, 2}, {4, 1}}) {
        server.replyNext(msg::Draw, msg::DrawReply, result);
        mailbox().send_mail_draw_reward(uid);
        player.settle();
    }
    server.replyNext(msg::Delete, msg::DeleteReply, kSuccess);
    mailbox().send_mail_delete(2);
    player.settle();
    EXPECT_THAT(uids(), ElementsAre(6, 5, 3));
}

} // namespace
