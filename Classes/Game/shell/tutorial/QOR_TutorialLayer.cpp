/*
 * Types out the text of the tutorial step that was current when the layer was built, and plays
 * that step's voice once the window's transition is over. The typing timer and the tap handler
 * both go through showTextUpTo, which keeps m_bytesShown in line with the label and stops the
 * timer at the full text. Finishing the step is left to the manager.
 */
#include "Game/shell/tutorial/QOR_TutorialLayer.h"

#include "Engine/services/Audio.h"
#include "Engine/ui/Characters.h"
#include "Game/core/audio/QOR_SystemAudio.h"
#include "Game/shell/tutorial/QOR_TutorialManager.h"

namespace {

constexpr float kBlinkSeconds = 0.5f;
constexpr float kVoiceDelay = 0.2f;

} // namespace

QOR_TutorialLayer::QOR_TutorialLayer()
    : QOR_ResWindow("res/story_layer_texture.ccbi", Modal::FullScreen),
      m_step(instance<QOR_TutorialManager>().getCurrentStep())
{
    QOR_BIND(m_pMenu, m_pNodeLeft, m_pNodeRight, m_pLabelText, m_pNodeBlink);
    QOR_TAP(onCloseClicked);
}

void QOR_TutorialLayer::onFinishedInitialize()
{
    if (!m_step)
        return;
    m_text = m_step->getText();
    m_pNodeLeft->setVisible(true);
    m_pNodeRight->setVisible(false);
    m_pNodeBlink->run(act::forever(act::sequence({act::fadeIn(kBlinkSeconds), act::fadeOut(kBlinkSeconds)})));
    startTimer(&QOR_TutorialLayer::typeNextCharacter);
}

void QOR_TutorialLayer::onTransitionFinished()
{
    if (!m_step || m_step->getSoundID() == QOR_TutorialTemplete::kNoSound)
        return;
    stopAllActions();
    // The sound's number is copied into the callback, so the delayed call does not reach back into
    // this layer or its step.
    runAfter(kVoiceDelay, [voice = m_step->getSoundID()] {
        auto& audio = instance<QOR_SystemAudio>();
        audio.stopLastSound();
        audio.playSound(voice);
    });
}

void QOR_TutorialLayer::onExit()
{
    engine::audio::stopAllEffects();
    QOR_ResWindow::onExit();
}

void QOR_TutorialLayer::typeNextCharacter()
{
    showTextUpTo(engine::characters::next(m_text, m_bytesShown));
}

void QOR_TutorialLayer::showTextUpTo(std::size_t bytes)
{
    m_bytesShown = bytes;
    m_pLabelText->setText(std::string_view(m_text).substr(0, bytes));
    if (bytes == m_text.size())
        stopTimer(&QOR_TutorialLayer::typeNextCharacter);
}

void QOR_TutorialLayer::onCloseClicked()
{
    // With 5 of 12 bytes out, the first tap shows all 12 and the second finishes the step. Without
    // a step both counts are 0, so the first tap already goes to the manager.
    if (m_bytesShown < m_text.size())
        showTextUpTo(m_text.size());
    else
        instance<QOR_TutorialManager>().trigpetComplete();
}
