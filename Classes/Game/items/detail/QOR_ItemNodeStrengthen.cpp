/*
 * Sends a request to raise a piece's level, once or as far as it goes, and replays the gain step
 * by step. A tap passes beginRequest and goes out through the data centre; a successful reply
 * fills m_steps, the queue of gains still to be shown. playEnhancePreAnim and playEnhanceAnimation
 * then call each other in turn, taking one step off the queue per round and redrawing through
 * onResetWnd, until the queue is empty. The level on show is worked out from what is left in
 * m_steps, so the queue and the labels have to change together.
 */
#include "Game/items/detail/QOR_ItemNodeStrengthen.h"

#include "Game/core/audio/Sounds.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/helper/NumberFormats.h"
#include "Game/core/icons/QOR_ItemNodeIcon.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/core/role/RoleLevel.h"
#include "Game/core/text/CommonTexts.h"
#include "Game/items/data/QOR_ItemDataCenter.h"
#include "Game/items/data/QOR_ItemLevelUpCostData.h"
#include "Game/items/data/QOR_ItemTemplate.h"
#include "Game/items/detail/ItemDetailIds.h"
#include "Game/shell/tutorial/QOR_TutorialManager.h"

#include <algorithm>
#include <numeric>

using namespace item;

namespace {

constexpr float kButtonsReturnAfter = 1;

} // namespace

QOR_ItemNodeStrengthen::QOR_ItemNodeStrengthen() : ImprovementPage("res/item_node_strengthen.ccbi")
{
    QOR_BIND(m_pSelfCoin, m_pMenuItemStrengthen, m_pMenuItemAutoStrengthen);
    bindMembers("n{}", m_marks);
    QOR_TAP(onStrengthenClicked, onAutoStrengthenClicked);
    // Both replies start with a StrengthenResult, and the gains are read from the data centre
    // either way, so one handler does for both.
    onReply(msg::AutoStrengthenReply, &QOR_ItemNodeStrengthen::onStrengthenReply);
    onReply(msg::StrengthenReply, &QOR_ItemNodeStrengthen::onStrengthenReply);
}

void QOR_ItemNodeStrengthen::onFinishedInitialize()
{
    ImprovementPage::onFinishedInitialize();
    addCoinIcon(*m_pNodeMaterial).setTouchEnableEx(false);
}

u16 QOR_ItemNodeStrengthen::shownLevel() const
{
    // Takes the gains not yet played off the final level: at level 12 with steps of 2 and 3
    // waiting it gives 7, then 9 and 12 as they are popped. The floor of 0 keeps a sum above the
    // level from wrapping round in the u16.
    return u16(std::max(m_item->getLevel() - std::accumulate(m_steps.begin(), m_steps.end(), 0), 0));
}

void QOR_ItemNodeStrengthen::onResetWnd()
{
    // Comes before the check for a piece, so the buttons are enabled on an empty page too;
    // beginRequest then turns the tap down.
    setBtnEnabled(true);
    if (!m_item)
        return;

    const QOR_ItemTemplate& kind = *m_item->getItemTemplate();
    // Stats and price both use the playback's level, so they move on with each step instead of
    // jumping to the end.
    const u16 level = shownLevel();
    showPiece();
    onRefreshNameAndLevel();
    showStats(kind.getAttributeString(level, m_item->getRank()),
              kind.getAttributeString(u16(level + 1), m_item->getRank()));

    const u64 price = instance<QOR_ItemLevelUpCostData>().getCostByLv(level);
    const u32 coins = instance<QOR_RoleData>().getCoin();
    NSGameHelper::LabeCeilNumber(m_pNeedCoin, price);
    NSGameHelper::LabelFormatNumber(m_pSelfCoin, coins);
    showAffordable(*m_pSelfCoin, price < coins);
}

void QOR_ItemNodeStrengthen::onRefreshNameAndLevel()
{
    const u16 level = shownLevel();
    m_pLeftName->setText(level == 0 ? "" : fillMsg(text::Level, level));
    m_pRightName->setText(fillMsg(text::Level, m_item->getLevel() + 1));
}

void QOR_ItemNodeStrengthen::setBtnEnabled(bool enabled)
{
    m_pMenuItemStrengthen->setEnabled(enabled);
    m_pMenuItemAutoStrengthen->setEnabled(enabled);
}

void QOR_ItemNodeStrengthen::onStrengthenClicked()
{
    if (!beginRequest())
        return;
    setBtnEnabled(false);
    QOR_ItemDataCenter::send_item_reinforce(m_item->getUid(), m_item->getTargetPartnerID());
}

void QOR_ItemNodeStrengthen::onAutoStrengthenClicked()
{
    if (beginRequest())
        QOR_ItemDataCenter::send_item_max_reinforce(m_item->getUid(), m_item->getTargetPartnerID());
}

bool QOR_ItemNodeStrengthen::beginRequest()
{
    // Told before the checks, so a tap that is refused below still reaches the tutorial.
    instance<QOR_TutorialManager>().trigpetComplete();
    if (!m_item)
        return false;
    if (m_item->getLevel() >= roleLevel()) {
        showMessage(text::AtRoleLevel);
        return false;
    }
    showLoading(kReplySeconds, guarded([this] { setBtnEnabled(true); }));
    return true;
}

void QOR_ItemNodeStrengthen::onStrengthenReply(QOR_MsgBuffer& reply)
{
    static constexpr ResultText kRefusals[] = {{StrengthenResult::TooFewCoins, common::text::TooFewCoins},
                                               {StrengthenResult::ItemGone, text::StrengthenItemGone},
                                               {StrengthenResult::LevelLimit, text::LevelLimit},
                                               {StrengthenResult::NotEquipment, text::NotEquipment},
                                               {StrengthenResult::Failed, text::StrengthenFailed}};
    removeLoading();
    // Set before the result is read, so that it covers refusals: they return below without
    // reaching onResetWnd, which would also enable the buttons.
    runAfter(kButtonsReturnAfter, [this] { setBtnEnabled(true); });
    if (const auto result = reply.next<StrengthenResult>(); result != StrengthenResult::Strengthened)
        return showResult(result, kRefusals);

    // A copy, since the next reply, even a refusal, empties the store's list while this one may still be playing.
    const std::vector<u16>& steps = instance<QOR_ItemDataCenter>().getEnhanceLevelList();
    // Replaces whatever an earlier reply left unplayed, so the two playbacks never mix.
    m_steps.assign(steps.begin(), steps.end());
    animator()->stop();
    playEnhancePreAnim();
}

void QOR_ItemNodeStrengthen::playEnhancePreAnim()
{
    m_pNodeEffect->setVisible(false);
    // With nothing left, the closing round runs at once and clears the marks. Otherwise the next
    // step starts from a timer, not from within the callback of the effect before it.
    if (m_steps.empty())
        playEnhanceAnimation();
    else
        startTimer(&QOR_ItemNodeStrengthen::playEnhanceAnimation, Timing::after(0));
}

void QOR_ItemNodeStrengthen::playEnhanceAnimation()
{
    if (m_steps.empty()) {
        onRefreshAnimation(0);
    } else {
        playEffect(sound::Strengthen, [this] { playEnhancePreAnim(); });
        // Marks count from 1, so a gain of 0 is shown as 1, and a gain of 7 as 5, the highest
        // there is.
        onRefreshAnimation(std::clamp<std::size_t>(m_steps.front(), 1, m_marks.size()));
        // Popped before onResetWnd, whose shownLevel adds up what remains; the other way round,
        // the labels would trail the effect by one step.
        m_steps.pop_front();
    }
    onResetWnd();
}

void QOR_ItemNodeStrengthen::onRefreshAnimation(std::size_t mark)
{
    // Mark 3 shows index 2 and hides the others; no index matches 0, so 0 hides them all.
    for (std::size_t index = 0; index < m_marks.size(); ++index)
        m_marks[index]->setVisible(index + 1 == mark);
}
