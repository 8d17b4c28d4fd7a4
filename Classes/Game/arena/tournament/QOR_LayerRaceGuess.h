#pragma once

#include "Game/arena/tournament/QOR_ControlEventDelegate.h"
#include "Game/arena/tournament/QOR_NodeSelectControl.h"
#include "Game/arena/tournament/QOR_PerfectRaceInterface.h"
#include "Game/core/window/FeatureWindow.h"

#include <array>

/// The bet on one of the eight group winners, with one of three amounts. A bet once placed holds.
class QOR_LayerRaceGuess : public FeatureWindow<QOR_PerfectRaceInterface>, public QOR_ControlEventDelegate {
public:
    QOR_LayerRaceGuess();

    /// The first three amounts count.
    void setCoinList(const std::vector<u32>& amounts);
    /// The bet placed so far; a role id of 0 for none.
    void setGuessInfo(u32 roleId, u32 coin);
    void setGuessedRole(u32 roleId);
    void setGuessedCoin(u32 coin);
    /// 0 when nobody holds the chosen position.
    u32 getSelectRoleID() const;
    u32 getSelectMoney() const;
    int getSelectInfo() const { return m_selectedPos; }
    bool isLocked() const { return m_betPlaced; }

    void onResetWnd() override;
    void onControlClicked(Node& sender) override;

private:
    static constexpr int kPlayers = 8;
    static constexpr int kCoins = 3;
    static constexpr int kCoinTags = 10;

    void updatePlayer(int position);
    void updateMoney(int index);
    void onNewPlayerSelect(int position);
    void onNewMoneySelect(int index);
    void onBetClick();
    void recv_race_guess(QOR_MsgBuffer& buffer);

    int m_selectedPos = 1;
    int m_selectedCoin = 1;
    std::array<u32, kCoins> m_amounts{};
    bool m_betPlaced = false;
    std::array<RefPtr<Node>, kPlayers> m_playerHolders;
    std::array<RefPtr<Node>, kCoins> m_coinHolders;
    RefPtr<Button> m_pBtnGuess;
};
