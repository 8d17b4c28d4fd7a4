#pragma once

#include "Game/battle/road/RoadIds.h"
#include "Game/core/function/QOR_Function.h"

/// The trainer road's controller: how far the player has come, and the road's requests.
class QOR_FunctionTrainerRoad : public QOR_Function {
public:
    static constexpr FunctionType kType = FunctionType::TrainerRoad;

    QOR_FunctionTrainerRoad();

    static void send_road_info();
    static void send_road_reset();
    static void send_road_box();
    static void send_road_automatic();
    /// Both keep the opponent's name for the replay; the server knows whose turn it is.
    void send_road_fight(std::string name);
    void send_road_fight_ext(std::string name);

    RefPtr<engine::Node> createMainWindow(const std::any& param) override;
    RefPtr<engine::Node> createEntrance() override;
    bool checkList() override { return m_resetTimes != 0; }
    void onLoading() override { send_road_info(); }

    /// The resets that are left.
    u8 getResetTimes() const { return m_resetTimes; }
    u8 getCurID() const { return m_currentId; }
    /// That of the current stage.
    ERoadDungeonStatus getStatus() const { return m_status; }
    /// The extra stage on offer, or 0.
    u8 getExtID() const { return m_extraId; }
    /// Whether the player has yet to be told of the extra stage.
    bool getMysteryDisplayStatus() const { return m_announcesExtra; }
    void setMysteryDisplayStatus(bool announce) { m_announcesExtra = announce; }
    const std::string& getLastFightName() const { return m_lastFightName; }

private:
    void onInfo(QOR_MsgBuffer& buffer);
    void onReset(QOR_MsgBuffer& reply);
    void onFight(QOR_MsgBuffer& reply);
    void onExtraFight(QOR_MsgBuffer& reply);
    void onBox(QOR_MsgBuffer& reply);
    void moveTo(int stageId);
    void dropExtraStage();

    u8 m_resetTimes = 0;
    u8 m_currentId = 0;
    ERoadDungeonStatus m_status = ERoadDungeonStatus::NotPassed;
    u8 m_extraId = 0;
    bool m_announcesExtra = true;
    std::string m_lastFightName;
};
