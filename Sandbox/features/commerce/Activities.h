#pragma once

#include "Sandbox/world/Player.h"
#include "Sandbox/world/Reward.h"

namespace sandbox {

/// The server's timed activities, each with its reward entries.
struct Activities {
    enum class Kind : u8 {
        Description = 0,
        Exchange = 1,
        TotalPay = 2,
        SpecificPay = 3,
        PayDays = 4,
        ExchangeMore = 5,
        TotalConsume = 6,
        Get = 7,
        ConsumeBack = 8,
    };

    struct Entry {
        u16 id = 0;
        std::string description;
        /// 65535 for no limit.
        u16 maximum = 1;
        u16 claimed = 0;
        /// Claims open now, for the kinds that count them.
        u16 open = 0;
        Reward reward;
        /// What an exchange takes.
        Reward cost;
        /// For a milestone: the amount paid or spent, or the days, that open it.
        u32 threshold = 0;
    };

    struct Activity {
        u16 id = 0;
        std::string icon;
        std::string name;
        Kind kind = Kind::Description;
        std::string description;
        std::vector<Entry> entries;
        u32 begin = 0;
        /// 0 for no end.
        u32 end = 0;
        /// Whether the login notice brings the detail, or the client must ask.
        bool detailInNotice = false;
    };

    explicit Activities(Player& player);

    Activity* find(u16 id);

    std::vector<Activity> list;
};

/// The list and the details that the login notice carries, in its form.
void writeNoticeActivities(Writer& out, Player& player);
/// Spending gold moves the consumption milestones on, with their pushes.
void noteGoldSpent(Player& player);

} // namespace sandbox
