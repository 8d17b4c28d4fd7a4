#pragma once

#include "Engine/scene/Node.h"
#include "Game/battle/replay/QOR_BattleDelegate.h"
#include "Game/battle/replay/QOR_BattleInfo.h"

#include <memory>

class QOR_BattleLayerMain;
class QOR_ResultLayerProxy;

/// Plays a battle record on the battlefield, then opens the result window. The replay is one chain of timed steps;
/// the cards' animations run beside it and never hold it up.
class QOR_BattleLogic : public QOR_BattleDelegate {
public:
    /// False for null.
    bool setBattleInfo(const RefPtr<QOR_BattleInfo>& info);
    const RefPtr<QOR_BattleInfo>& getBattleInfo() const { return m_info; }
    /// It fills the defeat window too.
    void setResultWinProxy(std::shared_ptr<QOR_ResultLayerProxy> proxy) { m_proxy = std::move(proxy); }
    /// A battle that may be skipped keeps the skip item of its menu.
    void hideSkipButton();
    /// How many actions have started.
    int getActionIndex() const { return m_actionIndex; }
    /// Whether the result window, or what follows the prologue, has been opened.
    bool isOver() const { return m_over; }

    void onReadyComplate() override;
    bool skipBattle() override;
    /// Returns to the scene below all battles.
    static void onLeaveClicked();

    /// The partner's cry for its must-kill.
    static void playRoleSound(u32 typeId);

protected:
    explicit QOR_BattleLogic(bool prologue);
    ~QOR_BattleLogic();

    /// Builds the battlefield inside `scene`.
    bool initialize(engine::Node& scene);
    void start();

private:
    QOR_BattleData& record() const { return *m_info->getBattleData(); }
    int chooseMusic() const;

    void nextAction();
    const QOR_BattleAction& takeAction();
    void scheduleAfter(const QOR_BattleAction& action, bool mustKill);
    bool playPlot();
    static void stopRoleSound();

    void onBattleComplate();
    void battleOver();
    void showResult();

    bool m_prologue;
    RefPtr<QOR_BattleInfo> m_info;
    std::shared_ptr<QOR_ResultLayerProxy> m_proxy;
    /// Holds the battlefield and the result window, and runs the chain's delays.
    RefPtr<engine::Node> m_container;
    RefPtr<QOR_BattleLayerMain> m_view;
    int m_actionIndex = 0;
    /// How many actions still start at once, as the other targets' reactions to one attack.
    int m_pendingCount = 0;
    bool m_started = false;
    bool m_stopped = false;
    bool m_over = false;
};
