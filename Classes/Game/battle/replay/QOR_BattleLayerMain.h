#pragma once

#include "Game/battle/record/QOR_BattleAction.h"
#include "Game/core/window/QOR_ResWindow.h"

class QOR_BattleActor;
class QOR_BattleDelegate;
class QOR_BattleFighter;

/// The battlefield: the fighters' cards in their places, the effects above them, and the speed and skip controls.
class QOR_BattleLayerMain : public QOR_ResWindow {
public:
    QOR_BattleLayerMain(QOR_BattleDelegate& delegate, bool prologue);
    ~QOR_BattleLayerMain() override;

    /// An empty or unknown name leaves the layout's picture.
    void setBattleBG(std::string_view picture);
    void setBattleText(std::string_view top, std::string_view bottom);
    /// Ignored unless it has one character for each defender's position.
    void setBossList(std::string_view list);
    void setRoundLabel(std::string_view text) { m_pLabelRound->setText(text); }

    /// With `offerMenuItem` the menu's own skip item takes the button's place.
    void hideSkipButton(bool offerMenuItem);
    void installPlayers(const RefList<QOR_BattleActor>& actors);
    /// Brings the cards on one by one, then tells the delegate.
    void playerEnter();
    /// Null where no card stands.
    QOR_BattleFighter* getPlayerByPos(int position) const;

    bool checkIsMustKill(const QOR_BattleAction& action) const;
    /// Neither does anything for an actor without a card.
    void excuteAction(const QOR_BattleAction& action);
    void skipAction(const QOR_BattleAction& action);
    /// Ends all that is in motion.
    void preSkipAction();

    void onBattleBegin() { m_replaying = true; }
    void onBattleComplated();
    /// From the fighters' entry to the end or the skip.
    bool isReplaying() const { return m_replaying; }

private:
    using Places = std::array<RefPtr<Node>, battle::kSideSize>;

    void onFinishedInitialize() override;
    void onEnter() override;
    void onExit() override;

    void installOnePlayer(const RefPtr<QOR_BattleActor>& actor);
    void onPlayersEntered();
    void offerPrologueSkip();
    void onSpeedUpClick();
    void chooseSpeed(bool fast);
    void goMainMenu();

    QOR_BattleDelegate& m_delegate;
    bool m_prologue;
    bool m_replaying = false;
    std::string m_bossList = std::string(battle::kSideSize, '0');
    /// By position.
    std::map<int, RefPtr<QOR_BattleFighter>> m_fighters;

    Places m_attackerPlaces;
    Places m_defenderPlaces;
    Places m_bossPlaces;
    RefPtr<Sprite> m_pSpriteBackground;
    RefPtr<Label> m_pLabelTop;
    RefPtr<Label> m_pLabelButtom;
    RefPtr<Label> m_pLabelRound;
    RefPtr<Node> m_pNodeRound;
    RefPtr<Node> m_pLayerEffect;
    RefPtr<Menu> m_pMenu;
    RefPtr<MenuItem> m_pMenuSpeedUp;
    RefPtr<MenuItem> m_pMenuSkip;
    RefPtr<Node> m_pNodeSkipBattleBtn;
};
