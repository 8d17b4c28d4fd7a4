#pragma once

#include "Game/core/Types.h"

/// Times and durations as texts. A time is in seconds since the epoch and shows in the local zone; one that the
/// calendar cannot hold gives an empty text. A negative duration counts as 0.
namespace NSGameHelper {

/// "2024.03.09"
std::string formatTimeStringYMDWithPoint(i64 time);
/// "08:05"
std::string getHMByUnixStamp(i64 time);
/// "2024-3-9", or "2024-3-9 08:05:00"
std::string getDataTimeByUnixStamp(i64 time, bool dateOnly);
/// The seconds from `time` to the next local midnight.
int getCountDownEndTime(i64 time);

/// "25:00:07"
std::string formatTimeStringHMS_colon(i64 seconds);
/// "2d 03h 04m"
std::string formatTimeStringDHM(i64 seconds);
/// "2d 03h 04m 05s" with units, else "2d 03:04:05"
std::string formatTimeStringDHMS(i64 seconds, bool withUnits);
/// "51h 04m 05s"
std::string formatTimeStringHMS(i64 seconds);
/// Hours, minutes and seconds, each only when it is not 0.
std::string convertDeltaTime2String(i64 seconds);
/// How long ago, in the largest unit only.
std::string convertDeltaTime2Data(i64 seconds);

} // namespace NSGameHelper
