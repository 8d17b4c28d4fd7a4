/*
 * Plays the finished-achievement animation with its chime, then reports back and removes the
 * banner.
 */
#include "Game/commerce/task/QOR_AchievementNodeDone.h"

#include "Game/core/audio/QOR_SystemAudio.h"
#include "Game/core/audio/Sounds.h"

void QOR_AchievementNodeDone::onResetWnd()
{
    if (m_task)
        showTask();
}

void QOR_AchievementNodeDone::onEnter()
{
    QOR_TaskNodeAchievementUnit::onEnter();
    if (engine::Animator* animation = animator())
        animation->setOnFinished(guarded([this] { onOver(); }));
    // The chime that strengthening also plays.
    instance<QOR_SystemAudio>().playSound(sound::Strengthen);
}

void QOR_AchievementNodeDone::onOver()
{
    // The callback goes first, so the controller pushes the next queued banner before this one is
    // popped.
    if (m_finished)
        m_finished();
    popWindow();
}
