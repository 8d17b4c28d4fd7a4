/*
 * Shows where the family stands in the sign-up for the next guild battle and sends the sign-up
 * request. onResetWnd is the centre: it restarts the countdown and picks texts and visible
 * controls from the battle stage, the signed flag, the player's title and whether the family must
 * wait. A successful sign-up and a successful title change both lead back to it. A timer refreshes
 * the remaining time between resets.
 */
#include "Game/family/battle/QOR_FamilyBattleLayerSign.h"

#include "Game/core/dialogs/QOR_LayerFunctionRule.h"
#include "Game/core/helper/Times.h"
#include "Game/core/net/NetIds.h"
#include "Game/core/net/Requests.h"
#include "Game/family/battle/BattleIds.h"
#include "Game/family/battle/QOR_FamilyBattleLayerResult.h"
#include "Game/family/guild/QOR_FunctionFamily.h"

using namespace guild;

namespace {

// The lowest family level that may sign up: 2 gets the message, 3 sends the request.
constexpr u16 kSignUpLevel = 3;

} // namespace

QOR_FamilyBattleLayerSign::QOR_FamilyBattleLayerSign()
    : FeatureWindow("res/family_layer_battle_sign.ccbi", Modal::FullScreen)
{
    setHeaderVisible(false);
    QOR_BIND(m_pLabelStage, m_pLabelTimeDesc, m_pLabelTimeLeft, m_pBtnSign, m_pLabelSigned, m_pLabelNotSigned,
             m_pLabelWait);
    QOR_TAP(onHelpClicked, onBtnRewardClicked, onBtnSignClicked);
    bindClose("onCloseClicked");
    using Self = QOR_FamilyBattleLayerSign;
    onReply(msg::BattleSignReply, &Self::onSign);
    onReply(msg::DownReply, &Self::onTitleChanged);
    onReply(msg::UpReply, &Self::onTitleChanged);
    onReply(msg::BattleInfoReply, &Self::onBattleInfo);
    listen(net::kReconnectEvent, [this] { m_countdown.rearm(); });
}

QOR_FamilyBattleLayerSign::~QOR_FamilyBattleLayerSign()
{
    // updateTime must not be called on a window that is being destroyed.
    stopAllTimers();
}

void QOR_FamilyBattleLayerSign::onResetWnd()
{
    updateImmediately();
    const QOR_FunctionFamily& family = controller();
    const QOR_FamilyBattleInfo& info = family.getBattleInfo();
    const auto stage = Stage(info.getStage());
    const bool joined = info.getSigned() != 0;
    if (stage == Stage::SignUp) {
        m_pLabelStage->setText(NSGameHelper::getMsg(familybattle::text::SignUpOpen));
        m_pLabelTimeDesc->setText(NSGameHelper::getMsg(familybattle::text::SignUpCloses));
        m_pLabelSigned->setVisible(joined);
        m_pBtnSign->setVisible(!joined);
        m_pLabelWait->setVisible(false);
        // Titles from Admin's value upwards get no sign-up button. If the family has not joined,
        // they see the not-signed label in its place.
        if (family.getFamilyInfo().getSelfTitle() >= u8(Title::Admin)) {
            m_pBtnSign->setVisible(false);
            m_pLabelNotSigned->setVisible(!joined);
        }
    } else if (stage == Stage::Matching && !family.needWaitNextBattle()) {
        m_pLabelStage->setText(NSGameHelper::getMsg(familybattle::text::Matching));
        m_pLabelTimeDesc->setText(NSGameHelper::getMsg(familybattle::text::BattleBegins));
        m_pBtnSign->setVisible(false);
        m_pLabelSigned->setVisible(true);
        m_pLabelNotSigned->setVisible(false);
        m_pLabelWait->setVisible(false);
    } else {
        // Reached in the other stages, and in Matching too when the family has to wait for the
        // next battle.
        waitForNextBattle();
    }
}

void QOR_FamilyBattleLayerSign::waitForNextBattle()
{
    m_pLabelTimeDesc->setText(NSGameHelper::getMsg(familybattle::text::NextSignUp));
    m_pLabelStage->setText(NSGameHelper::getMsg(familybattle::text::NotInBattle));
    m_pBtnSign->setVisible(false);
    m_pLabelSigned->setVisible(false);
    m_pLabelNotSigned->setVisible(false);
    m_pLabelWait->setVisible(true);
}

void QOR_FamilyBattleLayerSign::updateImmediately()
{
    // Stopping first means that repeated resets each begin with one fresh timer.
    stopTimer(&QOR_FamilyBattleLayerSign::updateTime);
    startTimer(&QOR_FamilyBattleLayerSign::updateTime, Timing::every(familybattle::kTickSeconds));
    updateTime();
}

void QOR_FamilyBattleLayerSign::updateTime()
{
    const QOR_FunctionFamily& family = controller();
    // One source is already a remaining time, the other a point in time from which the server time
    // is taken off: a next stage at 1000 with the server at 940 leaves 60.
    const i64 left = family.needWaitNextBattle() ? i64{family.getNextSignTimeLeft()}
                                                 : i64{family.getBattleInfo().getNextStageStamp()} - i64{serverTime()};
    m_countdown.show(isRunning(), *m_pLabelTimeLeft, left);
}

void QOR_FamilyBattleLayerSign::onHelpClicked()
{
    pushWindow(QOR_LayerFunctionRule::create(familybattle::kRuleKey, false));
}

void QOR_FamilyBattleLayerSign::onBtnRewardClicked()
{
    pushWindow(controller().makeWindow<QOR_FamilyBattleLayerReward>());
}

void QOR_FamilyBattleLayerSign::onBtnSignClicked()
{
    if (controller().getFamilyInfo().getFamilyLv() < kSignUpLevel)
        showMessage(familybattle::text::FamilyTooLow);
    else
        QOR_FunctionFamily::cs_family_battle_sign();
    m_pLabelStage->setText(NSGameHelper::getMsg(familybattle::text::SignUpOpen));
}

void QOR_FamilyBattleLayerSign::onSign(QOR_MsgBuffer& reply)
{
    // Pairs a result code with its text: 3 selects 12142. A code outside the table falls back to
    // Other.
    static constexpr ResultText kRefusals[] = {{1, 12140}, {2, 12141}, {3, 12142}, {4, 12143}, {5, 12144}};
    const auto result = reply.next<u8>();
    if (result != 0)
        return showResult(result, kRefusals, familybattle::text::Other);
    // The reset reads the signed flag from the battle info, not from this reply.
    onResetWnd();
}

void QOR_FamilyBattleLayerSign::onTitleChanged(QOR_MsgBuffer& reply)
{
    // A result other than 0 changes nothing. On success the sign-up button may have to appear or
    // go, since it depends on the title.
    if (reply.next<u8>() == 0)
        onResetWnd();
}

void QOR_FamilyBattleLayerSign::onBattleInfo()
{
    m_countdown.rearm();
}
