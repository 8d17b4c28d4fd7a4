/*
 * Shows a list of rewards and chimes at most once for each popup made, on its first showing.
 */
#include "Game/commerce/task/QOR_LayerWeekTaskRewardMore.h"

#include "Game/core/audio/QOR_SystemAudio.h"
#include "Game/core/audio/Sounds.h"

RefPtr<QOR_LayerWeekTaskRewardMore> QOR_LayerWeekTaskRewardMore::create(const RewardList& rewards, bool sound)
{
    const auto popup = make<QOR_LayerWeekTaskRewardMore>();
    if (!popup || !popup->setRewardData(rewards))
        return nullptr;
    popup->m_sound = sound;
    return popup;
}

void QOR_LayerWeekTaskRewardMore::onEnter()
{
    // The base would chime on every showing.
    setPlaysSound(false);
    QOR_LayerIconRewardMore::onEnter();
    // The exchange clears the request as it reads it, so entering the scene again stays silent.
    if (std::exchange(m_sound, false))
        instance<QOR_SystemAudio>().playSound(sound::Reward);
}
