#pragma once

#include "Game/commerce/activity/TimedActivityEntrance.h"
#include "Game/commerce/fortune/QOR_FunctionActivityFortuneCat.h"

/// The fortune cat's icon on the home screen.
class QOR_ActivityFortuneCatEntrance : public TimedActivityEntrance<QOR_FunctionActivityFortuneCat> {
public:
    QOR_ActivityFortuneCatEntrance() { refreshOn(fortune::msg::StateReply, fortune::msg::DrawReply); }
};
