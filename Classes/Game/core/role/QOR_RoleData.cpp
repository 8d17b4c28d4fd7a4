#include "Game/core/role/QOR_RoleData.h"

#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/net/Requests.h"
#include "Game/core/role/RoleIds.h"
#include "Game/core/window/QOR_ResWindow.h"
#include "Game/shell/account/QOR_UserManager.h"
#include "Game/shell/payment/QOR_IAPOLManager.h"

#include <algorithm>
#include <utility>

namespace msg = role::msg;

namespace {

constexpr u8 kSuccess = 1;

enum class PushSwitch : u8 { Arena = 1, NightMute = 2 };

} // namespace

QOR_RoleData::QOR_RoleData()
{
    msgRegister(msg::InfoReply, msg::BuyTimesReply, msg::Level, msg::Exp, msg::Coin, msg::Badge, msg::Gold,
                msg::GoldBonus, msg::VipLevel, msg::Energy, msg::DiscoveryTimes, msg::ArenaTimes, msg::Title,
                msg::SettingsReply, msg::CoinPriceReply, msg::PayExtraReward, msg::PushSwitchReply, msg::Maxima,
                msg::StorePayment, msg::ReceiptPayment, msg::BestArenaRank);
    for (const MessageId id : msg::ChannelPayments)
        msgRegister(id);
}

void QOR_RoleData::onLoading()
{
    send_role_info();
    send_invite_info();
    send_role_setting();
    send_role_buy_coin_value();
}

void QOR_RoleData::send_role_info()
{
    sendRequest(msg::Info);
}

void QOR_RoleData::send_invite_info()
{
    sendRequest(msg::InviteInfo);
}

void QOR_RoleData::send_role_setting()
{
    sendRequest(msg::Settings);
}

void QOR_RoleData::send_role_buy_coin_value()
{
    sendRequest(msg::CoinPrice);
}

void QOR_RoleData::onMsgDeliver(MessageId id, QOR_MsgBuffer& buffer)
{
    switch (id) {
    case msg::InfoReply:
        readRecord(buffer);
        QOR_UserManager::getInstance()->onRoleRecord();
        break;
    case msg::BuyTimesReply: recv_role_buy_energy(buffer); break;
    case msg::Level:
        buffer.readFields(m_level);
        onRoleLevelUp();
        QOR_UserManager::getInstance()->onUpgrade();
        break;
    case msg::Exp: buffer.readFields(m_exp); break;
    case msg::Coin: buffer.readFields(m_coin); break;
    case msg::Badge: buffer.readFields(m_badge); break;
    case msg::Gold: buffer.readFields(m_gold); break;
    case msg::GoldBonus: buffer.readFields(m_goldBonus); break;
    case msg::VipLevel: buffer.readFields(m_vipLevel); break;
    case msg::Energy:
        m_preEnergy = m_energy;
        buffer.readFields(m_energy, m_nextEnergyTime);
        break;
    case msg::DiscoveryTimes:
        m_preDiscoveryTimes = m_discoveryTimes;
        buffer.readFields(m_discoveryTimes, m_nextDiscoveryTime);
        break;
    case msg::ArenaTimes: buffer.readFields(m_arenaTimes, m_nextArenaTime); break;
    case msg::Title: buffer.readFields(m_title); break;
    case msg::SettingsReply: readSettings(buffer); break;
    case msg::CoinPriceReply: buffer.readFields(m_coinPrice); break;
    case msg::PayExtraReward: buffer.readFields(m_payExtReward); break;
    case msg::PushSwitchReply: readPushSwitch(buffer); break;
    case msg::Maxima:
        m_preEnergy = m_energy;
        buffer.readFields(m_energyMax, m_discoveryTimesMax);
        break;
    case msg::BestArenaRank: buffer.readFields(m_bestPvpRank); break;
    default: readPayment(id, buffer);
    }
}

void QOR_RoleData::readRecord(QOR_MsgBuffer& record)
{
    m_preEnergy = m_energy;
    m_preDiscoveryTimes = m_discoveryTimes;

    u8 unused8 = 0;
    u16 unused16 = 0;
    u32 unused32 = 0;
    record.readFields(m_roleId, m_name, m_male, m_description, m_familyId, m_level, m_exp,                      //
                      m_coin, m_badge, m_gold, m_goldBonus, m_goldUsed, m_vipLevel, m_goldTotalPaid,            //
                      m_energy, m_energyBuyTimes, m_nextEnergyTime, m_discoveryTimes, m_nextDiscoveryTime,      //
                      m_arenaTimes, unused8, unused8, unused8, m_title, unused8, m_arenaPushOpen, m_nightMute,  //
                      m_discoveryBuyTimes, m_arenaBuyTimes, unused16, m_coinBuyTimes, unused8, m_nextArenaTime, //
                      unused32, unused16, unused16, unused32, m_head, m_payExtReward,                           //
                      unused8, unused8, unused32, unused16,                                                     //
                      m_createRoleTime, m_renameTimes, m_bestPvpRank, m_pub, m_keyNumber);
}

void QOR_RoleData::readSettings(QOR_MsgBuffer& reply)
{
    const std::vector<u8> bytes = reply.readList<u8>();
    m_settingsLength = u16(std::min(bytes.size(), m_settings.size()));
    std::copy_n(bytes.begin(), m_settingsLength, m_settings.begin());
}

void QOR_RoleData::readPushSwitch(QOR_MsgBuffer& reply)
{
    PushSwitch kind{};
    u16 value = 0;
    if (reply.next<u8>() != kSuccess || !reply.readFields(kind, value))
        return;
    if (kind == PushSwitch::Arena)
        m_arenaPushOpen = value == 1;
    else if (kind == PushSwitch::NightMute)
        m_nightMute = value == 1;
}

void QOR_RoleData::readPayment(MessageId id, QOR_MsgBuffer& push)
{
    u8 code = 0;
    std::string receipt;
    if (id == msg::StorePayment || id == msg::ReceiptPayment)
        push.readFields(code, receipt, m_goldTotalPaid);
    else if (std::ranges::count(msg::ChannelPayments, id) > 0)
        push.readFields(code, m_goldTotalPaid);

    if (id == msg::StorePayment)
        QOR_IAPOLManager::getInstance()->recvrole_pay_ios(QOR_IAPOLManager::Verdict(code), receipt, push.next<u8>());
}

void QOR_RoleData::recv_role_buy_energy(QOR_MsgBuffer& reply)
{
    role::Purchase kind{};
    u16 value = 0;
    u16 buyTimes = 0;
    if (reply.next<u8>() != kSuccess || !reply.readFields(kind, value, buyTimes))
        return;

    switch (kind) {
    case role::Purchase::Energy:
        m_preEnergy = std::exchange(m_energy, value);
        m_energyBuyTimes = buyTimes;
        QOR_ResWindow::showMessage(role::text::EnergyBought);
        break;
    case role::Purchase::DiscoveryTimes:
        m_preDiscoveryTimes = std::exchange(m_discoveryTimes, u8(value));
        m_discoveryBuyTimes = buyTimes;
        QOR_ResWindow::showMessage(role::text::TimesBought);
        break;
    case role::Purchase::ArenaTimes:
        m_arenaTimes = u8(value);
        m_arenaBuyTimes = buyTimes;
        QOR_ResWindow::showMessage(role::text::TimesBought);
        break;
    case role::Purchase::Coin: m_coinBuyTimes = buyTimes; break;
    }
}

void QOR_RoleData::onRoleLevelUp()
{
    // The price of coins depends on the level.
    send_role_buy_coin_value();
    if (QOR_FunctionManager* registry = QOR_FunctionManager::getInstanceIfAlive())
        registry->onLevelUpdate(m_level);
}
