#pragma once

#include "Game/commerce/fishing/FishingIds.h"
#include "Game/core/function/QOR_Function.h"

/// Fishing: casts spend the role's discovery times for coin, experience and items. From a VIP level on, casting
/// can go on by itself.
class QOR_FunctionCheckCase : public QOR_Function {
public:
    static constexpr FunctionType kType = FunctionType::CheckCase;

    QOR_FunctionCheckCase();

    static void SendExploreAutoExploreCheck();
    static void SendExplorOne();

    RefPtr<engine::Node> createMainWindow(const std::any& param) override;
    RefPtr<engine::Node> createEntrance() override;
    /// Every time is back.
    bool checkList() override;
    void onLoading() override { SendExploreAutoExploreCheck(); }

    /// The VIP level from which casting can go on by itself.
    u8 getAutoVipLimit() const { return m_autoVipLimit; }

private:
    void RecvExploreAutoExploreCheck(QOR_MsgBuffer& reply);

    u8 m_autoVipLimit = 0;
};
