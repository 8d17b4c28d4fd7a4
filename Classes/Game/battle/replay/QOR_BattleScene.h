#pragma once

#include "Engine/scene/Scenes.h"
#include "Game/battle/replay/QOR_BattleLogic.h"

/// The scene on which one battle is replayed. A mode starts one like this:
///
///     const auto record = reply.next<RefPtr<QOR_BattleData>>();
///     showBattle(QOR_BattleInfo::betweenOwners(record, BattleType::Arena),
///                std::make_shared<QOR_ResultRecordProxy>(record));
class QOR_BattleScene : public engine::Scene, public QOR_BattleLogic {
public:
    static constexpr engine::TileFade kTransition{0.8f};

    explicit QOR_BattleScene(bool prologue) : QOR_BattleLogic(prologue) {}

    /// Null for a null `info`. The prologue ends in role creation in place of a result window.
    static RefPtr<QOR_BattleScene> scene(const RefPtr<QOR_BattleInfo>& info, bool prologue = false);

    bool init() override { return initialize(*this); }

private:
    void onTransitionFinished() override { start(); }
};

/// Covers the running scene. Null is ignored.
void pushBattleScene(const RefPtr<QOR_BattleScene>& scene);
/// Makes the scene, gives it the proxy and pushes it.
RefPtr<QOR_BattleScene> showBattle(const RefPtr<QOR_BattleInfo>& info, std::shared_ptr<QOR_ResultLayerProxy> proxy);
/// Puts the battle that a new player watches in place of the running scene.
void showPrologue();
