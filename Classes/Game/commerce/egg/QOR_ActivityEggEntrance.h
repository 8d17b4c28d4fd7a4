#pragma once

#include "Game/commerce/activity/TimedActivityEntrance.h"
#include "Game/commerce/egg/QOR_FunctionActivityEgg.h"

/// The eggs' icon on the home screen.
class QOR_ActivityEggEntrance : public TimedActivityEntrance<QOR_FunctionActivityEgg> {
public:
    QOR_ActivityEggEntrance() { refreshOn(egg::msg::StateReply, egg::msg::SmashReply); }
};
