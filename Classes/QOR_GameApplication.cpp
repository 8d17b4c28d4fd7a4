/*
 * Runs the client's life cycle: start, background, foreground, low memory and stop. The start
 * keeps a fixed order, with the search path set before resources are read, and plugins, texts and
 * audio loaded before the first scene. Going to the background stops the loop and returning
 * restarts it; both also inform the audio and the user manager and note the time. The screen size
 * is chosen once at the start from the shape of the window.
 */
#include "QOR_GameApplication.h"

#include "Engine/app/Runtime.h"
#include "Engine/base/Log.h"
#include "Engine/gfx/Picture.h"
#include "Engine/loop/Clock.h"
#include "Engine/loop/Loop.h"
#include "Game/core/audio/QOR_SystemAudio.h"
#include "Game/core/net/NSGameStatus.h"
#include "Game/core/text/QOR_MessageTemplateData.h"
#include "Game/shell/account/QOR_UserManager.h"
#include "Game/shell/developer/NSCodeDebug.h"
#include "Game/shell/payment/QOR_IAPOLManager.h"
#include "Game/shell/startup/QOR_LoginBackground.h"
#include "Game/shell/update/QOR_UpdateSystem.h"

namespace {

constexpr int kFramesPerSecond = 60;

constexpr engine::Size kTallPhone{640, 1136};
constexpr engine::Size kShortPhone{640, 960};
constexpr engine::Size kTablet{768, 1024};

// Width over height, 9:16. The 640x1136 size itself is slightly wider, at about 0.5634.
constexpr float kTallPhoneRatio = 0.5625f;
// A narrow band around 3:4, which is 0.75, so that small rounding in the frame's size still counts
// as a tablet.
constexpr double kTabletRatioAbove = 0.74;
constexpr double kTabletRatioUpTo = 0.76;
constexpr float kLargeFrameWidth = 480;

void chooseScreenSize()
{
    const engine::Size frame = engine::frameSize();
    engine::log::info(" screenSize: {:f}    {:f}", frame.width, frame.height);
    if (frame.width >= kLargeFrameWidth)
        engine::log::info(" hwbit: {:f}", frame.width / frame.height);
    engine::setScreenSize(QOR_GameApplication::designSize(frame));
}

/// One channel leaves it to its user plugin, which runs the scene once it is ready.
void runFirstScene()
{
    // Tested first, so the debug scene runs on any channel.
    if (NSCodeDebug::getIsDebug())
        engine::scenes::replace(NSCodeDebug::scene());
    else if (QOR_UserManager::getInstance()->getPlatformId() != platform::BaiDu)
        engine::scenes::replace(QOR_LoginBackground::scene());
}

} // namespace

bool QOR_GameApplication::onStart()
{
    engine::loop::setFramesPerSecond(kFramesPerSecond);
    // Before any resource is read.
    QOR_UpdateSystem::clearExternalResDir();
    QOR_UpdateSystem::setClientSearchPath();
    chooseScreenSize();

    NSGameStatus::initialize();
    QOR_UserManager::getInstance()->loadPlugin();
    QOR_IAPOLManager::getInstance()->loadPlugins();
    // Making the texts' table reads them; one made before is read again.
    if (auto* texts = instanceIfAlive<QOR_MessageTemplateData>())
        texts->load();
    else
        instance<QOR_MessageTemplateData>();
    instance<QOR_SystemAudio>().load();

    runFirstScene();
    return true;
}

void QOR_GameApplication::onBackground()
{
    engine::loop::stop();
    instance<QOR_SystemAudio>().onEnterBackground();
    // Together with the time noted in onForeground, this tells how long the client was away.
    NSGameStatus::gEnterBackgroundTimeStamp = engine::clock::now();
    QOR_UserManager::getInstance()->applicationDidEnterBackground();
}

void QOR_GameApplication::onForeground()
{
    engine::loop::restart();
    instance<QOR_SystemAudio>().onEnterForeground();
    NSGameStatus::gEnterForgroundTimeStamp = engine::clock::now();
    QOR_UserManager::getInstance()->applicationWillEnterForeground();
}

void QOR_GameApplication::onMemoryWarning()
{
    // Pictures still in use stay loaded.
    engine::pictures::dropUnused();
}

void QOR_GameApplication::onStop()
{
    // The payment manager goes before the user manager, the reverse of the order in which their
    // plugins are loaded.
    QOR_Singleton<QOR_UpdateSystem>::destroyInstance();
    QOR_IAPOLManager::purgeManager();
    QOR_UserManager::purgeManager();
}

engine::Size QOR_GameApplication::designSize(engine::Size frame)
{
    // The ratio decides before the width does: 1080x1920 gives exactly 0.5625 and so the tall
    // phone, as does anything narrower in shape, such as 1080x2340.
    const float ratio = frame.width / frame.height;
    if (ratio <= kTallPhoneRatio)
        return kTallPhone;
    // Small frames get a fixed size whatever their ratio; 320x480 becomes 640x960.
    if (frame.width < kLargeFrameWidth)
        return kShortPhone;
    if (ratio > kTabletRatioAbove && ratio <= kTabletRatioUpTo)
        return kTablet;
    // Other shapes keep the width of 640 and take their height from the ratio, so nothing is
    // stretched: 800x1280 gives 0.625 and thus 640x1024.
    return {kShortPhone.width, kShortPhone.width / ratio};
}

std::vector<std::string> QOR_GameApplication::firstPictures()
{
    return {// The poster.
            "startup/backdrop.png", "startup/card_1.png", "startup/card_2.png", "startup/card_3.png",
            "startup/title.png", "ui/glow.png",
            // The check's bar and the login, made with the poster and shown over it. The smallest are left out:
            // reading them ahead would cost about what decoding them does.
            "startup/bar_back.png", "startup/bar.png", "ui/panel.png", "ui/row.png", "ui/toast.png",
            "ui/button_main.png", "ui/button_main_down.png", "ui/button_off.png", "login/account.png",
            "login/server.png", "login/flourish.png"};
}
