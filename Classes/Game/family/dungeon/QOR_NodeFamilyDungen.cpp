/*
 * Holds the two small nodes of a chapter's window: a stage with its boss and fight button, and a
 * member's blessing icon. Both only display what they are given and pass taps on, the stage as a
 * fight request through the controller and the icon as a call to the enclosing chapter window,
 * which keeps the choice.
 */
#include "Game/family/dungeon/QOR_NodeFamilyDungen.h"

#include "Game/core/helper/Sprites.h"
#include "Game/core/icons/QOR_IconNodeBase.h"
#include "Game/core/icons/QOR_NodeIconUnit.h"
#include "Game/family/dungeon/DungeonIds.h"
#include "Game/family/dungeon/QOR_LayerFamilyDungen.h"
#include "Game/family/guild/QOR_FunctionFamily.h"

namespace {

constexpr float kBossScale = 0.8f;

} // namespace

QOR_NodeFamilyDungen::QOR_NodeFamilyDungen() : QOR_ResWindow("res/family_copy_dungen_node.ccbi")
{
    QOR_BIND(m_pNodeSize, m_pMonster, m_pLableName, m_pNodePass, m_pOrder, m_pBtFight);
    QOR_TAP(onFightClick);
    bindSize();
}

void QOR_NodeFamilyDungen::setData(const RefPtr<QOR_FamilyDungenData>& stage, bool isCurrent)
{
    m_stage = stage;
    m_isCurrent = isCurrent;
    onResetWnd();
}

void QOR_NodeFamilyDungen::onResetWnd()
{
    // setData redraws immediately, so setDataSource has to come first, or the stage stays undrawn
    // until the next reset.
    if (!m_stage || !m_family)
        return;
    // The node can be given another stage, and without this the bosses would pile up.
    m_pMonster->removeAllChildren();
    if (const auto boss = QOR_NodeIconUnit::createByTid(u32(m_stage->getBOSSID()), RewardType::Partner)) {
        if (QOR_IconNodeBase* icon = boss->getNodeIcon())
            icon->setTouchEnableEx(false);
        boss->setNameText("");
        if (Node* layout = boss->root())
            layout->setScale(kBossScale);
        m_pMonster->addChild(boss);
    }
    m_pLableName->setText(m_stage->getName());
    m_pBtFight->setEnabled(m_isCurrent);
    // Strictly below: the current stage itself is not yet passed.
    m_pNodePass->setVisible(u32(m_stage->getID()) < m_family->getNowDungeon());
    // The place within the chapter, which may reach 10 and beyond.
    m_pOrder->setText(std::to_string(u32(m_stage->getID()) % dungeon::kChapterStep));
}

void QOR_NodeFamilyDungen::onFightClick()
{
    if (!m_family)
        return;
    showLoading();
    // The request names no stage, which fits a button enabled for the current stage alone.
    m_family->cs_family_dungeon_fight();
}

QOR_NodeFamilyBlessIcon::QOR_NodeFamilyBlessIcon() : QOR_ResWindow("res/family_node_flessicon.ccbi")
{
    QOR_BIND(m_pSpriteIcon, m_pLableName, m_pNodeSelect, m_pNodeSize);
    QOR_TAP(onIconClick);
    bindSize();
}

void QOR_NodeFamilyBlessIcon::setIcon(bool isMale, u32 head, u8 title, const std::string& name)
{
    NSGameHelper::setRoleIcon(m_pSpriteIcon.get(), isMale, head, title);
    m_pLableName->setText(name);
}

void QOR_NodeFamilyBlessIcon::onIconClick()
{
    // The icon leaves its own mark alone, since choosing one blessing may have to clear another.
    if (QOR_LayerFamilyDungen* chapter = findAncestor<QOR_LayerFamilyDungen>())
        chapter->resetBless(u32(tag()));
}
