/*
 * Draws one daily level from two sources: the server's entry gives the id and the required role
 * level, the client's template the name and the suggested power. A tap is checked against the
 * fights left and the role's energy and then handed to the owner's callback; the row sends no
 * request itself.
 */
#include "Game/battle/daily/QOR_BattleDailyNode.h"

#include "Game/battle/daily/QOR_FunctionBattleDaily.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/NumberFormats.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/core/role/RoleLevel.h"
#include "Game/core/text/CommonTexts.h"

#include <algorithm>

namespace {

/// The last digit of a dungeon's id is its grade.
std::string_view pictureOf(u32 dungeonId)
{
    static constexpr std::string_view kGrades[] = {"rc_tubiao_1.png", "rc_tubiao_2.png", "rc_tubiao_3.png",
                                                   "rc_tubiao_4.png", "rc_tubiao_5.png"};
    // The clamp keeps the index inside the table whatever the id: 1203 takes the third picture,
    // 1200 is raised to the first and 1207 lowered to the fifth.
    return kGrades[std::clamp<std::size_t>(dungeonId % 10, 1, std::size(kGrades)) - 1];
}

} // namespace

QOR_BattleDailyNode::QOR_BattleDailyNode() : QOR_ResWindow("res/battle_daily_node.ccbi")
{
    QOR_BIND(m_pNodeUnlock, m_pLabelTitle, m_pLabelLevelLimit, m_pLabelFightPower, m_pSpriteLevel);
    bindSize();
    QOR_TAP(onChallenageClicked);
}

void QOR_BattleDailyNode::setData(int type, RefPtr<QOR_BattleDailyInfo> level, RefPtr<QOR_BattleDailyTemplate> look)
{
    m_type = type;
    m_level = std::move(level);
    m_template = std::move(look);
    onResetWnd();
}

void QOR_BattleDailyNode::onResetWnd()
{
    // A reset that comes before setData has supplied both halves leaves the layout as it is.
    if (!m_level || !m_template)
        return;
    m_pSpriteLevel->setPicture(pictureOf(m_level->getDungeonID()));
    m_pLabelTitle->setText(m_template->getName());
    m_pLabelLevelLimit->setText(fillMsg(common::text::OpensAtLevel, m_level->getLevel()));
    NSGameHelper::setNumber(m_pLabelFightPower, m_template->getSuggestPower());

    // The limit is inclusive: a role of level 30 unlocks a row that asks for 30.
    const bool unlocked = roleLevel() >= m_level->getLevel();
    m_pNodeUnlock->setVisible(unlocked);
    m_pLabelLevelLimit->setVisible(!unlocked);
}

void QOR_BattleDailyNode::onChallenageClicked()
{
    const auto& controller = *findFunction<QOR_FunctionBattleDaily>();
    if (controller.getCountByType(m_type) == 0)
        return showMessage(common::text::NoChallengesLeft);
    if (instance<QOR_RoleData>().getEnergy() < controller.getEnergyByType(m_type))
        return showMessage(daily::text::TooLittleEnergy);
    if (m_onFight && m_template)
        m_onFight(*m_template);
}
