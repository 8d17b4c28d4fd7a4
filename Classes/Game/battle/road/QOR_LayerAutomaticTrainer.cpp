/*
 * Follows an automatic run on the trainer road. Each progress push adds its rewards to the running
 * totals, moves the stage count on and redraws the grid. The button stays disabled until the
 * server reports the end or the connection comes back. Closing the window by any way asks the
 * server to end the run.
 */
#include "Game/battle/road/QOR_LayerAutomaticTrainer.h"

#include "Game/battle/road/RoadIds.h"
#include "Game/core/helper/NumberFormats.h"
#include "Game/core/net/NetIds.h"
#include "Game/core/net/Requests.h"
#include "Game/core/reward/RewardGrid.h"
#include "Game/core/reward/RewardMerge.h"
#include "Game/social/mail/QOR_MailReward.h"

#include <algorithm>

using namespace road;

namespace {

/// From one column to the next, in icon widths.
constexpr float kColumnStep = 7.0f / 6;

} // namespace

QOR_LayerAutomaticTrainer::QOR_LayerAutomaticTrainer()
    : FeatureWindow("res/automatic_trainer_road_layer.ccbi", Modal::FullScreen)
{
    // The role header stays as the road has it.
    setSkipTurnOnEnter(true);
    QOR_BIND(m_pNodeScroll, m_pLabelCoin, m_pLabelReputation, m_pLabelCount, m_pBtnMiddle);
    QOR_TAP(onCommitClicked);
    // The close button does just what the middle button does, but isn't disabled with it.
    bindTap("onCloseClick", [this] { onCommitClicked(); });
    onReply(msg::RunProgress, &QOR_LayerAutomaticTrainer::onProgress);
    onReply(msg::RunEnded, &QOR_LayerAutomaticTrainer::onRunEnded);
}

void QOR_LayerAutomaticTrainer::send_road_auto_end()
{
    sendRequest(msg::EndRun);
}

void QOR_LayerAutomaticTrainer::onFinishedInitialize()
{
    m_pBtnMiddle->setEnabled(false);
    m_view = m_pNodeScroll->emplaceChild<ScrollView>(m_pNodeScroll->size());
    // After a reconnect the window stops waiting for the end push: it asks for the end itself and
    // frees the button.
    listen(net::kReconnectEvent, [this] {
        send_road_auto_end();
        m_pBtnMiddle->setEnabled(true);
    });
}

void QOR_LayerAutomaticTrainer::onExit()
{
    FeatureWindow::onExit();
    // Covers the ways out that don't pass through a tap on this window's buttons.
    send_road_auto_end();
}

void QOR_LayerAutomaticTrainer::onCommitClicked()
{
    popWindow();
    send_road_auto_end();
}

void QOR_LayerAutomaticTrainer::setCurID(int stageId)
{
    // Turns an id into a count: the first stage gives 1, an id just below it gives 0, and one past
    // the last stage is held at `kStageCount`.
    m_stagesReached = std::clamp(stageId - kFirstStageId + 1, 0, kStageCount);
    onResetWnd();
}

void QOR_LayerAutomaticTrainer::onResetWnd()
{
    NSGameHelper::setNumber(m_pLabelCoin, m_coin);
    NSGameHelper::setNumber(m_pLabelReputation, m_reputation);
    m_pLabelCount->setText(fmt::format("{}/{}", m_stagesReached, kStageCount));
}

void QOR_LayerAutomaticTrainer::onProgress(QOR_MsgBuffer& push)
{
    // The stage id stands before the reward groups in the push, so it is read first and used
    // afterwards.
    const auto stageId = push.next<u8>();
    for (const auto& group : push.readList<QOR_MailReward>()) {
        for (const auto& reward : group->getAllReward())
            addReward(reward);
    }
    // Comes after the rewards are added, because it also rewrites the coin and reputation labels.
    setCurID(stageId);
    // Draws the whole merged list, not just what this push brought.
    setRewardData(m_rewards);
}

void QOR_LayerAutomaticTrainer::onRunEnded(QOR_MsgBuffer& push)
{
    // Codes 0 to 2 are ways for a run to end and get a titled message; 3 means there was no run
    // and goes through `showResult`.
    static constexpr ResultText kEndings[] = {{0, text::RunFinished}, {1, text::RunLost}, {2, text::RunStopped}};
    static constexpr ResultText kRefusals[] = {{3, text::NoRun}};
    // Freed before the code is read, so the player can close the window whatever the result.
    m_pBtnMiddle->setEnabled(true);
    removeLoading();
    const auto result = push.next<u8>();
    if (const TextId ending = textForResult(result, kEndings))
        showMessage(text::RunEndTitle, ending, text::RunEndButton);
    else
        showResult(result, kRefusals);
}

// Coins and reputation go into totals for the labels, while other rewards are merged into the list
// behind the grid.
void QOR_LayerAutomaticTrainer::addReward(const RefPtr<QOR_RewardData>& reward)
{
    if (reward->getValue() == reward::Coin)
        m_coin += reward->getCount();
    else if (reward->getValue() == reward::Berry)
        m_reputation += reward->getCount();
    else
        mergeReward(m_rewards, reward);
}

void QOR_LayerAutomaticTrainer::setRewardData(const RewardList& rewards)
{
    showRewardGrid(*m_view, rewards, kColumnStep);
}
