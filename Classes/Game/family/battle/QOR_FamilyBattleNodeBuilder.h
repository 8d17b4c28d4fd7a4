#pragma once

#include "Game/core/window/QOR_ResWindow.h"
#include "Game/family/guild/QOR_FamilyBattleRole.h"

#include <array>
#include <deque>

class QOR_FunctionFamily;

namespace engine {
class ProgressBar;
}

/// One participant on the guild battle's map: a cannon in one of four states, with the participant's name, energy,
/// action and strength. The inspect and hit effects play when the server confirms them, and the figures change once
/// they have played.
class QOR_FamilyBattleNodeBuilder : public QOR_ResWindow {
public:
    QOR_FamilyBattleNodeBuilder();

    /// Keeps the participant's record, which a new battle info replaces in the controller.
    void setData(const RefPtr<QOR_FamilyBattleRole>& role, QOR_FunctionFamily* family);
    const RefPtr<QOR_FamilyBattleRole>& getRole() const { return m_role; }
    u32 getRoleId() const { return m_role ? m_role->getRoleId() : 0; }
    bool isUnveiled() const { return m_role && m_role->getUnveiled() != 0; }
    bool checkAttack() const { return m_role && m_role->getHpPercent() > 50; }

    void showAsOppo();
    void setFrameScale(float factor);
    void displayForStage(u8 stage);
    void showSelected(bool selected, bool plain);
    void showDisplayFrame(bool opposing);
    void showInspectAnimation();
    void showAttackAnimation();
    void onInspecAnimationDone();
    void onBoomAnimationDone();
    void hideAll();

    /// Set while an inspect or an attack of this participant waits for its effect; refreshes wait for it too.
    void setWaitingForAnimation(bool waiting) { m_animationPending = waiting; }
    bool isWaitingForAnimation() const { return m_animationPending; }

    void onResetWnd() override;
    void onBtnTouched();

protected:
    void onFinishedInitialize() override;
    void onExit() override;

private:
    void playEffect(const char* path, std::deque<RefPtr<engine::Animator>>& running,
                    void (QOR_FamilyBattleNodeBuilder::*done)());
    void endEffect(std::deque<RefPtr<engine::Animator>>& running, std::deque<RefPtr<Node>>& nodes);

    RefPtr<Sprite> m_pSpriteFrame1;
    RefPtr<Sprite> m_pSpriteFrame2;
    RefPtr<Sprite> m_pSpriteFrame3;
    RefPtr<Sprite> m_pSpriteFrameOppo1;
    RefPtr<Sprite> m_pSpriteFrameOppo2;
    RefPtr<Sprite> m_pSpriteFrameOppo3;
    RefPtr<Node> m_pNodeFrame;
    RefPtr<Node> m_pNodeFrameOppo;
    RefPtr<Node> m_pNodeFrameAni;
    RefPtr<Node> m_pNodeSelect;
    RefPtr<Sprite> m_pSpriteSelect;
    RefPtr<Label> m_pLabelName;
    RefPtr<Label> m_pLabelOwner;
    RefPtr<Label> m_pLabelGet;
    RefPtr<Label> m_pLabelAction;
    RefPtr<Node> m_pNodeTop;
    RefPtr<Node> m_pNodeBottom;
    RefPtr<Sprite> m_pSpriteBar;
    RefPtr<Label> m_pLabelPercent;
    RefPtr<Node> m_pNodeHp;

    RefPtr<QOR_FamilyBattleRole> m_role;
    QOR_FunctionFamily* m_family = nullptr;
    bool m_oppo = false;
    bool m_animationPending = false;
    RefPtr<engine::ProgressBar> m_bar;
    std::deque<RefPtr<engine::Animator>> m_inspects;
    std::deque<RefPtr<engine::Animator>> m_hits;
    std::deque<RefPtr<Node>> m_inspectNodes;
    std::deque<RefPtr<Node>> m_hitNodes;
};
