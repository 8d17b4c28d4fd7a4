/*
 * Lets the player tap one of three boxes, asks the server for the rewards, plays the opening of
 * that box and then shows what all three held. The steps run as tap, reply, animation, reveal and
 * outcome, with m_chosen and m_answered letting the tap and the reply through once each. A timer
 * started by the tap leads to the outcome even if no reply comes.
 */
#include "Game/arena/ladder/QOR_PvpRewardChoose.h"

#include "Game/arena/ladder/QOR_FunctionPvp.h"
#include "Game/core/icons/QOR_NodeIconUnit.h"
#include "Game/core/net/QOR_MsgBuffer.h"
#include "Game/core/reward/RewardViews.h"

QOR_PvpRewardChoose::QOR_PvpRewardChoose() : FeatureWindow("res/pvp_rewardChoose.ccbi", Modal::FullScreen)
{
    // The role header stays as the fight's result has it.
    setSkipTurnOnEnter(true);
    QOR_BIND(m_pBtnConfirm, m_pSpriteDesc);
    bindMembers("m_pNodeReward{}", m_rewardNodes);
    bindMembers("m_pNodeDisplay{}", m_displayNodes);
    QOR_TAP(onBtnBoxClicked);
    bindClose("onBtnConfirm");
    onReply(ladder::msg::OpenBoxReply, &QOR_PvpRewardChoose::onOpenBox);
}

void QOR_PvpRewardChoose::onFinishedInitialize()
{
    m_pSpriteDesc->setVisible(true);
    // The confirm button closes the window, so it stays hidden until showOutcome.
    m_pBtnConfirm->setVisible(false);
}

void QOR_PvpRewardChoose::onBtnBoxClicked(Node& sender)
{
    // Tags count from 1: tag 1 is box 0, while tag 0 wraps to a huge index and fails the range
    // check just as tag 4 does.
    const auto box = std::size_t(sender.tag() - 1);
    if (m_chosen || box >= kBoxCount)
        return;
    m_chosen = box;
    // The request carries no box index; the pick only decides where the prize is drawn.
    QOR_FunctionPvp::SendPvpRewardChoose();
    // Without a reply there would be no way out of the window.
    startTimer(&QOR_PvpRewardChoose::showOutcome, Timing::after(kReplySeconds));
}

void QOR_PvpRewardChoose::onOpenBox(QOR_MsgBuffer& buffer)
{
    // A reply before any tap is dropped without setting m_answered, because the test stops at its
    // first half.
    if (!m_chosen || std::exchange(m_answered, true))
        return;
    // Any other result leaves m_rewards empty; the box still opens, but without icons.
    if (auto result = ladder::BoxResult{}; buffer.readFields(result) && result == ladder::BoxResult::Opened) {
        m_rewards = readRewardViews(buffer);
    }
    openChosenBox();
}

void QOR_PvpRewardChoose::openChosenBox()
{
    RefPtr<engine::Animator> timelines;
    const auto opening = loadSingleCcb("res/QV_ui_NewYear_Box_Open_00.ccbi", nullptr, &timelines);
    // Without the animation nothing would report its end, so the reveal follows at once.
    if (!opening || !timelines)
        return onAnimateDone();
    replaceClosedBox(*m_chosen, opening);
    timelines->setOnFinished([this, played = timelines.get()] {
        played->setOnFinished({});
        onAnimateDone();
    });
    timelines->play("Default Timeline");
}

void QOR_PvpRewardChoose::onAnimateDone()
{
    constexpr float kIconScale = 0.8f;
    for (std::size_t box = 0; box < kBoxCount; ++box) {
        m_rewardNodes[box]->setVisible(false);
        if (const auto icon = box < m_rewards.size() ? QOR_NodeIconUnit::createForReward(*m_rewards[box]) : nullptr) {
            icon->setScale(kIconScale);
            m_rewardNodes[box]->addChild(icon);
        }
        if (box != m_chosen)
            replaceClosedBox(box, loadSingleCcb("res/QV_ui_NewYear_Box_Open_01.ccbi"));
    }

    // Swaps the last reward with the one at the picked box. For box 0, reward 0 moves to display 2
    // and reward 2 to display 0; for box 2 nothing moves. Positions come from the display nodes,
    // which stay put, so the first move cannot spoil the second.
    Node& prize = *m_rewardNodes.back();
    m_rewardNodes[*m_chosen]->setPosition(m_displayNodes.back()->position());
    prize.setPosition(m_displayNodes[*m_chosen]->position());
    prize.setVisible(true);
    startTimer(&QOR_PvpRewardChoose::showOutcome, Timing::after(0.5f));
}

void QOR_PvpRewardChoose::replaceClosedBox(std::size_t box, const RefPtr<Node>& opened)
{
    constexpr int kClosedBoxTag = 1;
    m_displayNodes[box]->removeChildByTag(kClosedBoxTag);
    m_displayNodes[box]->addChild(opened);
}

// Reached from the reply timer or after the reveal. It only sets visibility, so a second run
// changes nothing.
void QOR_PvpRewardChoose::showOutcome()
{
    for (const RefPtr<Node>& reward : m_rewardNodes)
        reward->setVisible(true);
    m_pSpriteDesc->setVisible(false);
    m_pBtnConfirm->setVisible(true);
}
