#include "Game/battle/road/QOR_FunctionTrainerRoad.h"

#include "Game/battle/road/QOR_TrainerRoadLayerMain.h"
#include "Game/battle/road/QOR_TrainerRoadWorldEntrance.h"
#include "Game/core/net/Requests.h"

namespace msg = road::msg;

QOR_FunctionTrainerRoad::QOR_FunctionTrainerRoad() : QOR_Function(kType)
{
    msgRegister(msg::InfoReply, msg::ResetReply, msg::FightReply, msg::ExtraFightReply, msg::BoxReply);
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

void QOR_FunctionTrainerRoad::onMsgDeliver(MessageId id, QOR_MsgBuffer& buffer)
{
    if (id == msg::InfoReply)
        buffer.readFields(m_resetTimes, m_currentId, m_status, m_extraId);
    else if (buffer.next<u8>() == road::kSuccess)
        onSuccess(id, buffer);
}

void QOR_FunctionTrainerRoad::onSuccess(MessageId id, QOR_MsgBuffer& reply)
{
    switch (id) {
    case msg::ResetReply:
        moveTo(road::kFirstStageId);
        dropExtraStage();
        if (m_resetTimes > 0)
            --m_resetTimes;
        break;
    case msg::FightReply:
        if (reply.next<bool>())
            m_status = ERoadDungeonStatus::Passed;
        reply.readFields(m_extraId);
        break;
    case msg::ExtraFightReply:
        if (reply.next<bool>())
            dropExtraStage();
        break;
    case msg::BoxReply: moveTo(m_currentId + 1); break;
    }
}

void QOR_FunctionTrainerRoad::moveTo(int stageId)
{
    m_currentId = u8(stageId);
    m_status = ERoadDungeonStatus::NotPassed;
}

void QOR_FunctionTrainerRoad::dropExtraStage()
{
    m_extraId = 0;
    m_announcesExtra = true;
}
