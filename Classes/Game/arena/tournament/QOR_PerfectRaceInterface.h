#pragma once

#include "Game/arena/tournament/QOR_RaceFighter.h"
#include "Game/arena/tournament/QOR_RacePos.h"
#include "Game/arena/tournament/QOR_RaceRecord.h"
#include "Game/arena/tournament/TournamentIds.h"
#include "Game/core/function/QOR_Function.h"

#include <array>

class QOR_LayerRaceGuess;

/// The tournament: its step and the time at which the step ends, the sign-up, the finalists, the players of each
/// group and the records that the windows have asked for. It opens the tournament's windows in place of the
/// present feature.
class QOR_PerfectRaceInterface : public QOR_Function {
public:
    static constexpr FunctionType kType = FunctionType::PerfectRace;

    QOR_PerfectRaceInterface();

    /// Null while the registry has none.
    static QOR_PerfectRaceInterface* getInstance();

    void onLoading() override;
    void onDestroy() override;
    RefPtr<engine::Node> createMainWindow(const std::any& param) override;
    RefPtr<engine::Node> createEntrance() override;
    /// At the sign-up and while bets are open.
    bool checkList() override;

    // The windows, made and not yet shown.
    RefPtr<engine::Node> createRuleDialog();
    RefPtr<engine::Node> createGroupPlayerDialog(int group);
    RefPtr<engine::Node> createApplyDialog();
    RefPtr<engine::Node> createGroupRecordDialog() { return createGroupRecordDialogByGroupID(1); }
    RefPtr<engine::Node> createGroupRecordDialogByGroupID(int group);
    RefPtr<engine::Node> createFinalRecordDialog(QOR_RaceRecordWithPos* record);
    RefPtr<engine::Node> createFinalLivingDialog();
    RefPtr<engine::Node> createGroupLivingDialog();
    RefPtr<engine::Node> createSelfRaceRecordDialog();
    RefPtr<QOR_LayerRaceGuess> createGuessDialog();

    /// The way in from the world map, the home banner and the close buttons of the tournament's windows. False
    /// when the player may not enter, which a toast has said.
    bool onEntryClicked(engine::Node* sender);

    // Navigation: each puts a window in place of the present feature.
    void goNormalLayer();
    void goLiving();
    void onLiveingClicked() { goLiving(); }
    void onOpenGroup(int group);
    void goGroupRecordLayer(int group);
    void onGroupRecordClicked() { goGroupRecordLayer(1); }
    static void onPreRecordClicked();
    /// The text of a refused sign-up, 1 to 6.
    static void showError(tournament::SignResult result);
    void openFinalRecord(QOR_RaceRecordWithPos* record);
    /// Asks for the record of a final match, 9 to 15, whose reply opens it.
    void onFinalRecordClicked(int position);

    bool getCanEnter() const { return m_canEnter; }
    u8 getStep() const { return m_step; }
    u32 getTimeStap() const { return m_timeStamp; }
    u16 getSessionId() const { return m_sessionId; }
    bool getIsSign() const { return m_signed; }
    void setIsSign(bool isSigned) { m_signed = isSigned; }
    const std::string& getKingName() const { return m_kingName; }
    u8 getGroupId() const { return m_groupId; }
    bool getAutoSign() const { return m_autoSign; }
    int getTargetPosRecord() const { return m_targetPos; }
    bool getOpenNewWnd() const { return m_openNewWindow; }
    void setOpenNewWnd(bool open) { m_openNewWindow = open; }
    /// Whether a bracket or sign-up window is open. Each counts itself in when it is ready and out when it goes.
    bool getOpenRaceMainOrRaceApply() const { return m_openWindows > 0; }
    void setOpenRaceMainOrRaceApply(bool open) { m_openWindows += open ? 1 : -1; }

    /// A group or a final round is being fought.
    bool getIsLiving() const;
    tournament::GroupStatus getGroupRaceStatus(int group) const;
    static std::string getStatusString(u8 step);
    /// The name of the final round that a fighting step plays; empty for any other step.
    static std::string getMatchRound(u8 step);

    const RefList<QOR_RacePos>& getFinalists() const { return m_finalists; }
    /// Null when nobody holds the position.
    RefPtr<QOR_RacePos> queryFinalPlayerByPos(int position) const;
    RefPtr<QOR_RacePos> queryFinalPlayerByRoleID(u32 roleId, int maxPos) const;
    /// False for a group outside 1 to 8 or one whose players have not come.
    bool queryFightPlayerListByGroupId(int group, RefList<QOR_RaceFighter>& players) const;
    const RefList<QOR_RaceRecord>& getSelfRecords() const { return m_selfRecords; }
    const RefList<QOR_RaceRecordWithPos>& getFinalRecords() const { return m_finalRecords; }

    static void send_race_history(u8 group, u16 offset, u16 count);
    static void send_race_replay(u64 recordUid);
    static void send_race_fight_list(u8 group);
    static void send_race_sign();
    static void send_race_info();
    static void send_race_enter();
    static void send_race_pos_history(u8 position);
    static void send_race_is_open();
    static void send_race_self_record();
    static void send_race_guess_info();
    static void send_race_guess(u32 roleId, u32 coin);
    /// The server has no request for these yet: the switch waits for a reply that may come unasked.
    static void send_race_auto_sign() {}
    static void send_race_auto_unsign() {}

private:
    void recv_race_info(QOR_MsgBuffer& buffer);
    void recv_race_fight_list(QOR_MsgBuffer& buffer);
    void recv_race_pos_history(QOR_MsgBuffer& buffer);
    void recv_race_new_status(QOR_MsgBuffer& buffer);
    void recv_race_new_finalist(QOR_MsgBuffer& buffer);
    void recv_race_is_open(QOR_MsgBuffer& buffer);
    void recv_race_auto_sign(const tournament::SignReply& reply);
    void recv_race_auto_unsign(const tournament::SignReply& reply);
    void recv_race_self_record(QOR_MsgBuffer& buffer);
    /// Puts the window in place of the present feature; a null one changes nothing.
    static void replace(const RefPtr<engine::Node>& window);

    bool m_canEnter = true;
    u8 m_step = 0;
    u32 m_timeStamp = 0;
    u16 m_sessionId = 0;
    bool m_signed = false;
    std::string m_kingName;
    u8 m_groupId = 0;
    bool m_autoSign = false;
    RefList<QOR_RacePos> m_finalists;
    std::array<RefList<QOR_RaceFighter>, tournament::kGroups> m_groupPlayers;
    RefList<QOR_RaceRecordWithPos> m_finalRecords;
    RefList<QOR_RaceRecord> m_selfRecords;
    int m_targetPos = 0;
    bool m_openNewWindow = false;
    int m_openWindows = 0;
    bool m_entryPending = false;
};
