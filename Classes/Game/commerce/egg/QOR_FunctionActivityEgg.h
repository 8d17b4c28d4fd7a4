#pragma once

#include "Game/commerce/egg/QOR_ActivityEggData.h"
#include "Game/commerce/egg/QOR_ActivityLuckyEggData.h"
#include "Game/core/function/QOR_Function.h"

/// The golden eggs: a timed activity in which a hammer smashes one of three eggs for a prize.
class QOR_FunctionActivityEgg : public QOR_Function {
public:
    static constexpr FunctionType kType = FunctionType::ActivityEgg;

    QOR_FunctionActivityEgg();

    static void requestActivityEggList();
    static void sendGetEggReward(u8 egg);

    RefPtr<engine::Node> createMainWindow(const std::any& param) override;
    RefPtr<engine::Node> createEntrance() override;
    void onLoading() override { requestActivityEggList(); }
    /// While the activity runs, whatever the level.
    bool getIsOpened() override { return checkOpen(); }

    bool checkOpen() const;
    /// A hammer to use; before the window's first showing, also a hammer to buy.
    bool checkRewardAvailable() const;

    u32 getActivityBeganTime() const { return m_beginTime; }
    u32 getActivityEndTime() const { return m_endTime; }
    u8 getRed() const { return m_red; }
    void setRed(u8 red) { m_red = red; }
    const QOR_ActivityEggData& getEggData() const { return *m_eggs; }
    const QOR_ActivityLuckyEggData& getLuckyData() const { return *m_lucky; }

private:
    void onState(QOR_MsgBuffer& reply);
    void onLucky(QOR_MsgBuffer& push);

    u32 m_beginTime = 0;
    u32 m_endTime = 0;
    u8 m_red = 0;
    RefPtr<QOR_ActivityEggData> m_eggs = make<QOR_ActivityEggData>();
    RefPtr<QOR_ActivityLuckyEggData> m_lucky = make<QOR_ActivityLuckyEggData>();
};
