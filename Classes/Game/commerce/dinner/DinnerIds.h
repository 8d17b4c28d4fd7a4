#pragma once

#include "Game/core/net/QOR_MsgBuffer.h"

#include <string_view>

namespace dinner {

enum class MealState : u8 { Open = 1, Taken = 2 };
enum class TakeResult : u8 { Taken = 1, NotOpen = 2, AlreadyTaken = 3 };

/// Noon, evening and night.
inline constexpr std::size_t kMeals = 3;

/// Set for the meal whose window is open.
inline constexpr std::string_view kOpenKeys[kMeals] = {"isClickEnergy1_1", "isClickEnergy2_1", "isClickEnergy3_1"};
/// Kept for the open meal: that it was clicked already.
inline constexpr std::string_view kClickedKeys[kMeals] = {"isClickEnergy1_2", "isClickEnergy2_2", "isClickEnergy3_2"};

/// Heard by the controller, the window and the entrance.
struct TakeReply {
    TakeResult result{};
    void readMsgBuffer(QOR_MsgBuffer& buffer) { buffer.readFields(result); }
};

namespace msg {
inline constexpr MessageId Take = 10126;
inline constexpr MessageId TakeReply = 10127;
inline constexpr MessageId List = 11943;
inline constexpr MessageId ListReply = 11944;
} // namespace msg

namespace text {
inline constexpr TextId NightTime = 10640;
inline constexpr TextId NoonTime = 10641;
inline constexpr TextId EveningTime = 10642;
inline constexpr TextId OtherDay = 10643;
inline constexpr TextId NotYet = 10644;
inline constexpr TextId Taken = 10645;
inline constexpr TextId NotOpen = 10646;
inline constexpr TextId AlreadyTaken = 10647;
inline constexpr TextId Take = 10843;
inline constexpr TextId Eaten = 10844;
inline constexpr TextId Missed = 10845;
} // namespace text

} // namespace dinner
