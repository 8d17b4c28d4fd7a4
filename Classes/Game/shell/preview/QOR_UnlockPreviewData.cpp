#include "Game/shell/preview/QOR_UnlockPreviewData.h"

#include "Game/core/role/RoleLevel.h"

bool QOR_UnlockPreviewReward::readXmlNode(const QOR_XmlNode& node)
{
    node.read("type", m_type);
    node.read("itemID", m_itemId);
    node.read("itemNum", m_itemNum);
    return true;
}

bool QOR_UnlockPreviewData::readXmlNode(const QOR_XmlNode& node)
{
    node.read("ID", m_id);
    node.read("Name", m_name);
    node.read("Icon", m_icon);
    node.read("Unlocklv", m_unLockLv);
    m_rewards = node.readNodesByName<QOR_UnlockPreviewReward>("Reward");
    return true;
}

bool QOR_UnlockPreviewData::isReached() const
{
    return roleLevel() >= m_unLockLv;
}

RewardList QOR_UnlockPreviewData::createRewards() const
{
    RewardList list;
    for (const auto& reward : m_rewards) {
        list.push_back(
            QOR_RewardData::create(RewardType(reward->getType()), u32(reward->getItemId()), u32(reward->getItemNum())));
    }
    return list;
}
