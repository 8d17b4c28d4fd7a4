#pragma once

#include "Game/commerce/activity/TimedActivityEntrance.h"
#include "Game/commerce/login/QOR_FunctionActivityLogin.h"

/// The login reward's icon on the home screen.
class QOR_ActivityLoginEntrance : public TimedActivityEntrance<QOR_FunctionActivityLogin> {
public:
    QOR_ActivityLoginEntrance() { refreshOn(login::msg::DaysReply, login::msg::ClaimReply); }
};
