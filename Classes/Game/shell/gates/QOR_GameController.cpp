/*
 * Asks the server for the gate levels and the feedback switch on loading, stores the replies, and
 * checks the player's role against them. The public checks each pick their pair of levels and
 * leave the decision to compare(). Until the levels arrive they are all 0, so every check passes.
 */
#include "Game/shell/gates/QOR_GameController.h"

#include "Game/core/net/Requests.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/core/text/Texts.h"
#include "Game/shell/gates/GateIds.h"

namespace msg = gates::msg;

namespace {

constexpr int kRefused = 1;
constexpr u8 kNoVipLevel = 0;

// Unscoped, so that the plain int passed to getAbsolvedRestrictDetail() can be matched against
// these names.
enum Difficulty { HardCampaign = 2, GoldCampaign = 3, DailyBattle = 4 };

} // namespace

QOR_GameController::QOR_GameController()
{
    onReply(msg::LevelsReply, &QOR_GameController::recv_role_control);
    onReply(msg::FeedbackOpenReply, &QOR_GameController::recv_feedback_open);
}

void QOR_GameController::onLoading()
{
    send_role_control();
    send_feedback_open();
}

void QOR_GameController::onDestroy()
{
    // Back to zero levels, so one session's gates do not carry over into the next.
    m_levels = {};
    m_feedbackOpen = false;
    m_battleSpeed = kNormalSpeed;
}

void QOR_GameController::send_role_control()
{
    sendRequest(msg::Levels);
}

void QOR_GameController::send_feedback_open()
{
    sendRequest(msg::FeedbackOpen);
}

void QOR_GameController::send_feedback(std::string_view title, std::string_view content)
{
    if (!title.empty() && !content.empty())
        sendRequest(msg::Feedback, title, content);
}

void QOR_GameController::recv_role_control(QOR_MsgBuffer& reply)
{
    // The arguments follow the order and widths of the fields in the message, not the order in
    // which they are used. The value in unused is read only to step over its field; without it the
    // three campaign levels would be read from the wrong place.
    u16 unused = 0;
    reply.readFields(m_levels.speedUpVip, m_levels.speedUp, m_levels.chatVip, m_levels.chat, m_levels.sweepVip,
                     m_levels.sweep, unused, m_levels.hardCampaign, m_levels.goldCampaign, m_levels.dailyBattle);
}

void QOR_GameController::recv_feedback_open(QOR_MsgBuffer& reply)
{
    reply.readFields(m_feedbackOpen);
}

bool QOR_GameController::compare(u8 vipLevel, u16 roleLevel, QOR_ResultDetail& detail)
{
    const auto& role = instance<QOR_RoleData>();
    // A VIP level of 0 means that VIP opens nothing. Without this test any role would pass, since
    // every VIP level is at least 0.
    const bool vipOpens = vipLevel != kNoVipLevel;
    // Either level is enough. With roleLevel 30 and vipLevel 3, a role at level 12 passes with VIP
    // 3 and is refused with VIP 2.
    if (role.getLevel() >= roleLevel || (vipOpens && role.getVipLevel() >= vipLevel)) {
        // Cleared on success too, so that a reason left from an earlier check is not shown.
        detail = {};
        return true;
    }
    detail = {kRefused, vipOpens ? fillMsg(gates::text::NeedsLevelOrVip, roleLevel, vipLevel)
                                 : fillMsg(gates::text::NeedsLevel, roleLevel)};
    return false;
}

bool QOR_GameController::getBattleSpeedUpRestrictDetail(QOR_ResultDetail& detail) const
{
    return compare(m_levels.speedUpVip, m_levels.speedUp, detail);
}

bool QOR_GameController::getChatRestrictDetail(QOR_ResultDetail& detail) const
{
    return compare(m_levels.chatVip, m_levels.chat, detail);
}

bool QOR_GameController::getSweepRestrictDetail(QOR_ResultDetail& detail) const
{
    return compare(m_levels.sweepVip, m_levels.sweep, detail);
}

bool QOR_GameController::getAbsolvedRestrictDetail(int difficulty, QOR_ResultDetail& detail) const
{
    switch (difficulty) {
    // The campaign and daily battle gates have no VIP way in, so only the role level counts.
    case HardCampaign: return compare(kNoVipLevel, m_levels.hardCampaign, detail);
    case GoldCampaign: return compare(kNoVipLevel, m_levels.goldCampaign, detail);
    case DailyBattle: return compare(kNoVipLevel, m_levels.dailyBattle, detail);
    default: detail = {}; return true;
    }
}
