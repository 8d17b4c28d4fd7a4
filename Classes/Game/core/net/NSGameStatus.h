#pragma once

#include "Game/core/Types.h"

/// The application's last trips to the background and back, in wall-clock seconds.
namespace NSGameStatus {

inline i64 gEnterBackgroundTimeStamp = 0;
inline i64 gEnterForgroundTimeStamp = 0;

inline void initialize()
{
    gEnterBackgroundTimeStamp = 0;
    gEnterForgroundTimeStamp = 0;
}

/// False after five minutes or more in the background.
inline bool getCanRecontect()
{
    constexpr i64 kLongAbsence = 300;
    return gEnterForgroundTimeStamp == 0 || gEnterForgroundTimeStamp - gEnterBackgroundTimeStamp < kLongAbsence;
}

} // namespace NSGameStatus
