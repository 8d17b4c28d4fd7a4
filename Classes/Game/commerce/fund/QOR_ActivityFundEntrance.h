#pragma once

#include "Game/commerce/activity/TimedActivityEntrance.h"
#include "Game/commerce/fund/QOR_FunctionActivityFund.h"

/// The growth fund's icon on the home screen.
class QOR_ActivityFundEntrance : public TimedActivityEntrance<QOR_FunctionActivityFund> {
public:
    QOR_ActivityFundEntrance() { refreshOn(fund::msg::ListReply); }
};
