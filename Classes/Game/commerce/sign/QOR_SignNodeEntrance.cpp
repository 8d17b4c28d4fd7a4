/*
 * Hangs a countdown under the sign-in icon during the first 24 hours of a role's life. A reset
 * tears the old countdown down, decides from the role's age whether a new one is due, and builds
 * it under one tagged holder node. A one-second timer then ticks it down and removes it at the
 * end. The reach below the icon follows along and goes back to 0 whenever the countdown is
 * removed.
 */
#include "Game/commerce/sign/QOR_SignNodeEntrance.h"

#include "Game/core/helper/NSGameHelper.h"
#include "Game/core/net/Requests.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/core/scene/QOR_SceneMain.h"

#include <algorithm>

namespace {

constexpr int kCountDownTag = 10;
constexpr i64 kFirstDay = 86400;
constexpr auto kLabelColor = Color::hex(0xffffcc);
constexpr float kLabelFont = 20;
constexpr float kLabelScale = 0.85f;
// Below the name that the icon carries.
constexpr float kLabelBelowIcon = 63;
constexpr Vec2 kBackScale{0.9f, 0.7f};
constexpr u8 kBackOpacity = 100;

} // namespace

void QOR_SignNodeEntrance::onResetWnd()
{
    QOR_NodeHoverEntry::onResetWnd();
    // The effect, the backing and the label all hang on the tagged holder, so this one call
    // removes them together.
    removeChildByTag(kCountDownTag);
    m_countDown = nullptr;
    m_reachBelow = 0;
    stopTimer(&QOR_SignNodeEntrance::countDown);

    const i64 age = i64(serverTime()) - i64(instance<QOR_RoleData>().getCreateRoleTime());
    // An age of 86399 seconds still gets a countdown, 86400 does not; nor does a creation time
    // equal to or ahead of the server's clock.
    if (age < 1 || age >= kFirstDay)
        return;
    m_secondsLeft = NSGameHelper::getCountDownEndTime(serverTime());

    Node* holder = emplaceChild<Node>();
    holder->setTag(kCountDownTag);
    const Vec2 icon = m_pMenuItemImage->position();
    if (const RefPtr<Node> effect = loadSingleCcb("res/QV_UI_QianDao.ccbi")) {
        effect->setPosition(icon);
        holder->addChild(effect);
    }
    const Vec2 below{icon.x, icon.y - kLabelBelowIcon};
    Sprite* back = holder->emplaceChild<Sprite>("qd_jishi_diban.png");
    back->setScale(kBackScale);
    back->setOpacity(kBackOpacity);
    back->setPosition(below);
    m_countDown = holder->emplaceChild<Label>(NSGameHelper::formatTimeStringHMS_colon(m_secondsLeft), kLabelFont);
    m_countDown->setTextColor(kLabelColor);
    m_countDown->setScale(kLabelScale);
    m_countDown->setPosition(below);
    // Measured after scaling and placing. With the icon's bottom at 10 and the lower of the two at
    // -25, the reach is 35; it is never negative.
    const float lowest = std::min(back->bounds().bottom(), m_countDown->bounds().bottom());
    m_reachBelow = std::max(0.0f, m_pMenuItemImage->bounds().bottom() - lowest);
    startTimer(&QOR_SignNodeEntrance::countDown, Timing::every(1));
}

void QOR_SignNodeEntrance::countDown()
{
    // The count drops before the test, so a count of 1 ends here and a tick never writes a zero.
    if (--m_secondsLeft <= 0) {
        stopTimer(&QOR_SignNodeEntrance::countDown);
        removeChildByTag(kCountDownTag);
        m_countDown = nullptr;
        m_reachBelow = 0;
        return;
    }
    m_countDown->setText(NSGameHelper::formatTimeStringHMS_colon(m_secondsLeft));
}

void QOR_SignNodeEntrance::onEnterFunction(QOR_ResultDetail& detail)
{
    QOR_SceneMain* scene = QOR_SceneMain::getCurrentInstance();
    QOR_Function* controller = getTargetFunction();
    const RefPtr<Node> window = scene && controller ? controller->createMainWindow({}) : nullptr;
    // A missing scene, controller or window all end in code 1, with nothing pushed.
    if (!window) {
        detail.code = 1;
        return;
    }
    scene->pushDetailWindow(window);
    detail.code = 0;
}
