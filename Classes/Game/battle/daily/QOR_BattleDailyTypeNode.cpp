/*
 * Draws a dungeon type's banner and opens its levels on a tap. Whether the banner can be tapped is
 * asked of the daily controller during set-up. The level window is pushed onto the function window
 * currently on show, so a tap does nothing when that window or the controller is absent.
 */
#include "Game/battle/daily/QOR_BattleDailyTypeNode.h"

#include "Game/battle/daily/QOR_BattleDailyChooseLevelLayer.h"
#include "Game/battle/daily/QOR_FunctionBattleDaily.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/Sprites.h"
#include "Game/core/scene/QOR_SceneMain.h"

namespace {

struct Banner {
    std::string_view open;
    std::string_view closed;
};

// Indexed by type. The picture numbers do not follow that order: type 1 takes 5 and 6, type 2
// takes 3 and 4.
constexpr Banner kBanners[daily::kTypeCount] = {{"rc_biaoqian_1.png", "rc_biaoqian_2.png"},
                                                {"rc_biaoqian_5.png", "rc_biaoqian_6.png"},
                                                {"rc_biaoqian_3.png", "rc_biaoqian_4.png"},
                                                {"rc_biaoqian_7.png", "rc_biaoqian_8.png"}};

} // namespace

QOR_BattleDailyTypeNode::QOR_BattleDailyTypeNode(int type)
    : QOR_ResWindow("res/battle_daily_type_node.ccbi"), m_type(type)
{
    QOR_BIND(m_pMenuItem);
    bindSize();
    QOR_TAP(onDungeonClicked);
}

void QOR_BattleDailyTypeNode::onFinishedInitialize()
{
    // This sets every state, so the closed picture has to come after it or it would be
    // overwritten.
    NSGameHelper::setMenuItemImage4AllState(m_pMenuItem, kBanners[m_type].open);
    m_pMenuItem->setPicture(MenuItem::State::Disabled, NSGameHelper::createSpriteFrame(kBanners[m_type].closed));
    const auto* controller = findFunction<QOR_FunctionBattleDaily>();
    m_pMenuItem->setEnabled(controller && controller->isDailyDungeonOpen(m_type));
}

void QOR_BattleDailyTypeNode::onDungeonClicked()
{
    const QOR_SceneMain* scene = QOR_SceneMain::getCurrentInstance();
    QOR_FunctionBattleDaily* daily = findFunction<QOR_FunctionBattleDaily>();
    auto* feature = scene ? engine::as<QOR_Window>(scene->getCurrentFunctionWindow()) : nullptr;
    if (feature && daily)
        feature->pushWindow(QOR_BattleDailyChooseLevelLayer::create(*daily, m_type));
}
