/*
 * Keeps the player's progress on the trainer road in step with the server. The send methods only
 * ask; progress changes when the replies arrive, and each handler leaves it alone unless the
 * result code reports success. A stage goes from not passed to passed by a fight, and opening its
 * box leads on to the next. Pushes from an automatic run are not handled here but by its own
 * window.
 */
#include "Game/battle/road/QOR_FunctionTrainerRoad.h"

#include "Game/battle/road/QOR_TrainerRoadLayerMain.h"
#include "Game/battle/road/QOR_TrainerRoadWorldEntrance.h"
#include "Game/core/net/Requests.h"

namespace msg = road::msg;

QOR_FunctionTrainerRoad::QOR_FunctionTrainerRoad() : QOR_Function(kType)
{
    onReply(msg::InfoReply, &QOR_FunctionTrainerRoad::onInfo);
    onReply(msg::ResetReply, &QOR_FunctionTrainerRoad::onReset);
    onReply(msg::FightReply, &QOR_FunctionTrainerRoad::onFight);
    onReply(msg::ExtraFightReply, &QOR_FunctionTrainerRoad::onExtraFight);
    onReply(msg::BoxReply, &QOR_FunctionTrainerRoad::onBox);
}

void QOR_FunctionTrainerRoad::send_road_info()
{
    sendRequest(msg::Info);
}

void QOR_FunctionTrainerRoad::send_road_reset()
{
    sendRequest(msg::Reset);
}

void QOR_FunctionTrainerRoad::send_road_box()
{
    sendRequest(msg::Box);
}

void QOR_FunctionTrainerRoad::send_road_automatic()
{
    sendRequest(msg::StartRun);
}

void QOR_FunctionTrainerRoad::send_road_fight(std::string name)
{
    m_lastFightName = std::move(name);
    sendRequest(msg::Fight);
}

void QOR_FunctionTrainerRoad::send_road_fight_ext(std::string name)
{
    m_lastFightName = std::move(name);
    sendRequest(msg::ExtraFight);
}

RefPtr<engine::Node> QOR_FunctionTrainerRoad::createMainWindow(const std::any&)
{
    // Progress is requested only if there is a window to show it.
    const auto window = makeWindow<QOR_TrainerRoadLayerMain>();
    if (window)
        send_road_info();
    return window;
}

RefPtr<engine::Node> QOR_FunctionTrainerRoad::createEntrance()
{
    send_road_info();
    return makeWindow<QOR_TrainerRoadWorldEntrance>();
}

void QOR_FunctionTrainerRoad::onInfo(QOR_MsgBuffer& buffer)
{
    // The order is that of the message: resets, stage, status, extra stage.
    buffer.readFields(m_resetTimes, m_currentId, m_status, m_extraId);
}

void QOR_FunctionTrainerRoad::onReset(QOR_MsgBuffer& reply)
{
    if (reply.next<road::ResetResult>() != road::ResetResult::Reset)
        return;
    moveTo(road::kFirstStageId);
    dropExtraStage();
    // The count is unsigned, so taking one from zero would wrap to 255.
    if (m_resetTimes > 0)
        --m_resetTimes;
}

void QOR_FunctionTrainerRoad::onFight(QOR_MsgBuffer& reply)
{
    if (reply.next<road::FightResult>() != road::FightResult::Fought)
        return;
    // A lost fight leaves the status as it was.
    if (reply.next<bool>())
        m_status = ERoadDungeonStatus::Passed;
    // Read whether the fight was won or lost, since the extra stage follows the flag in either
    // case.
    reply.readFields(m_extraId);
}

void QOR_FunctionTrainerRoad::onExtraFight(QOR_MsgBuffer& reply)
{
    // The second flag is read only after a fight that took place. A lost one keeps the extra stage
    // on offer.
    if (reply.next<road::FightResult>() == road::FightResult::Fought && reply.next<bool>())
        dropExtraStage();
}

void QOR_FunctionTrainerRoad::onBox(QOR_MsgBuffer& reply)
{
    // Opening the box of stage 4, for example, leads to stage 5, not yet passed.
    if (reply.next<road::BoxResult>() == road::BoxResult::Opened)
        moveTo(m_currentId + 1);
}

void QOR_FunctionTrainerRoad::moveTo(int stageId)
{
    // The id is narrowed to eight bits, so it must stay below 256.
    m_currentId = u8(stageId);
    m_status = ERoadDungeonStatus::NotPassed;
}

void QOR_FunctionTrainerRoad::dropExtraStage()
{
    m_extraId = 0;
    // Armed again so that the next extra stage is announced.
    m_announcesExtra = true;
}
