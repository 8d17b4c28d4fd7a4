/*
 * Fills an activity from its detail message, and afterwards overwrites the claim counts of single
 * entries that the message created.
 */
#include "Game/commerce/activity/QOR_AcitivityData.h"

#include "Game/core/helper/Lookup.h"

void QOR_AcitivityData::readMsgBufferMoreInfo(QOR_MsgBuffer& buffer)
{
    m_hasDetail = true;
    buffer.readFields(m_type, m_description);
    m_draws.clear();
    buffer.forEach([&] {
        const auto draw = make<QOR_ActivityDraw>();
        draw->setActivityID(m_activityId);
        draw->readMsgBuffer(buffer);
        // The entry's own message part holds neither activity id nor kind, so both are copied down
        // to it; its cell picks a layout by this kind.
        draw->setType(m_type);
        m_draws.push_back(draw);
    });
    buffer.readFields(m_beginTime, m_endTime, m_typeValue, m_isForever, m_isDailyRefresh);
}

QOR_ActivityDraw* QOR_AcitivityData::queryAcitvityDraw(u16 drawId) const
{
    return findBy(m_draws, &QOR_ActivityDraw::getDrawID, drawId);
}

void QOR_AcitivityData::UpdateActivityDraw(u16 drawId, u16 already, u16 can)
{
    if (QOR_ActivityDraw* draw = queryAcitvityDraw(drawId)) {
        draw->setAlreadyDrawTimes(already);
        draw->setCanDrawTimes(can);
    }
}
