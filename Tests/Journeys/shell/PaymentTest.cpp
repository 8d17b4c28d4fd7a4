#include "Engine/loop/Clock.h"
#include "Engine/services/Http.h"
#include "Game/core/dialogs/QOR_ShowLoadingWindow.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/shell/login/QOR_ServerList.h"
#include "Game/shell/payment/QOR_IAPOLManager.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gmock/gmock.h>
#include <httplib.h>

namespace {

using namespace std::string_view_literals;
using sandbox::Bytes;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr MessageId kReceipt = 10190;
constexpr MessageId kVerdict = 10191;
constexpr MessageId kAmountPaid = 10137;

PilotOptions onChannel(std::string name)
{
    return {.settings = [name](engine::LaunchSettings& settings) { settings.channel = name; }};
}

void buy(Pilot& player, int packageId)
{
    QOR_IAPOLManager::getInstance()->doPay(packageId);
    EXPECT_TRUE(player.find<QOR_ShowLoadingWindow>());
    player.settle();
}

TEST(Payment, AStoreReceiptGoesToTheGameServerAndItsVerdictBackToTheStore)
{
    Pilot player(Start::NewPlayer, onChannel("AppStore"));
    const u32 goldBefore = instance<QOR_RoleData>().getGold();
    buy(player, 2);

    const auto expected = "\0\x0flocal-receipt-1"
                          "\0\0\0\2"
                          "\0\x0cpilot-device"
                          "\0\x11"
                          "02:00:00:00:00:01"
                          "\1"sv;
    EXPECT_THAT(player.sandbox().requests(kReceipt), ElementsAre(Bytes(expected.begin(), expected.end())));
    EXPECT_THAT(player.host().paymentPlugin()->lastConfirmation(),
                ElementsAre(Pair("receipt", "local-receipt-1"), Pair("result", "\x01")));
    EXPECT_GE(instance<QOR_RoleData>().getGold(), goldBefore + 300);
    EXPECT_FALSE(player.find<QOR_ShowLoadingWindow>());
    player.expectText("your first purchase");
    player.shot("payment_verified");

    buy(player, 1);
    player.expectText("Purchase complete");
}

TEST(Payment, ARefusedOrCancelledPurchaseIsNotConfirmed)
{
    Pilot player(Start::Veteran, onChannel("Talvorn"));
    for (const auto& [verdict, text] : {std::pair{2, "could not be verified"}, {3, "already been credited"}}) {
        player.sandbox().replyNext(kReceipt, kVerdict, u8(verdict), std::string("receipt"), u32{0}, u8{0});
        buy(player, 1);
        player.expectText(text);
    }
    auto& store = *player.host().paymentPlugin();
    EXPECT_THAT(store.lastConfirmation(), IsEmpty());

    store.setResult(engine::PayResult::Cancelled);
    buy(player, 1);
    EXPECT_FALSE(player.find<QOR_ShowLoadingWindow>());
    EXPECT_EQ(player.sandbox().requests(kReceipt).size(), 2u);
}

TEST(Payment, TheStoreIsToldThePackageTheRoleAndAWrappedOrderId)
{
    Pilot player(Start::Veteran, onChannel("91"));
    const auto role = player.sandbox().role();
    const auto server = std::to_string(QOR_ServerList::getInstance()->getSelectedServerID());
    // In microseconds this second wraps to -2012059136.
    engine::clock::simulate(1718161000);
    buy(player, 3);

    const engine::PluginParams expected = {{"AppName", "Miravo"},
                                           {"Id", "3"},
                                           {"Amount", "10"},
                                           {"Price", "10"},
                                           {"Bonus", "50"},
                                           {"Extreward", "0"},
                                           {"GoodsName", "600" + getMsg(10737)},
                                           {"Balance", std::to_string(role.gold + role.goldBonus)},
                                           {"Level", "60"},
                                           {"RoleName", role.name},
                                           {"Extra1", server + "," + std::to_string(role.id)},
                                           {"OrderId", "2012059136"}};
    const auto& purchase = player.host().paymentPlugin()->lastPurchase();
    EXPECT_THAT(purchase, testing::IsSupersetOf(expected));
    EXPECT_EQ(purchase.size(), 29u);
    EXPECT_THAT(player.sandbox().requests(kReceipt), IsEmpty());
    EXPECT_THAT(player.sandbox().requests(kAmountPaid), IsEmpty());
}

TEST(Payment, OneChannelReportsOnlyThePrice)
{
    Pilot player(Start::Launch, onChannel("Tencent"));
    player.tap("onLoginClickedQQ");
    player.logIn();
    buy(player, 6);
    EXPECT_THAT(player.sandbox().requests(kAmountPaid), ElementsAre(Bytes{0, 100}));
    EXPECT_THAT(player.sandbox().requests(kReceipt), IsEmpty());
}

TEST(Payment, WithoutAnyPaymentServiceAPurchaseSaysSoAtOnce)
{
    Pilot player(Start::Veteran);
    const u32 goldBefore = instance<QOR_RoleData>().getGold();
    QOR_IAPOLManager::getInstance()->doPay(1);
    player.settle();
    EXPECT_FALSE(player.find<QOR_ShowLoadingWindow>());
    player.expectText("no payment service");
    EXPECT_EQ(instance<QOR_RoleData>().getGold(), goldBefore);
    EXPECT_THAT(player.sandbox().requests(kReceipt), IsEmpty());
}

PilotOptions withStandInPayments()
{
    return {.settings = [](engine::LaunchSettings& settings) { settings.payments = "stand-in"; }};
}

std::vector<sandbox::HttpRequest> notices(Pilot& player)
{
    std::vector<sandbox::HttpRequest> found;
    for (const auto& request : player.sandbox().httpRequests()) {
        if (request.path == "/pay_notify")
            found.push_back(request);
    }
    return found;
}

TEST(Payment, WithoutAChannelTheStandInTellsTheNotifyAddressAndTheGoldArrives)
{
    Pilot player(Start::Veteran, withStandInPayments());
    const auto role = player.sandbox().role();
    buy(player, 3);

    EXPECT_FALSE(player.find<QOR_ShowLoadingWindow>());
    EXPECT_EQ(player.sandbox().role().goldTotalPaid, role.goldTotalPaid + 600);
    EXPECT_EQ(instance<QOR_RoleData>().getGoldTotalPaid(), role.goldTotalPaid + 600);
    player.expectText("no money was taken");
    const auto sent = notices(player);
    ASSERT_EQ(sent.size(), 1u);
    const std::map<std::string, std::string> told = {
        {"Id", "3"}, {"RoleID", std::to_string(role.id)}, {"receipt", "local-receipt-1"}};
    EXPECT_THAT(sent[0].parameters, testing::IsSupersetOf(told));
    // The store's own server tells the game; the client reports nothing.
    EXPECT_THAT(player.sandbox().requests(kReceipt), IsEmpty());
    EXPECT_THAT(player.sandbox().requests(kAmountPaid), IsEmpty());
}

TEST(Payment, TheNotifyAddressTakesEachReceiptOnceAndOnlyWithTheLoginsToken)
{
    Pilot player(Start::Veteran, withStandInPayments());
    buy(player, 1);
    const auto paid = player.sandbox().role().goldTotalPaid;
    auto form = notices(player).at(0).parameters;
    const auto post = [&](const std::map<std::string, std::string>& fields) {
        std::string body;
        for (const auto& [key, value] : fields)
            body += (body.empty() ? "" : "&") + key + "=" + engine::http::urlEncode(value);
        httplib::Client web(player.sandbox().webAddress().substr(0, player.sandbox().webAddress().size() - 1));
        const auto reply = web.Post("/pay_notify", body, "application/x-www-form-urlencoded");
        return reply ? reply->status : 0;
    };
    EXPECT_EQ(post(form), 403) << "the same receipt again";
    form["receipt"] = "local-receipt-99";
    for (const auto& [key, forged] : {std::pair{"AccessToken", "forged"}, {"RoleID", "1"}, {"ServerId", "99"}}) {
        auto changed = form;
        changed[key] = forged;
        EXPECT_EQ(post(changed), 403) << key;
    }
    EXPECT_EQ(player.sandbox().role().goldTotalPaid, paid);
    EXPECT_EQ(post(form), 200);
    EXPECT_EQ(player.sandbox().role().goldTotalPaid, paid + 60);
}

TEST(Payment, AStandInThatCannotReachTheStoresServerEndsTheWait)
{
    Pilot player(Start::Veteran, withStandInPayments());
    player.sandbox().replyNextHttp("/pay_notify", 500);
    const u32 paid = player.sandbox().role().goldTotalPaid;
    buy(player, 1);
    EXPECT_FALSE(player.find<QOR_ShowLoadingWindow>());
    EXPECT_EQ(player.sandbox().role().goldTotalPaid, paid);
}

} // namespace
