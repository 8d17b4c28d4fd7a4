/*
 * Turns several message forms into one list of rewards. The two readers of whole forms clear the
 * list first, while the others append, so repeated calls can gather many views. What a single
 * entry looks like is left to the readers of QOR_RewardData; here only the order of the parts is
 * fixed.
 */
#include "Game/core/reward/QOR_RewardInfo.h"

namespace {

void readIdNumList(QOR_MsgBuffer& buffer, RewardType type, RewardList* list)
{
    buffer.forEach([&] {
        // Read even when there is no list to fill, so that the buffer moves past the entry.
        auto entry = QOR_RewardData::readIdNum(buffer, type);
        if (list)
            list->push_back(std::move(entry));
    });
}

} // namespace

void QOR_RewardInfo::readMsgBuffer(QOR_MsgBuffer& buffer)
{
    m_rewards.clear();
    m_rewards.push_back(QOR_RewardData::createCoin(buffer.next<u32>()));
    m_rewards.push_back(QOR_RewardData::createExp(buffer.next<u32>()));
    // A field between experience and gold that the list does not use.
    buffer.skip<u32>();
    m_rewards.push_back(QOR_RewardData::createGold(buffer.next<u32>()));
    m_rewards.push_back(QOR_RewardData::createBerry(buffer.next<u32>()));
    readItemsAndPartners(buffer);
    // Runs after everything is read, so it also drops items with a count of 0. Coin 500 with all
    // else at 0 leaves one entry.
    std::erase_if(m_rewards, [](const auto& entry) { return entry->getCount() == 0; });
}

void QOR_RewardInfo::readMsgBufferReward(QOR_MsgBuffer& buffer)
{
    m_rewards.clear();
    m_rewards.push_back(QOR_RewardData::createCoin(buffer.next<u32>()));
    m_rewards.push_back(QOR_RewardData::createExp(buffer.next<u32>()));
    // A counted list that gives no rewards; each of its entries has three fields to pass over.
    buffer.forEach([&] { buffer.skip<u8, u32, u8>(); });
    buffer.skip<u32>();
    readItemsAndPartners(buffer);
    // In this form berry follows the partners, so it must be read after them.
    m_rewards.push_back(QOR_RewardData::createBerry(buffer.next<u32>()));
}

void QOR_RewardInfo::readMsgBufferRewardView(QOR_MsgBuffer& buffer)
{
    if (auto entry = QOR_RewardData::readRewardView(buffer))
        m_rewards.push_back(std::move(entry));
}

void QOR_RewardInfo::readMsgBufferRewardView2(QOR_MsgBuffer& buffer)
{
    m_rewards.push_back(QOR_RewardData::readShortView(buffer));
}

void QOR_RewardInfo::readMsgBufferMailReward(QOR_MsgBuffer& buffer)
{
    // Both parts go to the same list, items before partners.
    readMsgBufferMailReward(buffer, &m_rewards, &m_rewards);
}

void QOR_RewardInfo::readMsgBufferMailReward(QOR_MsgBuffer& buffer, RewardList* items, RewardList* partners)
{
    readIdNumList(buffer, RewardType::Item, items);
    readIdNumList(buffer, RewardType::Partner, partners);
}

void QOR_RewardInfo::readItemsAndPartners(QOR_MsgBuffer& buffer)
{
    buffer.forEach([&] { m_rewards.push_back(QOR_RewardData::readItemView(buffer)); });
    buffer.forEach([&] { m_rewards.push_back(QOR_RewardData::readPartnerView(buffer)); });
}
