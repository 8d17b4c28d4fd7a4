/*
 * Checks the mailbox at two levels: first the mail function alone, with pages and answers made up
 * by the test, then the whole path through the entrance, the list and the detail window against
 * the sandbox's own mails. Mails arrive in pages that join the held list at its older or newer
 * end, and a claim or a delete takes a mail out once the server has confirmed it. The count of new
 * mails is kept apart from the list, so it can be larger than the number of mails held. Answers
 * that a test queues or withholds must be arranged before the tap or call that sends the request.
 */
#include "Engine/ui/TableView.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/reward/QOR_LayerIconRewardMore.h"
#include "Game/shell/home/QOR_LayerHome.h"
#include "Game/social/mail/QOR_FunctionMail.h"
#include "Game/social/mail/QOR_MailDetailLayer.h"
#include "Game/social/mail/QOR_MailLayerMain.h"
#include "Game/social/mail/QOR_NodeMailEntrance.h"
#include "Sandbox/world/Reward.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using namespace mail;

// Looked up anew at each call and not checked for null, so a Pilot must be running when it is
// used.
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
    // The partner group is written ahead of the item group, an order that the test below relies on
    // when it looks at the rewards.
    const std::vector groups{sandbox::Reward{.partners = {{9}}}.asMail(), sandbox::Reward{.items = {{7}}}.asMail()};
    std::vector<sandbox::Writer> records;
    for (const u64 uid : mails)
        records.emplace_back().put(uid, "Title", "", u32{1}, groups, u16{2});
    player.push(msg::ListReply, page, ListResult::Listed, records, newCount);
}

TEST(Mailbox, PagesJoinAtTheirEndWithoutRepeatsAndOnlyASuccessRemovesAMail)
{
    Pilot player(Start::NewPlayer);
    auto& server = player.sandbox();
    // Starting as a new player has already asked for one page. Nothing is held yet, and the eight
    // bytes after the first are all zero.
    EXPECT_THAT(server.requests(msg::List), ElementsAre(sandbox::Bytes{1, 0, 0, 0, 0, 0, 0, 0, 0}));

    // The pages give 4, 3, then 4, 3, 2 with the repeated 3 dropped, then 6, 5, 4, 3, 2 with the
    // repeated 4 dropped. The last reply is a failure, so neither its empty list nor its count of
    // 9 is taken over, and the count stays 3.
    sendPage(player, Page::Older, {4, 3}, 1);
    sendPage(player, Page::Older, {3, 2}, 2);
    sendPage(player, Page::Newer, {6, 5, 4}, 3);
    player.push(msg::ListReply, Page::Older, u8{2}, u16{0}, u16{9});
    ASSERT_THAT(uids(), ElementsAre(6, 5, 4, 3, 2));
    EXPECT_EQ(mailbox().getReadCount(), 3);

    const RewardList rewards = mailbox().getMailByUID(2)->GetRewards();
    // The client lists the rewards in the reverse of the order sent: the item with value 7 comes
    // first and the partner second.
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0]->getValue(), 7u);
    EXPECT_EQ(rewards[1]->getType(), RewardType::Partner);

    // Mail 5 is answered with a failure and stays, while mail 4 is answered with success and goes.
    // Settling inside the loop has each answer handled before the next request is sent.
    for (const auto& [uid, result] : {std::pair<u64, u8>{5, 2}, {4, 1}}) {
        server.replyNext(msg::Draw, msg::DrawReply, result);
        mailbox().send_mail_draw_reward(uid);
        player.settle();
    }
    server.replyNext(msg::Delete, msg::DeleteReply, DeleteResult::Deleted);
    mailbox().send_mail_delete(2);
    player.settle();
    EXPECT_THAT(uids(), ElementsAre(6, 5, 3));
}

} // namespace

// The sandbox's veteran has twelve mails, five to a page; every third, from the second on, has no reward.
TEST(Mailbox, TheEntranceCountsAndTheListFetchesItsNextPageAtItsEnd)
{
    Pilot player(Start::Veteran);
    auto& entrance = player.window<QOR_NodeMailEntrance>();
    EXPECT_TRUE(mailbox().getShowRedPoint());
    player.shot("mail_entrance");
    (void)entrance;

    ASSERT_TRUE(player.open(FunctionType::Mail));
    player.window<QOR_MailLayerMain>();
    player.expectText("12 new mails");
    // The first page ends in view, so the second comes at once; the list stays at its top, the newest mail first.
    EXPECT_EQ(mailbox().getMailList().size(), 10u);
    player.shot("mail_list");
    const engine::TableView& list = *player.find<engine::TableView>();
    // The smallest offset is the top of the list. Rows added by the second page must not move the
    // view away from it.
    EXPECT_EQ(list.offset().y, list.minOffset().y);
    player.expectText("Arena season reward");
    // Opened with mail held and new mail waiting, it asks for what is newer than the first.
    EXPECT_EQ(player.sandbox().requests(msg::List).at(1)[0], u8{2});

    // Scrolling to the end brings the last page, which holds the remaining 2 of the 12 mails.
    EXPECT_TRUE(player.scrollTo("Thank you"));
    EXPECT_EQ(mailbox().getMailList().size(), 12u);
    player.shot("mail_list_end");
}

TEST(Mailbox, AMailIsOpenedClaimedDeletedOrReadAndLeavesTheList)
{
    Pilot player(Start::Veteran);
    ASSERT_TRUE(player.open(FunctionType::Mail));
    player.expectText("12 new mails");
    player.scrollTo("Arena season reward");
    player.tap("onViewEmailClicked", {.row = "Arena season reward"});
    player.window<QOR_MailDetailLayer>();
    player.expectText("Enjoy the game!");
    player.expectText("Claim");
    player.shot("mail_detail");
    // Taken before the claim, because the number held depends on how many pages have been fetched
    // by then.
    const std::size_t held = mailbox().getMailList().size();
    player.tap("onComitClicked");
    player.window<QOR_LayerIconRewardMore>();
    player.expectText("Rewards claimed!");
    player.shot("mail_claimed");
    player.tap("onCommitClicked");
    EXPECT_FALSE(player.sees("Arena season reward"));
    EXPECT_EQ(mailbox().getMailList().size(), held - 1);
    // The count follows each claim, delete and read.
    player.expectText("11 new mails");

    // This mail has no reward, so the same button offers to delete it where it offered a claim
    // before.
    player.tap("onViewEmailClicked", {.row = "Welcome back"});
    player.expectText("Delete");
    player.shot("mail_letter");
    player.tap("onComitClicked");
    player.expectText("Mail deleted.");
    EXPECT_FALSE(player.sees("Welcome back"));
    EXPECT_FALSE(player.sandbox().requests(msg::Delete).empty());
    player.expectText("10 new mails");

    // Closing a mail without claiming or deleting it marks it as read and asks for the count
    // again. The mail stays in the list, and the count still falls from 10 to 9.
    const auto countsBefore = player.sandbox().requests(msg::NewCount).size();
    player.tap("onViewEmailClicked", {.row = "Maintenance gift"});
    player.tap("onCloseClick");
    EXPECT_EQ(player.sandbox().requests(msg::MarkRead).size(), 1u);
    EXPECT_EQ(player.sandbox().requests(msg::NewCount).size(), countsBefore + 1);
    player.expectText("Maintenance gift");
    player.expectText("9 new mails");

    player.sandbox().replyNext(msg::Delete, msg::DeleteReply, DeleteResult::Refused);
    player.scrollTo("Tournament results");
    player.tap("onViewEmailClicked", {.row = "Tournament results"});
    player.tap("onComitClicked");
    player.expectText("A mail with rewards cannot be deleted.");

    // A refused claim must leave the mail in the list, as the last check shows.
    player.sandbox().replyNext(msg::Draw, msg::DrawReply, DrawResult::Refused);
    player.tap("onViewEmailClicked", {.row = "Maintenance gift"});
    player.tap("onComitClicked");
    player.expectText("These rewards cannot be claimed now.");
    player.expectText("Maintenance gift");
}

TEST(Mailbox, ADrawThatIsAnsweredAfterTheMailboxWasOpenedAgainShowsNoPopup)
{
    Pilot player(Start::Veteran);
    ASSERT_TRUE(player.open(FunctionType::Mail));
    // Set before the claim, so that the answer is held back while the mailbox is closed and opened
    // again.
    player.sandbox().withholdNext(msg::DrawReply);
    player.scrollTo("Arena season reward");
    player.tap("onViewEmailClicked", {.row = "Arena season reward"});
    player.tap("onComitClicked");
    player.wait(16);
    player.tap("onCloseClicked");
    player.window<QOR_LayerHome>();
    ASSERT_TRUE(player.open(FunctionType::Mail));
    player.sandbox().sendWithheld();
    player.settle();
    EXPECT_EQ(player.find<QOR_LayerIconRewardMore>(), nullptr);
    // The late answer still counts: the claimed mail is gone from the held list, although the
    // window opened since then shows no popup for it.
    EXPECT_EQ(mailbox().getMailByUID(5012), nullptr);
}
