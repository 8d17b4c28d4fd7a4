#include "QOR_GameApplication.h"

#include "Engine/app/Runtime.h"
#include "Engine/base/Log.h"
#include "Engine/loop/Loop.h"
#include "Engine/scene/Scenes.h"

namespace {

constexpr int kFramesPerSecond = 60;

constexpr engine::Size kTallPhone{640, 1136};
constexpr engine::Size kShortPhone{640, 960};
constexpr engine::Size kTablet{768, 1024};

constexpr float kTallPhoneRatio = 0.5625f;
constexpr double kTabletRatioAbove = 0.74;
constexpr double kTabletRatioUpTo = 0.76;
constexpr float kLargeFrameWidth = 480;

} // namespace

bool QOR_GameApplication::onStart()
{
    engine::loop::setFramesPerSecond(kFramesPerSecond);

    const engine::Size frame = engine::frameSize();
    engine::log::info(" screenSize: {:f}    {:f}", frame.width, frame.height);
    if (frame.width >= kLargeFrameWidth)
        engine::log::info(" hwbit: {:f}", frame.width / frame.height);
    engine::setScreenSize(designSize(frame));

    engine::scenes::replace(engine::make<engine::Scene>());
    return true;
}

engine::Size QOR_GameApplication::designSize(engine::Size frame)
{
    const float ratio = frame.width / frame.height;
    if (ratio <= kTallPhoneRatio)
        return kTallPhone;
    if (frame.width < kLargeFrameWidth)
        return kShortPhone;
    if (ratio > kTabletRatioAbove && ratio <= kTabletRatioUpTo)
        return kTablet;
    return {kShortPhone.width, kShortPhone.width / ratio};
}
