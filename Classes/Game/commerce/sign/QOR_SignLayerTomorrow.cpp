/*
 * Previews a sign-in reward together with either a prompt to sign or a running countdown. The
 * caller hands over the reward and the open state, then marks the window dirty; onResetWnd picks
 * the label's text from that state and showReward rebuilds the pictures. While the countdown runs,
 * m_secondsLeft is shared by the one-second timer and the label.
 */
#include "Game/commerce/sign/QOR_SignLayerTomorrow.h"

#include "Game/commerce/sign/SignIds.h"
#include "Game/core/audio/QOR_SystemAudio.h"
#include "Game/core/helper/NSGameHelper.h"
#include "Game/core/net/Requests.h"

namespace {

constexpr auto kFirstDaySound = "sound/skill_slogan/slogan_5020.mp3";
constexpr auto kWeaponFrame = "item_bg_110x110_5.png";
constexpr float kWeaponFrameScale = 1.3f;
constexpr float kWeaponScale = 1.2f;
constexpr Vec2 kWeaponPlace{0, 25};

} // namespace

QOR_SignLayerTomorrow::QOR_SignLayerTomorrow() : QOR_ResWindow("res/notice_layer_tomorrow.ccbi", Modal::FullScreen)
{
    QOR_BIND(m_pNodeItem, m_pNodeItemName, m_pSpriteLevel4, m_pSpriteLevel5, m_pSpritePartner, m_pSpriteWeapon,
             m_pBtnKnown, m_pMenuClose, m_pLabelLeftTime);
    QOR_TAP(onKnownClicked, onCloseClicked);
}

RefPtr<QOR_SignLayerTomorrow> QOR_SignLayerTomorrow::createWithData(QOR_SignTomorrowReward* reward)
{
    const auto preview = make<QOR_SignLayerTomorrow>();
    if (preview) {
        // The open state is left at its default of true, so a preview made here shows the prompt
        // unless setIsOpen(false) is called before its reset.
        preview->setTomorrowReward(reward);
        preview->dirtyWindow();
    }
    return preview;
}

void QOR_SignLayerTomorrow::onResetWnd()
{
    if (m_isOpen) {
        m_pLabelLeftTime->setText(getMsg(sign::text::SignFirst));
    } else {
        // A reset can come while a countdown is running, so the old timer is stopped before the
        // seconds are taken anew.
        stopTimer(&QOR_SignLayerTomorrow::countDown);
        m_secondsLeft = NSGameHelper::getCountDownEndTime(serverTime());
        showLeft();
        startTimer(&QOR_SignLayerTomorrow::countDown, Timing::every(1));
    }
    showReward();
}

void QOR_SignLayerTomorrow::showLeft()
{
    m_pLabelLeftTime->setText(fillMsg(sign::text::ComesIn, NSGameHelper::formatTimeStringHMS_colon(m_secondsLeft)));
}

void QOR_SignLayerTomorrow::countDown()
{
    // The check precedes the decrement so that zero is still shown for a second. Starting from 2,
    // the ticks show 1, then 0, and the third switches to the prompt and stops the timer.
    if (m_secondsLeft < 1) {
        m_pLabelLeftTime->setText(getMsg(sign::text::SignFirst));
        stopTimer(&QOR_SignLayerTomorrow::countDown);
        return;
    }
    --m_secondsLeft;
    showLeft();
}

void QOR_SignLayerTomorrow::showReward()
{
    const QOR_SignTomorrowReward* reward = m_reward.get();
    const auto kind = reward ? QOR_SignTomorrowReward::Kind(reward->getType()) : QOR_SignTomorrowReward::Kind{};
    // Level 0 stands for no reward and hides both level sprites.
    const int level = reward ? reward->getLevel() : 0;
    m_pSpritePartner->setVisible(kind == QOR_SignTomorrowReward::Kind::Partner);
    m_pSpriteWeapon->setVisible(kind == QOR_SignTomorrowReward::Kind::Weapon);
    m_pSpriteLevel4->setVisible(level == 4);
    m_pSpriteLevel5->setVisible(level == 5);
    // The old pictures are cleared before the null check, so a reset without a reward leaves none
    // of the last one behind.
    m_pNodeItem->removeAllChildren();
    m_pNodeItemName->removeAllChildren();
    if (!reward)
        return;

    Sprite* item = m_pNodeItem->emplaceChild<Sprite>(reward->getItemRes());
    if (reward->getDay() == 1)
        instance<QOR_SystemAudio>().playSoundEx(kFirstDaySound);
    if (kind == QOR_SignTomorrowReward::Kind::Weapon) {
        Sprite* frame = m_pNodeItem->emplaceChild<Sprite>(kWeaponFrame);
        frame->setScale(kWeaponFrameScale);
        frame->setPosition(kWeaponPlace);
        item->setScale(kWeaponScale);
        item->setPosition(kWeaponPlace);
        // The frame was added after the item and shares its place; the higher z keeps the weapon
        // in front of it.
        item->setZ(1);
    }
    m_pNodeItemName->emplaceChild<Sprite>(reward->getItemNameRes());
}
