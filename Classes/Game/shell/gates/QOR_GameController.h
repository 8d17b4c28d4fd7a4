#pragma once

#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/function/QOR_ResultDetail.h"
#include "Game/core/net/QOR_MsgDeliver.h"

/// The levels that the server, not the function table, sets for some actions; also the chosen battle speed and the
/// feedback switch. Each `get...RestrictDetail` is true when the role may act, and otherwise leaves the reason in
/// `detail` for the caller to show.
class QOR_GameController : public QOR_MsgDeliver {
public:
    enum class UpdateStatus { None = 0, Succeeded = 1, Failed = 2 };

    static constexpr float kNormalSpeed = 1;
    static constexpr float kFastSpeed = 2;

    QOR_GameController();

    void onLoading() override;
    void onDestroy() override;

    static void send_role_control();
    static void send_feedback_open();
    /// Sends nothing when either text is empty.
    static void send_feedback(std::string_view title, std::string_view content);

    /// Passes from `roleLevel` on, or earlier from a `vipLevel` other than 0.
    static bool compare(u8 vipLevel, u16 roleLevel, QOR_ResultDetail& detail);
    bool getBattleSpeedUpRestrictDetail(QOR_ResultDetail& detail) const;
    bool getChatRestrictDetail(QOR_ResultDetail& detail) const;
    bool getSweepRestrictDetail(QOR_ResultDetail& detail) const;
    /// The campaign's difficulties 2 and 3, and 4 for the daily battle. Any other passes.
    bool getAbsolvedRestrictDetail(int difficulty, QOR_ResultDetail& detail) const;

    float getBattleSpeed() const { return m_battleSpeed; }
    void setBattleSpeed(float speed) { m_battleSpeed = speed; }
    UpdateStatus getUpdateStatus() const { return m_updateStatus; }
    void setUpdateStatus(UpdateStatus status) { m_updateStatus = status; }
    bool getFeedbackOpen() const { return m_feedbackOpen; }

    u16 getBattleSpeedUpLv() const { return m_levels.speedUp; }
    u8 getBattleSpeedUpVipLv() const { return m_levels.speedUpVip; }
    u16 getChatLv() const { return m_levels.chat; }
    u8 getChatVipLv() const { return m_levels.chatVip; }
    u16 getSweepLv() const { return m_levels.sweep; }
    u8 getSweepVipLv() const { return m_levels.sweepVip; }
    u16 getAbsolvedHardLv() const { return m_levels.hardCampaign; }
    u16 getAbsolvedGlodLv() const { return m_levels.goldCampaign; }
    u16 getBattleDailyLv() const { return m_levels.dailyBattle; }

private:
    struct Levels {
        u8 speedUpVip = 0;
        u16 speedUp = 0;
        u8 chatVip = 0;
        u16 chat = 0;
        u8 sweepVip = 0;
        u16 sweep = 0;
        u16 hardCampaign = 0;
        u16 goldCampaign = 0;
        u16 dailyBattle = 0;
    };

    void recv_role_control(QOR_MsgBuffer& reply);
    void recv_feedback_open(QOR_MsgBuffer& reply);

    Levels m_levels;
    float m_battleSpeed = kNormalSpeed;
    UpdateStatus m_updateStatus = UpdateStatus::None;
    bool m_feedbackOpen = false;
};
