/*
 * Creates battle scenes and puts them on stage; the fight itself starts when the transition has
 * finished.
 */
#include "Game/battle/replay/QOR_BattleScene.h"

#include "Game/core/text/Texts.h"

RefPtr<QOR_BattleScene> QOR_BattleScene::scene(const RefPtr<QOR_BattleInfo>& info, bool prologue)
{
    const auto scene = make<QOR_BattleScene>(prologue);
    return scene && scene->setBattleInfo(info) ? scene : nullptr;
}

void pushBattleScene(const RefPtr<QOR_BattleScene>& scene)
{
    engine::scenes::push(scene, QOR_BattleScene::kTransition);
}

RefPtr<QOR_BattleScene> showBattle(const RefPtr<QOR_BattleInfo>& info, std::shared_ptr<QOR_ResultLayerProxy> proxy)
{
    const auto scene = QOR_BattleScene::scene(info);
    // A null scene passes through: it gets no proxy, the push ignores it, and the caller receives
    // null.
    if (scene)
        scene->setResultWinProxy(std::move(proxy));
    pushBattleScene(scene);
    return scene;
}

void showPrologue()
{
    constexpr float kSpeedScale = 0.7f;
    const auto record = make<QOR_BattleData>();
    record->loadDisplayData();
    const auto info = make<QOR_BattleInfo>(record, BattleType::Campaign, getMsg(battle::text::PrologueFoes),
                                           getMsg(battle::text::PrologueHeroes));
    info->setSpeedScale(kSpeedScale);
    // Replaces the running scene, so there is no going back to it; battleOver() later replaces
    // this one in turn.
    engine::scenes::replace(QOR_BattleScene::scene(info, true), QOR_BattleScene::kTransition);
}
