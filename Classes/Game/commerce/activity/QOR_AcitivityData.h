#pragma once

#include "Game/commerce/activity/QOR_ActivityDraw.h"

/// One activity: from the list its name and icon, and once its detail has come its entries and times.
class QOR_AcitivityData : public QOR_ServerData {
public:
    /// The list's fields.
    void readMsgBuffer(QOR_MsgBuffer& buffer) override { buffer.readFields(m_activityId, m_iconRes, m_name); }
    /// The detail after its id. A second detail replaces the entries of the first.
    void readMsgBufferMoreInfo(QOR_MsgBuffer& buffer);

    u16 getActivityID() const { return m_activityId; }
    /// A frame of the activities' icon sheet.
    const std::string& getIconRes() const { return m_iconRes; }
    const std::string& getActivityName() const { return m_name; }
    activity::Kind getActivityType() const { return m_type; }
    const std::string& getActivityDesc() const { return m_description; }
    const RefList<QOR_ActivityDraw>& getDraws() const { return m_draws; }
    u32 getBeginTime() const { return m_beginTime; }
    /// 0 for an activity without an end.
    u32 getEndTime() const { return m_endTime; }
    /// The player's progress: the amount paid or consumed, or the days paid on.
    u32 getTypeValue() const { return m_typeValue; }
    void setTypeValue(u32 value) { m_typeValue = value; }
    u8 getIsForever() const { return m_isForever; }
    u8 getIsDailyRefresh() const { return m_isDailyRefresh; }
    bool getHasDetailInfo() const { return m_hasDetail; }

    /// Null when there is none.
    QOR_ActivityDraw* queryAcitvityDraw(u16 drawId) const;
    void UpdateActivityDraw(u16 drawId, u16 already, u16 can);

private:
    u16 m_activityId = 0;
    std::string m_iconRes;
    std::string m_name;
    activity::Kind m_type = activity::Kind::Description;
    std::string m_description;
    RefList<QOR_ActivityDraw> m_draws;
    u32 m_beginTime = 0;
    u32 m_endTime = 0;
    u32 m_typeValue = 0;
    u8 m_isForever = 0;
    u8 m_isDailyRefresh = 0;
    bool m_hasDetail = false;
};
