/*
 * Draws a bar from two sprites: one scaled to the present value's share of the maximum, the other
 * laid at its end for a gain still to come. The setters only store numbers, and `onResetWnd` turns
 * them into scales and positions. `setProgress` also starts a timer, whose `moveGain` steps the
 * shown gain towards the target and stops itself on arrival.
 */
#include "Game/core/widgets/QOR_ProgressUnit.h"

#include <algorithm>

namespace {

constexpr float kSecondsPerBar = 0.6f;
constexpr float kBlinkSeconds = 0.5f;

} // namespace

QOR_ProgressUnit::QOR_ProgressUnit() : QOR_ResWindow("res/progress_unit.ccbi")
{
    QOR_BIND(m_pSpriteGreen, m_pSpriteOrange, m_pLabelNum);
}

void QOR_ProgressUnit::onFinishedInitialize()
{
    setSize(root()->size());
    m_pLabelNum->setOutline(engine::color::Black, 1);
    onResetWnd();
}

void QOR_ProgressUnit::setBaseParams(float current, float maximum)
{
    m_current = current;
    m_maximum = maximum;
    onResetWnd();
}

float QOR_ProgressUnit::share(float value) const
{
    return m_maximum > 0 ? std::clamp(value / m_maximum, 0.0f, 1.0f) : 0;
}

void QOR_ProgressUnit::onResetWnd()
{
    const float filled = share(m_current);
    m_pSpriteGreen->setScaleX(filled);
    // The gain gets no more than the green leaves free: at 300 of 400 the green fills 0.75, so a
    // shown gain of 200 would be 0.5 but is cut to 0.25.
    m_pSpriteOrange->setScaleX(std::min(share(m_shownGain), 1 - filled));
    m_pSpriteOrange->setPosition(m_pSpriteGreen->position() + Vec2(filled * m_pSpriteGreen->size().width, 0));
}

void QOR_ProgressUnit::setProgress(float gain)
{
    m_targetGain = gain;
    m_pLabelNum->setVisible(gain > 0);
    m_pLabelNum->setText(fmt::format("+{:.0f}", std::trunc(gain)));
    if (gain == 0)
        m_shownGain = 0;
    onResetWnd();
    startTimer(&QOR_ProgressUnit::moveGain);
}

void QOR_ProgressUnit::moveGain(float seconds)
{
    const float room = std::max(0.0f, m_maximum - m_current);
    const float goal = std::clamp(m_targetGain, 0.0f, room);
    // The step follows the maximum, so a full bar takes 0.6 seconds on any scale: with a maximum
    // of 300, a frame of 0.02 seconds moves 10.
    const float step = std::max(0.0f, m_maximum) / kSecondsPerBar * seconds;
    // The clamp returns the goal itself once it is within a step, so the exact comparison below
    // does come true.
    m_shownGain = std::min(room, std::clamp(goal, m_shownGain - step, m_shownGain + step));
    if (m_shownGain == goal)
        stopTimer(&QOR_ProgressUnit::moveGain);
    onResetWnd();
}

void QOR_ProgressUnit::setBlinkAction(bool on)
{
    m_pSpriteOrange->stopAllActions();
    if (on)
        m_pSpriteOrange->run(act::forever(act::sequence({act::fadeIn(kBlinkSeconds), act::fadeOut(kBlinkSeconds)})));
    else
        m_pSpriteOrange->setOpacity(255);
}
