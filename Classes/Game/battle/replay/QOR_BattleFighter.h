#pragma once

#include "Game/battle/replay/BattleEffects.h"
#include "Game/core/window/QOR_ResWindow.h"

namespace engine {
class ProgressBar;
}

class QOR_BattleAction;
class QOR_BattleActor;
class QOR_PartnerTemplate;
class QOR_SkillAction;

/// A fighter's card with its HP bar and rage pips, centred on its origin. It acts out its own actions.
class QOR_BattleFighter : public QOR_ResWindow {
public:
    /// How long a must-kill waits for its cut-in.
    static constexpr float kCutInSeconds = 1;

    QOR_BattleFighter(RefPtr<QOR_BattleActor> actor, RefPtr<QOR_PartnerTemplate> partner, Node& effectLayer);
    ~QOR_BattleFighter() override;

    /// Null for an actor without a partner template.
    static RefPtr<QOR_BattleFighter> create(const RefPtr<QOR_BattleActor>& actor, Node& effectLayer);

    /// Enlarges the card's place.
    void setBoss(bool boss);
    void enter();

    bool isMustKill(const QOR_BattleAction& action) const;
    /// `targetPoints` are on the screen. The action must outlive the card, as those of the scene's record do.
    void excuteAction(const QOR_BattleAction& action, const std::vector<Vec2>& targetPoints);
    void beginSkipAction();
    /// Takes on the action's results without acting it out.
    void skipAction(const QOR_BattleAction& action);

    u64 getShownHp() const { return m_hp; }
    int getShownSp() const { return m_sp; }

private:
    static constexpr int kPipCount = 4;

    void onFinishedInitialize() override;
    void showPartner();
    void idle();
    void playAnimation(const std::string& name);

    /// Performs the action, after the cut-in where it has one.
    void preAction(const QOR_BattleAction& action, const std::vector<Vec2>& targetPoints);
    bool playCutIn();
    void perform(const QOR_BattleAction& action, const std::vector<Vec2>& targetPoints);
    void playEffect(const QOR_ActionEffect& effect, const QOR_BattleAction& action,
                    const std::vector<Vec2>& targetPoints);
    void playStateEffect(u16 actionId);
    void updateProperty(const QOR_BattleAction& action);
    void applyResults(const QOR_BattleAction& action);

    void calcHp(i32 change);
    void calcSp(int change);
    void showFullRage(bool full);

    RefPtr<QOR_BattleActor> m_actor;
    RefPtr<QOR_PartnerTemplate> m_template;
    BattleEffects m_effects;
    u64 m_hp;
    int m_sp;
    i64 m_hpChangeTotal = 0;

    RefPtr<engine::ProgressBar> m_hpBar;
    std::array<RefPtr<Sprite>, kPipCount> m_filledPips;
    std::array<RefPtr<Sprite>, kPipCount> m_emptyPips;
    RefPtr<Sprite> m_pSpriteFace;
    RefPtr<Sprite> m_pStarFrame;
    RefPtr<Sprite> m_pRankFrame;
    RefPtr<Sprite> m_pSpBlood;
    RefPtr<Sprite> m_pSpritePanel;
    RefPtr<Label> m_pTextName;
    RefPtr<Label> m_pSpNumber;
    RefPtr<Node> m_pNodeCapacity1;
    RefPtr<Node> m_pNodeCapacity2;
    RefPtr<Node> m_pNodeDamage;
};
