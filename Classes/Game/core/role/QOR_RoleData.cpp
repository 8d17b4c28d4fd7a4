/*
 * Keeps the player's record in step with the server. The constructor ties each message to a
 * handler, onLoading asks for the first data, and later messages overwrite single fields. Handlers
 * for energy and discovery times first save the old value, so that a change can be told from the
 * pair. Messages are read field by field in the order they arrive, so the member lists in the
 * reads mirror the message layouts.
 */
#include "Game/core/role/QOR_RoleData.h"

#include "Game/core/Hooks.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/net/Requests.h"
#include "Game/core/role/RoleIds.h"
#include "Game/core/window/QOR_ResWindow.h"

#include <algorithm>
#include <utility>

namespace msg = role::msg;

namespace {

// The switch that a reply reports. readPushSwitch ignores other values.
enum class PushSwitch : u8 { Arena = 1, NightMute = 2 };

} // namespace

QOR_RoleData::QOR_RoleData()
{
    using Self = QOR_RoleData;
    // Registered during construction, so the handlers are in place before onLoading sends its
    // requests. Messages that only store values use readInto with the members to fill; the others
    // need a handler of their own for what else they do.
    onReply(msg::InfoReply, &Self::onInfoReply);
    onReply(msg::BuyTimesReply, &Self::recv_role_buy_energy);
    onReply(msg::Level, &Self::onLevel);
    onReply(msg::Exp, &Self::readInto<&Self::m_exp>);
    onReply(msg::Coin, &Self::readInto<&Self::m_coin>);
    onReply(msg::Badge, &Self::readInto<&Self::m_badge>);
    onReply(msg::Gold, &Self::readInto<&Self::m_gold>);
    onReply(msg::GoldBonus, &Self::readInto<&Self::m_goldBonus>);
    onReply(msg::VipLevel, &Self::readInto<&Self::m_vipLevel>);
    onReply(msg::Energy, &Self::onEnergy);
    onReply(msg::DiscoveryTimes, &Self::onDiscoveryTimes);
    // The members are named in message order: first the times left, then the time of the next one.
    onReply(msg::ArenaTimes, &Self::readInto<&Self::m_arenaTimes, &Self::m_nextArenaTime>);
    onReply(msg::Title, &Self::readInto<&Self::m_title>);
    onReply(msg::SettingsReply, &Self::readSettings);
    onReply(msg::CoinPriceReply, &Self::readInto<&Self::m_coinPrice>);
    onReply(msg::PayExtraReward, &Self::readInto<&Self::m_payExtReward>);
    onReply(msg::PushSwitchReply, &Self::readPushSwitch);
    onReply(msg::Maxima, &Self::onMaxima);
    onReply(msg::StorePayment, &Self::onStorePayment);
    onReply(msg::ReceiptPayment, &Self::onReceiptPayment);
    onReply(msg::BestArenaRank, &Self::readInto<&Self::m_bestPvpRank>);
    // These messages share one layout, so one handler serves them all.
    for (const MessageId id : msg::ChannelPayments)
        onReply(id, &Self::onChannelPayment);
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

void QOR_RoleData::onInfoReply(QOR_MsgBuffer& buffer)
{
    // The record is stored before the hook runs, so the hook finds the new values.
    readRecord(buffer);
    hooks::roleRecorded();
}

void QOR_RoleData::onLevel(QOR_MsgBuffer& buffer)
{
    // The level must be stored first, because onRoleLevelUp passes m_level on to the function
    // registry.
    buffer.readFields(m_level);
    onRoleLevelUp();
    hooks::roleLevelledUp();
}

void QOR_RoleData::onEnergy(QOR_MsgBuffer& buffer)
{
    // Saved before the read overwrites it: going from 20 to 25 leaves m_preEnergy at 20.
    m_preEnergy = m_energy;
    buffer.readFields(m_energy, m_nextEnergyTime);
}

void QOR_RoleData::onDiscoveryTimes(QOR_MsgBuffer& buffer)
{
    m_preDiscoveryTimes = m_discoveryTimes;
    buffer.readFields(m_discoveryTimes, m_nextDiscoveryTime);
}

void QOR_RoleData::onMaxima(QOR_MsgBuffer& buffer)
{
    // Only the limits arrive here, so afterwards previous and current energy are equal and an
    // earlier change no longer shows.
    m_preEnergy = m_energy;
    buffer.readFields(m_energyMax, m_discoveryTimesMax);
}

void QOR_RoleData::readRecord(QOR_MsgBuffer& record)
{
    // As in onEnergy and onDiscoveryTimes, the old values must be saved before the record replaces
    // them.
    m_preEnergy = m_energy;
    m_preDiscoveryTimes = m_discoveryTimes;

    // Placeholders for fields that no member keeps. One variable can stand in several places, as
    // its value is dropped, but its width must match the field.
    u8 unused8 = 0;
    u16 unused16 = 0;
    u32 unused32 = 0;
    // Order and types follow the record. Leaving out a field, or changing the width of a member,
    // would shift everything read after it.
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
    // Bytes beyond the array's size are dropped. A shorter list leaves older bytes behind its end,
    // so m_settingsLength tells how many are valid.
    m_settingsLength = u16(std::min(bytes.size(), m_settings.size()));
    std::copy_n(bytes.begin(), m_settingsLength, m_settings.begin());
}

void QOR_RoleData::readPushSwitch(QOR_MsgBuffer& reply)
{
    PushSwitch kind{};
    u16 value = 0;
    // The kind and value are read only after a successful result. A refused or short reply changes
    // neither switch.
    if (reply.next<role::SwitchResult>() != role::SwitchResult::Switched || !reply.readFields(kind, value))
        return;
    // Only the value 1 turns a switch on; any other turns it off.
    if (kind == PushSwitch::Arena)
        m_arenaPushOpen = value == 1;
    else if (kind == PushSwitch::NightMute)
        m_nightMute = value == 1;
}

void QOR_RoleData::onStorePayment(QOR_MsgBuffer& push)
{
    u8 code = 0;
    std::string receipt;
    // Stores the new total before the hook runs. The last byte of the message is read after these
    // fields, for the hook alone.
    push.readFields(code, receipt, m_goldTotalPaid);
    hooks::storePaymentJudged(code, receipt, push.next<u8>());
}

void QOR_RoleData::onReceiptPayment(QOR_MsgBuffer& push)
{
    u8 code = 0;
    std::string receipt;
    // The code and receipt are read only to reach the total behind them, which is taken whatever
    // the code says.
    push.readFields(code, receipt, m_goldTotalPaid);
}

void QOR_RoleData::onChannelPayment(QOR_MsgBuffer& push)
{
    u8 code = 0;
    push.readFields(code, m_goldTotalPaid);
}

void QOR_RoleData::recv_role_buy_energy(const role::BuyTimesReply& reply)
{
    // A refused or incomplete reply changes nothing and shows no message.
    if (reply.result != role::BuyResult::Bought || !reply.complete)
        return;

    const u16 value = reply.value;
    const u16 buyTimes = reply.buyTimes;
    switch (reply.kind) {
    case role::Purchase::Energy:
        // Stores the new energy and keeps the old in one step, as onEnergy does for a push.
        m_preEnergy = std::exchange(m_energy, value);
        m_energyBuyTimes = buyTimes;
        QOR_ResWindow::showMessage(role::text::EnergyBought);
        break;
    case role::Purchase::DiscoveryTimes:
        // The reply has one 16-bit value for every kind of purchase, while these times are kept in
        // 8 bits, hence the cast.
        m_preDiscoveryTimes = std::exchange(m_discoveryTimes, u8(value));
        m_discoveryBuyTimes = buyTimes;
        QOR_ResWindow::showMessage(role::text::TimesBought);
        break;
    case role::Purchase::ArenaTimes:
        m_arenaTimes = u8(value);
        m_arenaBuyTimes = buyTimes;
        QOR_ResWindow::showMessage(role::text::TimesBought);
        break;
    // Takes only the number of purchases; the coin balance has a message of its own.
    case role::Purchase::Coin: m_coinBuyTimes = buyTimes; break;
    }
}

void QOR_RoleData::onRoleLevelUp()
{
    // The price of coins depends on the level.
    send_role_buy_coin_value();
    // There may be no registry at this point; the level is then just kept in m_level.
    if (QOR_FunctionManager* registry = QOR_FunctionManager::getInstanceIfAlive())
        registry->onLevelUpdate(m_level);
}
