/*
 * Keeps the mark on the gift icon up to date by polling: a timer calls onResetWnd, which adds up
 * the claimable goals of the three kinds and shows the flag if there are any. A tap reports to the
 * tutorial before the base class handles it.
 */
#include "Game/commerce/gift/QOR_GiftNodeEntrance.h"

#include "Game/commerce/gift/QOR_FunctionGift.h"
#include "Game/shell/tutorial/QOR_TutorialManager.h"

using gift::EGiftType;

namespace {

constexpr float kCheckSeconds = 5;

} // namespace

void QOR_GiftNodeEntrance::onFinishedInitialize()
{
    QOR_NodeHoverEntry::onFinishedInitialize();
    startTimer(&QOR_GiftNodeEntrance::check, Timing::every(kCheckSeconds));
}

void QOR_GiftNodeEntrance::check()
{
    onResetWnd();
}

void QOR_GiftNodeEntrance::onResetWnd()
{
    QOR_NodeHoverEntry::onResetWnd();
    adjustFlag();
    // If the target is missing or of another type the cast gives null, the sum stays 0 and the
    // flag is hidden.
    const auto* gifts = dynamic_cast<const QOR_FunctionGift*>(getTargetFunction());
    int claimable = 0;
    for (const EGiftType kind : {EGiftType::Online, EGiftType::Level, EGiftType::LoginDays}) {
        if (const QOR_DailyRewrdInfo* list = gifts ? gifts->getInfoByType(kind) : nullptr)
            claimable += list->getEnableCount();
    }
    m_pNodeFlag2->setVisible(claimable > 0);
}

void QOR_GiftNodeEntrance::onEntranceClicked()
{
    auto& tutorial = instance<QOR_TutorialManager>();
    tutorial.setCurrentTutorialNodeTag(gift::kEntranceTutorialTag);
    tutorial.trigpetComplete(false);
    QOR_NodeHoverEntry::onEntranceClicked();
}
