/*
 * Runs the sign-in window from the state that the controller keeps. Opening it requests that
 * state, and each reply leads to onResetWnd, which rewrites the labels, the hours and the log. A
 * timer runs tick in between, so that the button follows the server's clock without further
 * messages. onResetWnd also stores the cost of the next sign-in, which onRegistClicked later sends
 * with the request.
 */
#include "Game/family/sign/QOR_LayerFamilyRegist.h"

#include "Engine/loop/Clock.h"
#include "Game/core/helper/Fitting.h"
#include "Game/core/helper/Sprites.h"
#include "Game/core/helper/Times.h"
#include "Game/core/net/Requests.h"
#include "Game/core/reward/QOR_LayerIconRewardMore.h"
#include "Game/core/widgets/QOR_RichText.h"
#include "Game/family/guild/QOR_FunctionFamily.h"
#include "Game/family/guild/QOR_ParsingReward.h"
#include "Game/family/sign/SignIds.h"
#include "Game/items/data/QOR_ItemTemplateData.h"
#include "Game/partners/data/QOR_PartnerTemplateData.h"

#include <fmt/format.h>

using namespace guild;

namespace {

constexpr float kLogFontSize = 24;

/// The name of what the reward gives; empty for a template that the tables do not know.
std::string rewardName(const QOR_RewardData& reward)
{
    // Any reward that is not an item is looked up as a partner.
    if (reward.getType() == RewardType::Item) {
        const QOR_ItemTemplate* item = findItemTemplate(reward.getValue());
        return item ? item->getName() : std::string();
    }
    const QOR_PartnerTemplate* partner = findPartnerTemplate(reward.getValue());
    return partner ? partner->getPartnerName(1) : std::string();
}

} // namespace

QOR_LayerFamilyRegist::QOR_LayerFamilyRegist()
    : QOR_FamilyBuildingWindow("res/family_build_regist.ccbi", Building::Sign)
{
    QOR_BIND(m_pLabelSignTime, m_pLabelSignTimes, m_pLabelSignCost, m_pBtnRegist, m_pLabelTips, m_pNodeLog);
    QOR_TAP(onRegistClicked);
    using Self = QOR_LayerFamilyRegist;
    onReply(msg::SignReply, &Self::onSign);
    onReply(msg::SignInfoReply, &Self::onSignInfo);
}

void QOR_LayerFamilyRegist::onFinishedInitialize()
{
    showLoading();
    QOR_FunctionFamily::cs_family_sign_info();
    // updateRichText dereferences m_log, so the scroll view has to exist before anything calls
    // onResetWnd.
    m_log = m_pNodeLog->emplaceChild<ScrollView>(m_pNodeLog->size(), engine::Direction::Vertical);
    startTimer(&QOR_LayerFamilyRegist::tick);
    QOR_FamilyBuildingWindow::onFinishedInitialize();
}

void QOR_LayerFamilyRegist::tick(float)
{
    const QOR_FamilySignInfo& sign = controller().getSignInfo();
    const i64 now = serverTime();
    // The start belongs to the open hours and the stop does not: with 100 and 200, the times 100
    // to 199 pass. Outside them the button is disabled but keeps its last title.
    if (now < sign.getSignStartTime() || now >= sign.getSignStopTIme())
        return m_pBtnRegist->setEnabled(false);
    const std::size_t done = sign.getSignTimes();
    // The list holds one cost per sign-in, so its size is also the limit: with three costs, the
    // third sign-in is the last.
    if (done >= sign.getRegistCostList().size()) {
        NSGameHelper::setControlButtonTitleAllState(m_pBtnRegist.get(), NSGameHelper::getMsg(sign::text::AllDone));
        return m_pBtnRegist->setEnabled(false);
    }
    // The difference is signed, so a moment already past gives a negative number. At exactly 0 the
    // button still shows the countdown; it opens once the wait is -1.
    const i64 wait = i64{sign.getCanSignTime()} - now;
    if (wait >= 0) {
        m_pBtnRegist->setEnabled(false);
        return NSGameHelper::setControlButtonTitleAllState(m_pBtnRegist.get(),
                                                           NSGameHelper::convertDeltaTime2String(wait));
    }
    NSGameHelper::setControlButtonTitleAllState(m_pBtnRegist.get(), NSGameHelper::getMsg(sign::text::SignIn));
    m_pBtnRegist->setEnabled(true);
}

void QOR_LayerFamilyRegist::onResetWnd()
{
    // Called directly so that the button matches the new state at once, not at the next run of the
    // timer.
    tick();
    const QOR_FamilySignInfo& sign = controller().getSignInfo();
    m_pLabelSignTimes->setText(std::to_string(sign.getSignTimes()));
    const std::vector<u32> costs = sign.getRegistCostList();
    // The sign-ins done serve as the index of the next cost: with costs 10, 20, 30 and one sign-in
    // done, it is 20. When the list is used up m_nextCost keeps its old value, but tick has then
    // disabled the button.
    if (sign.getSignTimes() < costs.size()) {
        m_nextCost = costs[sign.getSignTimes()];
        m_pLabelSignCost->setText(std::to_string(m_nextCost));
        m_pLabelTips->setText(NSGameHelper::getMsg(sign::text::NextCostHint));
    } else {
        m_pLabelSignCost->setText("");
        m_pLabelTips->setText(NSGameHelper::getMsg(sign::text::NoneLeftHint));
    }
    updateTime();
    updateBuildInfo();
    updateRichText();
}

void QOR_LayerFamilyRegist::updateTime()
{
    const QOR_FamilySignInfo& sign = controller().getSignInfo();
    // A time that cannot be converted falls back to a zeroed tm and is shown as 00:00. The format
    // pads to two digits, so 9 becomes 09.
    const std::tm start = engine::clock::localTime(sign.getSignStartTime()).value_or(std::tm{});
    const std::tm stop = engine::clock::localTime(sign.getSignStopTIme()).value_or(std::tm{});
    m_pLabelSignTime->setText(NSGameHelper::fillMsg(
        sign::text::OpenHours, fmt::format("{:02}", start.tm_hour), fmt::format("{:02}", start.tm_min),
        fmt::format("{:02}", stop.tm_hour), fmt::format("{:02}", stop.tm_min)));
}

std::string QOR_LayerFamilyRegist::logLine(const QOR_FamilySignLog& log)
{
    // An unknown template gives an empty string without the count, since "*3" alone would mean
    // nothing in the log.
    const std::string rewards = listRewards(log.getRewardList(), [](const QOR_RewardData& reward) {
        const std::string name = rewardName(reward);
        return name.empty() ? name : name + "*" + std::to_string(reward.getCount());
    });
    // The doubled backslash puts a backslash and the letter n into the string, not a line-break
    // character; the result is markup for setRichText.
    return NSGameHelper::getMsg(sign::text::LogName) + log.getName() + NSGameHelper::getMsg(sign::text::LogGot) +
           rewards + "}\\n";
}

void QOR_LayerFamilyRegist::updateRichText()
{
    std::string markup;
    const auto& logs = controller().getSignInfo().getLogList();
    // Walks the list backwards, so the entry at its end becomes the top line.
    for (auto log = logs.rbegin(); log != logs.rend(); ++log)
        markup += logLine(**log);
    const auto rich = make<QOR_RichText>(m_pNodeLog->size().width, kLogFontSize);
    rich->setRichText(markup);
    // The log is rebuilt whole on each reset, so the previous text has to leave the container
    // first.
    m_log->container().removeAllChildren();
    NSGameHelper::showFromTop(*m_log, rich);
}

void QOR_LayerFamilyRegist::onRegistClicked()
{
    showLoading();
    QOR_FunctionFamily::cs_family_sign(m_nextCost);
}

void QOR_LayerFamilyRegist::onSign(QOR_MsgBuffer& reply)
{
    static constexpr ResultText kRefusals[] = {{1, 10954}, {2, 10955}, {3, 10956}, {4, 10957},
                                               {5, 10958}, {6, 10959}, {7, 10960}};
    removeLoading();
    // The result byte comes first and the rewards follow in the same buffer, so it must be read
    // before QOR_ParsingReward gets the reply. Zero means success; other values are looked up in
    // kRefusals.
    const auto result = reply.next<u8>();
    if (result != 0) {
        showResult(result, kRefusals);
    } else {
        onResetWnd();
        const auto rewards = QOR_ParsingReward::create(reply);
        // A sign-in that gave nothing, or whose rewards could not be parsed, opens no popup.
        if (rewards && !rewards->getRewardArray().empty())
            if (const auto popup = QOR_LayerIconRewardMore::create(rewards->getRewardArray()))
                pushWindow(popup);
    }
    // Reached after a refusal too, so the window shows the controller's state whatever the
    // outcome.
    onResetWnd();
}

void QOR_LayerFamilyRegist::onSignInfo()
{
    removeLoading();
    onResetWnd();
}
