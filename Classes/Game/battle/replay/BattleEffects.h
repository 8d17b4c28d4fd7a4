#pragma once

#include "Game/core/Ui.h"

class QOR_ActionEffect;
class QOR_CustomWindow;

/// Puts everything that flies or overlays on the battlefield's effect layer. That layer is scaled; all points here
/// are on the screen.
class BattleEffects {
public:
    explicit BattleEffects(Node& layer) : m_layer(layer) {}

    /// An effect with a member "mpcover" darkens the screen around `face`.
    void playOnCard(const QOR_ActionEffect& effect, Vec2 point, const Sprite& face);
    void playTowards(const QOR_ActionEffect& effect, Vec2 from, Vec2 to);
    void showCutIn(const RefPtr<Node>& cutIn);

    void showDamage(i64 value, bool critical, Vec2 point);
    void showRageChange(int pips, Vec2 point);

    void addReelEffect(Vec2 point);
    /// Takes the stun marks off all fighters.
    void delReelEffect();
    void addGrave(int position, Vec2 point);
    void removeGrave(int position);

    /// Removes the effects, numbers and stun marks.
    void clearLayerEffect();

private:
    void place(const RefPtr<Node>& node, Vec2 point, int z, int tag);
    /// Shows it from the effect's start time on, for as long as `middle` lasts.
    RefPtr<QOR_CustomWindow> launch(const QOR_ActionEffect& effect, Vec2 point, int z, const engine::Action& middle);
    void removeAll(int tag);

    Node& m_layer;
};
