/*
 * Runs the sign-up window: a one-second timer counts down to the deadline while the buttons send
 * sign-up requests. Replies update the controller or are read back from it, and onResetWnd() draws
 * everything from that state. When the countdown ends, updateTime() requests the race info, and
 * recv_race_info() switches to another window once the step is no longer the sign-up.
 */
#include "Game/arena/tournament/QOR_LayerPerfectRaceApply.h"

#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/Times.h"
#include "Game/core/net/Requests.h"
#include "Game/core/text/Texts.h"

using namespace tournament;

QOR_LayerPerfectRaceApply::QOR_LayerPerfectRaceApply()
    : FeatureWindow("res/monsterrace_layer_application.ccbi", Modal::AboveMenu)
{
    QOR_BIND(m_pMenuAuto);
    bindMember("ttf_timetitle", m_ttfTimeTitle);
    bindMember("ttf_time", m_ttfTime);
    bindMember("ttf_signed", m_ttfSigned);
    bindMember("btn_sign", m_btnSign);
    bindMember("node_lastking", m_nodeLastKing);
    bindMember("ttf_lastkingname", m_ttfLastKingName);
    bindTap("onCloseClick", [] { enterFunction(FunctionType::World); });
    bindTap("onPreRaceRecordClicked", [] { QOR_PerfectRaceInterface::onPreRecordClicked(); });
    // The sign-up has no group records yet.
    bindTap("onGroupRecordClicked", [] {});
    QOR_TAP(onSignClicked, onAutoSignClicked, onRaceRuleClicked);
    onReply(msg::InfoReply, &QOR_LayerPerfectRaceApply::recv_race_info);
    onReply(msg::AutoUnsignReply, &QOR_LayerPerfectRaceApply::recv_auto_sign);
    onReply(msg::AutoSignReply, &QOR_LayerPerfectRaceApply::recv_auto_sign);
    onReply(msg::SignReply, &QOR_LayerPerfectRaceApply::recv_race_sign);
}

QOR_LayerPerfectRaceApply::~QOR_LayerPerfectRaceApply()
{
    // Takes back only what onFinishedInitialize() reported; a window destroyed before that must
    // not clear the controller's mark.
    if (m_counted)
        controller().setOpenRaceMainOrRaceApply(false);
}

void QOR_LayerPerfectRaceApply::onFinishedInitialize()
{
    m_ttfLastKingName->setOutline(kOutlineRed, 1);
    startTimer(&QOR_LayerPerfectRaceApply::updateTime, Timing::every(1));
    controller().setOpenRaceMainOrRaceApply(true);
    m_counted = true;
    onResetWnd();
}

void QOR_LayerPerfectRaceApply::onResetWnd()
{
    const QOR_PerfectRaceInterface& race = controller();
    const std::string& king = race.getKingName();
    m_nodeLastKing->setVisible(!king.empty());
    if (!king.empty())
        m_ttfLastKingName->setText(king);
    // The signed label and the sign button exclude each other, so a signed player is not offered
    // the button again.
    m_ttfSigned->setVisible(race.getIsSign());
    m_btnSign->setVisible(!race.getIsSign());
    m_pMenuAuto->setSelected(race.getAutoSign());
    updateTime();
}

void QOR_LayerPerfectRaceApply::updateTime()
{
    constexpr i64 kDay = 86'400;
    const QOR_PerfectRaceInterface& race = controller();
    const bool isSignUp = race.getStep() == step::SignUp;
    // Both times are widened to signed 64 bits, so a deadline that has passed gives a negative
    // number instead of wrapping round.
    const i64 left = i64(race.getTimeStap()) - i64(serverTime());
    // The sign-up has ended, by the clock or by word of the server: ask once what comes next, which replaces this
    // window.
    const bool ended = !isSignUp || left <= 0;
    // m_counting is true only if the previous call still saw time left. Going from 1 second to 0
    // sends one request; the next tick finds it false and sends none. A window opened after the
    // end sends none either.
    if (m_counting && ended) {
        showLoading();
        QOR_PerfectRaceInterface::send_race_info();
    }
    m_counting = !ended;
    m_ttfTimeTitle->setVisible(isSignUp);
    m_ttfTime->setVisible(isSignUp);
    if (!isSignUp)
        return;
    // From a full day on, only whole days are shown: 90,000 seconds read as 1 day, while 86,399
    // already use the clock form. A negative rest is drawn as zero.
    if (left >= kDay)
        m_ttfTime->setText(cutToBytes(fillMsg(text::SignUpDaysLeft, left / kDay), 63));
    else
        m_ttfTime->setText(NSGameHelper::formatTimeStringHMS_colon(std::max<i64>(left, 0)));
}

void QOR_LayerPerfectRaceApply::onSignClicked()
{
    showLoading();
    QOR_PerfectRaceInterface::send_race_sign();
}

// Nothing asks the server yet; the answer may come unasked, or the wait ends by itself.
void QOR_LayerPerfectRaceApply::onAutoSignClicked()
{
    showLoading();
    if (controller().getAutoSign())
        QOR_PerfectRaceInterface::send_race_auto_unsign();
    else
        QOR_PerfectRaceInterface::send_race_auto_sign();
    // Puts the tick back to the state the controller knows, since the tap alone settles nothing;
    // recv_auto_sign() sets it again after the reply.
    m_pMenuAuto->setSelected(controller().getAutoSign());
}

void QOR_LayerPerfectRaceApply::onRaceRuleClicked()
{
    pushWindow(controller().createRuleDialog());
}

void QOR_LayerPerfectRaceApply::recv_race_sign(const SignReply& reply)
{
    removeLoading();
    if (reply.result == SignResult::Signed) {
        showMessage(text::SignedUp);
        // Must come before onResetWnd(), which reads this flag to swap the button for the signed
        // label.
        controller().setIsSign(true);
    } else {
        QOR_PerfectRaceInterface::showError(reply.result);
    }
    onResetWnd();
}

void QOR_LayerPerfectRaceApply::recv_race_info()
{
    // An answer that still says sign-up keeps this window open.
    if (controller().getStep() != step::SignUp)
        controller().goNormalLayer();
}

void QOR_LayerPerfectRaceApply::recv_auto_sign(const SignReply& reply)
{
    removeLoading();
    // Serves both switching on and switching off, so the tick is read from the controller and not
    // worked out from the reply.
    m_pMenuAuto->setSelected(controller().getAutoSign());
    QOR_PerfectRaceInterface::showError(reply.result);
}
