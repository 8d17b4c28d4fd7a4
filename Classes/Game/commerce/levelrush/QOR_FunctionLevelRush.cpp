/*
 * Keeps the end time of the level rush and drives its icon and window. The info reply gives the
 * seconds left, which onInfo turns into a fixed end on the server's clock; getTimeRemain then
 * works out the rest on demand, and both the opened state and the window's clock depend on it. The
 * icon asks the function for a window and pushes it over the current scene.
 */
#include "Game/commerce/levelrush/QOR_FunctionLevelRush.h"

#include "Game/commerce/levelrush/LevelRushIds.h"
#include "Game/commerce/levelrush/QOR_LevelRushEntrance.h"
#include "Game/commerce/levelrush/QOR_LevelRushLayerMain.h"
#include "Game/core/helper/Times.h"
#include "Game/core/scene/QOR_SceneMain.h"

QOR_FunctionLevelRush::QOR_FunctionLevelRush() : QOR_Function(kType)
{
    onReply(levelrush::msg::InfoReply, &QOR_FunctionLevelRush::onInfo);
}

RefPtr<engine::Node> QOR_FunctionLevelRush::createMainWindow(const std::any&)
{
    return makeWindow<QOR_LevelRushLayerMain>();
}

RefPtr<engine::Node> QOR_FunctionLevelRush::createEntrance()
{
    return makeWindow<QOR_LevelRushEntrance>();
}

void QOR_FunctionLevelRush::SendLevelRushInfo()
{
    sendRequest(levelrush::msg::Info);
}

void QOR_FunctionLevelRush::onInfo(QOR_MsgBuffer& buffer)
{
    buffer.readFields(m_serverOpenDate, m_secondsLeft);
    // With 3600 seconds left at server time 1000000 the end is 1003600. A reply of 0 leaves the
    // old end in place, and getTimeRemain tests m_secondsLeft for that case.
    if (m_secondsLeft != 0)
        m_endTime = serverTime() + m_secondsLeft;
}

u32 QOR_FunctionLevelRush::getTimeRemain() const
{
    const u32 now = serverTime();
    // m_secondsLeft stays as received and is not counted down; here it only tells whether a race
    // runs. The second test keeps the unsigned subtraction from wrapping to a huge value once the
    // end has passed.
    if (m_secondsLeft == 0 || m_endTime < now)
        return 0;
    return m_endTime - now;
}

void QOR_LevelRushEntrance::onFinishedInitialize()
{
    addChild(loadSingleCcb("res/QV_UI_KaiFuChongJi.ccbi"));
    QOR_NodeHoverEntry::onFinishedInitialize();
}

void QOR_LevelRushEntrance::onEnterFunction(QOR_ResultDetail& detail)
{
    QOR_SceneMain* scene = QOR_SceneMain::getCurrentInstance();
    QOR_Function* rush = getTargetFunction();
    const RefPtr<engine::Node> window = scene && rush ? rush->createMainWindow({}) : nullptr;
    // Without a scene, a target function or a window, detail is left as it came; it is reset only
    // after the window was pushed.
    if (!window)
        return;
    scene->pushDetailWindow(window);
    detail = {};
}

QOR_LevelRushLayerMain::QOR_LevelRushLayerMain() : FeatureWindow("res/level_rush_main.ccbi", Modal::FullScreen)
{
    QOR_BIND(m_pLabelRewardClock, m_pLabelServerDate);
    bindClose("onBtnConfirmClick");
    bindClose("onBtnCloseClick");
}

void QOR_LevelRushLayerMain::onFinishedInitialize()
{
    m_pLabelServerDate->setText(NSGameHelper::getDataTimeByUnixStamp(controller().getServerOpenDate(), true));
    // Fills the clock at once instead of leaving it until the timer first fires.
    tick();
    startTimer(&QOR_LevelRushLayerMain::tick, Timing::every(1));
}

void QOR_LevelRushLayerMain::tick()
{
    m_pLabelRewardClock->setText(NSGameHelper::formatTimeStringDHMS(controller().getTimeRemain(), true));
}
