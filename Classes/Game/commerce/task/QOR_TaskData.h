#pragma once

#include "Game/commerce/task/TaskIds.h"
#include "Game/core/function/FunctionType.h"
#include "Game/core/net/QOR_ServerData.h"
#include "Game/core/reward/QOR_RewardInfo.h"

/// One task, achievement or activity box, as the server sends it.
class QOR_TaskData : public QOR_ServerData {
public:
    QOR_TaskData() = default;
    /// Takes what the server may change and keeps the icon and the list kind.
    QOR_TaskData& operator=(const QOR_TaskData& other);

    void readMsgBuffer(QOR_MsgBuffer& buffer) override;
    void print(std::ostream& out) const override;

    task::ListKind getType() const { return m_type; }
    void setType(task::ListKind type) { m_type = type; }
    u32 getTaskID() const { return m_id; }
    const std::string& getTaskName() const { return m_name; }
    const std::string& getTaskDesc() const { return m_description; }
    const std::string& getTaskIcon() const { return m_icon; }
    task::Status getStatus() const { return m_status; }
    void setStatus(task::Status status) { m_status = status; }
    u32 getTriggerNum() const { return m_count; }
    u32 getTriggerAll() const { return m_total; }
    FunctionType getFunctionType() const { return m_functionType; }

    bool isUnfinished() const { return u8(m_status) <= u8(task::Status::InProgress); }
    /// Every reward of every view, in order.
    RewardList getRewardArray() const;
    /// The activity points that the task gives: the count of the first reward without an item.
    u32 getRewardPoint() const;
    /// The names and counts of the rewards that are items, run together.
    std::string getRewardString() const;

private:
    u32 m_id = 0;
    std::string m_name;
    std::string m_description;
    task::Status m_status{};
    u32 m_count = 0;
    u32 m_total = 0;
    FunctionType m_functionType{};
    std::string m_icon;
    RefList<QOR_RewardInfo> m_rewards;
    task::ListKind m_type{};
};

using TaskList = RefList<QOR_TaskData>;
