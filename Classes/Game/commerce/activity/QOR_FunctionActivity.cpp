/*
 * Holds the client's copy of the running activities and keeps it current from the server's
 * messages. A list reply replaces all the records; details, claims and pushes then find a record
 * by its id and change it in place. Claims and pushes for an id that the list lacks are dropped.
 * The entrance learns of a new list through stored settings, and listeners through the event that
 * is sent last.
 */
#include "Game/commerce/activity/QOR_FunctionActivity.h"

#include "Engine/loop/Events.h"
#include "Engine/services/Settings.h"
#include "Game/commerce/activity/QOR_ActivityLayerMain.h"
#include "Game/commerce/activity/QOR_ActivityNodeEntrance.h"
#include "Game/core/helper/Lookup.h"

#include <algorithm>

using namespace activity;

QOR_FunctionActivity::QOR_FunctionActivity() : QOR_Function(kType)
{
    s_instance = this;
    onReply(msg::ListReply, &QOR_FunctionActivity::RecvActivityGetList);
    onReply(msg::DetailReply, &QOR_FunctionActivity::RecvActivityInfoGet);
    onReply(msg::ClaimReply, &QOR_FunctionActivity::RecvActivityDraw);
    onReply(msg::DrawUpdate, &QOR_FunctionActivity::RecvActivityUpdate);
    onReply(msg::ValueUpdate, &QOR_FunctionActivity::RecvActivityRecordUpdate);
    onReply(msg::ListChanged, &QOR_FunctionActivity::onListChanged);
}

QOR_FunctionActivity::~QOR_FunctionActivity()
{
    // A newer instance may have taken the pointer over already, and must not be cleared by the old
    // one's end.
    if (s_instance == this)
        s_instance = nullptr;
}

bool QOR_FunctionActivity::SendActivityGetList()
{
    // The exchange sets the mark and returns its former value, so a second call before the list
    // arrives gets true here and sends nothing. Reading a list, from whatever message, lifts the
    // mark.
    if (std::exchange(m_listRequested, true))
        return false;
    sendRequest(msg::List);
    return true;
}

void QOR_FunctionActivity::SendActivityInfoGet(u16 activityId)
{
    sendRequest(msg::Detail, activityId);
}

void QOR_FunctionActivity::SendActivityDraw(u16 activityId, u16 drawId)
{
    sendRequest(msg::Claim, activityId, drawId);
}

RefPtr<engine::Node> QOR_FunctionActivity::createMainWindow(const std::any&)
{
    return makeWindow<QOR_ActivityLayerMain>();
}

RefPtr<engine::Node> QOR_FunctionActivity::createEntrance()
{
    return makeWindow<QOR_ActivityNodeEntrance>();
}

void QOR_FunctionActivity::onListChanged()
{
    // Only notes that the list is out of date; no request is sent from here. Reading the next list
    // resets the note.
    engine::settings::setBool(kRefreshKey, true);
}

void QOR_FunctionActivity::RecvActivityGetList(QOR_MsgBuffer& buffer)
{
    m_listRequested = false;
    // The old records lose the list's references here, so a plain pointer from an earlier query
    // must not be kept across a new list.
    m_activities.clear();
    buffer.forEach([&] {
        const auto record = make<QOR_AcitivityData>();
        record->readMsgBuffer(buffer);
        // The record is read in full before this check, so a duplicate still moves the buffer on
        // to the next entry. Of two with the same id the first stays.
        if (!queryActivityByID(record->getActivityID()))
            m_activities.push_back(record);
    });
    engine::settings::setBool(kRefreshKey, false);
    engine::settings::setBool(kRedKey, true);
    // The panel that holds the entrance shows it too.
    setShowRedPoint(true);
    // The entrance reads this on a tap to choose between its message and the window. It is stored
    // before the event, so listeners find the settings and the records already up to date.
    engine::settings::setBool(kNoneKey, m_activities.empty());
    engine::events::dispatch(kListEvent);
}

void QOR_FunctionActivity::RecvActivityInfoGet(QOR_MsgBuffer& buffer)
{
    const auto id = buffer.next<u16>();
    // A detail of an activity that the list lacks is still read, so that what follows it is read aright.
    RefPtr<QOR_AcitivityData> record(queryActivityByID(id));
    if (!record)
        record = make<QOR_AcitivityData>();
    record->readMsgBufferMoreInfo(buffer);
}

void QOR_FunctionActivity::RecvActivityDraw(const ClaimReply& reply)
{
    // A refused claim leaves the counts as they were.
    if (reply.result != ClaimResult::Claimed)
        return;
    if (QOR_AcitivityData* record = queryActivityByID(reply.activityId))
        record->UpdateActivityDraw(reply.drawId, reply.alreadyDrawTimes, reply.canDrawTimes);
}

void QOR_FunctionActivity::RecvActivityUpdate(QOR_MsgBuffer& push)
{
    u16 activityId = 0;
    u16 drawId = 0;
    u16 can = 0;
    push.readFields(activityId, drawId, can);
    if (QOR_AcitivityData* record = queryActivityByID(activityId)) {
        if (QOR_ActivityDraw* draw = record->queryAcitvityDraw(drawId))
            draw->setCanDrawTimes(can);
    }
}

void QOR_FunctionActivity::RecvActivityRecordUpdate(QOR_MsgBuffer& push)
{
    u16 activityId = 0;
    u32 value = 0;
    push.readFields(activityId, value);
    if (QOR_AcitivityData* record = queryActivityByID(activityId))
        record->setTypeValue(value);
}

QOR_AcitivityData* QOR_FunctionActivity::queryActivityByID(u16 activityId) const
{
    return findBy(m_activities, &QOR_AcitivityData::getActivityID, activityId);
}

void QOR_FunctionActivity::RemoveActivityData(u16 activityId)
{
    const auto found = std::ranges::find(m_activities, activityId, &QOR_AcitivityData::getActivityID);
    if (found != m_activities.end())
        m_activities.erase(found);
}
