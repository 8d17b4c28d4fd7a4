#pragma once

#include "Game/core/function/QOR_Function.h"

/// The race to the highest level that runs for a while after the server opened. It is open while time remains.
class QOR_FunctionLevelRush : public QOR_Function {
public:
    static constexpr FunctionType kType = FunctionType::LevelRush;

    QOR_FunctionLevelRush();

    RefPtr<engine::Node> createMainWindow(const std::any& param) override;
    RefPtr<engine::Node> createEntrance() override;
    void onLoading() override { SendLevelRushInfo(); }
    bool getIsOpened() override { return getTimeRemain() != 0; }

    u32 getServerOpenDate() const { return m_serverOpenDate; }
    void setServerOpenDate(u32 date) { m_serverOpenDate = date; }
    /// 0 once the end has passed.
    u32 getTimeRemain() const;

    static void SendLevelRushInfo();

private:
    void onInfo(QOR_MsgBuffer& reply);

    u32 m_serverOpenDate = 0;
    u32 m_secondsLeft = 0;
    u32 m_endTime = 0;
};
