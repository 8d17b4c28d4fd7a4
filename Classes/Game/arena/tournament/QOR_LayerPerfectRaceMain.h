#pragma once

#include "Game/arena/tournament/QOR_PerfectRaceInterface.h"
#include "Game/core/window/FeatureWindow.h"

#include <array>

/// The tournament outside the sign-up: the final bracket with the group winners and the champion, the step and
/// its countdown, the player's own group, and the ways to the groups, the records, the live feed and the bets.
class QOR_LayerPerfectRaceMain : public FeatureWindow<QOR_PerfectRaceInterface> {
public:
    QOR_LayerPerfectRaceMain();
    ~QOR_LayerPerfectRaceMain() override;

    void onResetWnd() override;

private:
    static constexpr int kLines = 14;
    static constexpr int kHolders = 9;
    static constexpr int kRecordButtons = 7;

    void onFinishedInitialize() override;
    void updateTime();
    void updateSelfDetail();
    void updateAllPlayer();
    void updatePlayer(const RefPtr<QOR_RacePos>& finalist);
    void updaetRecordButton();
    void updateLine();
    void checkLine(int firstPos, int firstLine, int secondPos, int secondLine, int match);

    void onGroupClicked(Node& sender);
    void onRecordClicked(Node& sender);
    void onLiveClicked();
    void onRuleClicked();
    void onGroupRecordClicked();
    void onViewSelfRecordClicked();
    void onGuessClicked();
    void onSignClicked();

    void recv_race_sign(const tournament::SignReply& reply);
    void recvrace_info();
    void recv_race_guess_info(QOR_MsgBuffer& buffer);
    void recv_team_view(QOR_MsgBuffer& buffer);

    bool m_counted = false;
    /// Whether the countdown was still running at the last tick.
    bool m_counting = false;
    RefPtr<Label> m_ttfTimeTitle;
    RefPtr<Label> m_ttfTime;
    RefPtr<Label> m_ttfOwenGroup;
    RefPtr<Label> m_ttfKingName;
    RefPtr<Node> m_spNameBg;
    RefPtr<Node> m_btnLive;
    RefPtr<Node> m_btnSign;
    RefPtr<Node> m_btnGuess;
    RefPtr<Node> m_pBtnViewSelfRecord;
    RefPtr<Node> m_pNodeSelfInfo;
    RefPtr<Node> m_nodeDirectView;
    std::array<RefPtr<Node>, kLines> m_lines;
    std::array<RefPtr<Node>, kHolders> m_holders;
    std::array<RefPtr<Node>, kRecordButtons> m_recordButtons;
};
