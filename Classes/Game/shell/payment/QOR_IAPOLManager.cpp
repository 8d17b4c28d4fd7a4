#include "Game/shell/payment/QOR_IAPOLManager.h"

#include "Engine/loop/Clock.h"
#include "Engine/services/Host.h"
#include "Game/core/config/QOR_XmlFile.h"
#include "Game/core/helper/Lookup.h"
#include "Game/core/net/Requests.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/core/window/QOR_ResWindow.h"
#include "Game/shell/account/QOR_UserManager.h"
#include "Game/shell/login/QOR_ServerList.h"
#include "Game/shell/payment/PaymentIds.h"

#include <algorithm>

namespace text = payment::text;

namespace {

constexpr float kPurchaseSeconds = 60;
constexpr u8 kFirstPayment = 1;
/// The stores whose receipts the game server checks itself.
constexpr int kReceiptPlatforms[] = {platform::AppStore, platform::Talvorn, platform::TalvornSG};

/// The time in microseconds, wrapped to the 32 signed bits that the stores expect, without its sign.
i64 newOrderId()
{
    const auto wrapped = u32(u64(engine::clock::nowMilliseconds()) * 1000);
    return std::abs(i64(i32(wrapped)));
}

engine::PluginParams purchaseParams(const QOR_PayTemplate& package)
{
    using std::to_string;
    const auto& role = instance<QOR_RoleData>();
    const auto& user = *QOR_UserManager::getInstance();
    const auto& servers = *QOR_ServerList::getInstance();
    const std::string unit = getMsg(text::Unit);
    return {
        {"AppName", engine::host().settings().displayName},
        {"Id", to_string(package.getID())},
        {"Amount", to_string(package.getPrice())},
        {"Bonus", to_string(package.getBonus())},
        {"Price", to_string(package.getPrice())},
        {"Unit", unit},
        {"Extreward", to_string(package.getExtreward())},
        {"GoodsName", to_string(package.getGold()) + unit},
        {"Gold", to_string(role.getGold())},
        {"GoldBonus", to_string(role.getGoldBonus())},
        {"Balance", to_string(u64(role.getGold()) + role.getGoldBonus())},
        {"VipLevel", to_string(role.getVipLevel())},
        {"Level", to_string(role.getLevel())},
        {"RoleName", role.getRoleName()},
        {"RoleID", to_string(role.getRoleID())},
        {"ServerName", servers.getSelectedServerName()},
        {"Accid", to_string(user.getAccid())},
        {"ServerKey", user.getServerKey()},
        {"TimeStamp", to_string(user.getTimeStamp())},
        {"LoginHistory", user.getLoginHistory()},
        {"ServerList", user.getServerList()},
        {"AccessToken", user.getAccessToken()},
        {"NotifyUrl", user.getNotifyUrl()},
        {"UserId", user.getUserId()},
        {"SDKParams", user.getSDKPassedParams()},
        {"ServerId", to_string(servers.getSelectedServerID())},
        {"Extra1", fmt::format("{},{}", servers.getSelectedServerID(), role.getRoleID())},
        {"Extra2", ""},
        {"OrderId", to_string(newOrderId())},
    };
}

} // namespace

void QOR_IAPOnlinePayListener::onPayResult(engine::PayResult result, const std::string& message,
                                           const engine::PluginParams& params)
{
    QOR_IAPOLManager::getInstance()->onPayResult(result, message, params);
}

QOR_IAPOLManager::QOR_IAPOLManager()
{
    reloadConfig();
}

void QOR_IAPOLManager::loadPlugins()
{
    m_plugin = engine::host().loadPaymentPlugin(QOR_UserManager::getInstance()->getIAPOnlineClsName());
    if (!m_plugin)
        return;
    m_plugin->configure({{"PLUGIN_VERSION", "0.1.0"}});
    m_plugin->setListener(&m_listener);
}

void QOR_IAPOLManager::reloadConfig()
{
    const auto file = QOR_XmlFile::create("config/shop/paylist.xml");
    m_packages = file.readNodesByName<QOR_PayTemplate>("pays|pay");
    if (const auto firstPay = file.selectFirst("pays|firstPay"))
        firstPay->read("desc", m_firstPayDesc);
}

QOR_PayTemplate* QOR_IAPOLManager::getPayTemplate(int id) const
{
    return findBy(m_packages, &QOR_PayTemplate::getID, id);
}

void QOR_IAPOLManager::doPay(int packageId)
{
    // Nothing would ever end the wait.
    if (!m_plugin)
        return QOR_ResWindow::showMessage(text::NoPaymentService);
    QOR_ResWindow::showLoading(kPurchaseSeconds);
    const QOR_PayTemplate* package = getPayTemplate(packageId);
    if (!package)
        return;
    m_lastPrice = package->getPrice();
    m_plugin->pay(purchaseParams(*package));
}

void QOR_IAPOLManager::onPayResult(engine::PayResult result, const std::string& message,
                                   const engine::PluginParams& params) const
{
    QOR_ResWindow::removeLoading();
    if (result != engine::PayResult::Succeeded || message.empty())
        return;

    // Every other channel's own server tells the game server.
    const auto& user = *QOR_UserManager::getInstance();
    if (std::ranges::count(kReceiptPlatforms, user.getPlatformId()) > 0)
        doSendAppStorePayToken(message, params, user.getPlatformId());
    else if (user.getPlatformId() == platform::Tencent)
        user.doSendQueryTencentPayAmount(m_lastPrice);
}

void QOR_IAPOLManager::doSendAppStorePayToken(const std::string& receipt, const engine::PluginParams& params,
                                              int platformId)
{
    const auto packageId = params.find("Id");
    if (packageId == params.end())
        return;
    const engine::DeviceFacts& device = engine::host().device();
    sendRequest(payment::msg::Receipt, receipt, toNumber<u32>(packageId->second), device.uniqueId, device.macAddress,
                u8(platformId));
}

void QOR_IAPOLManager::recvrole_pay_ios(Verdict verdict, const std::string& receipt, u8 flag)
{
    if (!m_plugin)
        return;
    switch (verdict) {
    case Verdict::Verified:
        // The plugins expect the byte 1 here, not the digit.
        m_plugin->confirmPurchase({{"result", "\x01"}, {"receipt", receipt}});
        return QOR_ResWindow::showMessage(flag == kFirstPayment ? text::FirstPaymentVerified : text::Verified);
    case Verdict::Invalid: return QOR_ResWindow::showMessage(text::ReceiptInvalid);
    case Verdict::AlreadyUsed: return QOR_ResWindow::showMessage(text::ReceiptUsed);
    }
}
