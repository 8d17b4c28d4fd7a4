#pragma once

#include "Game/core/function/QOR_Function.h"
#include "Game/items/compose/ComposeIds.h"

#include <array>

/// Composing turns five pieces of one star into a random piece of the next. The controller keeps the prices and
/// cool-downs, the lucky period, and the time from which the player may compose again.
class QOR_FunctionCompose : public QOR_Function {
public:
    static constexpr FunctionType kType = FunctionType::Compose;

    QOR_FunctionCompose();

    void onLoading() override;
    RefPtr<engine::Node> createMainWindow(const std::any& param) override;
    RefPtr<engine::Node> createEntrance() override;

    static void cs_compose_do(compose::RequestKind kind, const std::vector<u64>& uids);

    /// In coins, for sources of that star; 0 for an unknown star or kind.
    i64 getComposeCost(u8 star, compose::SourceKind kind) const;
    /// In hours; 0 for an unknown level.
    u8 getComposeCD(u8 vipLevel) const;

    bool isLuckyTime() const;
    /// When the lucky period ends, and how it is announced.
    u32 getStopTime() const { return m_luckyEndTime; }
    const std::string& getContent() const { return m_notice; }
    bool isEnableTime() const;

    /// The countdowns to the end of the lucky period and of the cool-down, in their largest unit.
    std::string getLeftTime() const;
    std::string getEnableTime() const;

private:
    void onInfo(QOR_MsgBuffer& buffer);
    void onEnableTime(QOR_MsgBuffer& buffer);

    using CostByStar = std::array<i64, 7>;

    CostByStar m_partnerCosts{};
    CostByStar m_equipmentCosts{};
    std::array<u8, 20> m_coolDownByVip{};
    u32 m_luckyEndTime = 0;
    std::string m_notice;
    u32 m_enableTime = 0;
};
