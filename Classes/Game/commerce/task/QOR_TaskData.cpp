/*
 * Reads one task record from a message and answers questions about its rewards. The rewards come
 * as views that each hold several entries; getRewardArray flattens them, and the points and the
 * text are both drawn from that flat list.
 */
#include "Game/commerce/task/QOR_TaskData.h"

#include <ostream>

QOR_TaskData& QOR_TaskData::operator=(const QOR_TaskData& other)
{
    if (this == &other)
        return *this;
    m_id = other.m_id;
    m_name = other.m_name;
    m_description = other.m_description;
    m_status = other.m_status;
    m_count = other.m_count;
    m_total = other.m_total;
    // Copies the list of references, so both records then share the same reward views.
    m_rewards = other.m_rewards;
    m_functionType = other.m_functionType;
    return *this;
}

void QOR_TaskData::readMsgBuffer(QOR_MsgBuffer& buffer)
{
    m_rewards.clear();
    u32 functionType = 0;
    // The order is that of the message, with the rewards after the icon; moving a field here would
    // shift those read after it.
    buffer.readFields(m_id, m_name, m_description, m_status, m_count, m_total, functionType, m_icon);
    m_functionType = FunctionType(functionType);
    buffer.forEach([&] {
        const auto views = make<QOR_RewardInfo>();
        views->readMsgBufferRewardView(buffer);
        m_rewards.push_back(views);
    });
}

void QOR_TaskData::print(std::ostream& out) const
{
    out << "Id:" << m_id << " Name:" << m_name << " Icon:" << m_icon << " Status:" << int(m_status)
        << " Num:" << m_count << " All:" << m_total << " Type:" << int(m_functionType);
}

RewardList QOR_TaskData::getRewardArray() const
{
    RewardList all;
    for (const auto& info : m_rewards)
        all.insert(all.end(), info->getRewardArray().begin(), info->getRewardArray().end());
    return all;
}

u32 QOR_TaskData::getRewardPoint() const
{
    // A reward's value of 0 marks points instead of an item: an item with count 2 followed by
    // value 0 with count 15 gives 15.
    for (const auto& reward : getRewardArray()) {
        if (reward->getValue() == 0)
            return reward->getCount();
    }
    return 0;
}

std::string QOR_TaskData::getRewardString() const
{
    return listRewards(getRewardArray(),
                       [](const QOR_RewardData& reward) { return reward.getValue() != 0 ? reward.getText() : ""; });
}
