/*
 * Draws a stage's row: its name, yield, fights left and stars, and whether it is open. Whether it
 * is open comes from the progress that the main window is showing, while the fights and stars come
 * from the row's own record. A row may be made without a stage, and then it stays blank and
 * ignores taps.
 */
#include "Game/battle/campaign/chapter/QOR_AbsolvedNodeDungeon.h"

#include "Game/battle/campaign/QOR_AbsolvedLayerMain.h"
#include "Game/battle/campaign/StageRules.h"
#include "Game/battle/campaign/chapter/MonsterIcon.h"
#include "Game/battle/campaign/config/QOR_DungeonTemplate.h"
#include "Game/battle/campaign/progress/QOR_BattleProgress.h"

#include <fmt/format.h>

namespace {

/// A higher count of fights left is one that has run below zero.
constexpr u16 kMostRestTimes = 99;

} // namespace

QOR_AbsolvedNodeDungeon::QOR_AbsolvedNodeDungeon(RefPtr<QOR_DungeonTemplate> stage, RefPtr<QOR_Dungeon> record)
    : QOR_ResWindow("res/pve_node_dungeon.ccbi"), m_stage(std::move(stage)), m_record(std::move(record))
{
    QOR_BIND(m_pNodeActivated, m_pLabelName, m_pLabelTimes, m_pLabelExp, m_pLabelCoin, m_pOrder, m_pMonster, m_pBgBlue,
             m_pBgRed, m_pBgGray, m_pEnter, m_pIconNomal, m_pBgClose);
    bindMembers("m_pSpriteStar{}", m_stars, 0);
    bindSize();
    QOR_TAP(onDungeonClicked);
}

bool QOR_AbsolvedNodeDungeon::isOpen() const
{
    const QOR_BattleProgress* progress = QOR_AbsolvedLayerMain::shownProgress();
    // Stages up to and including the frontier are open: with a frontier ID of 1012, stage 1012 is
    // open and 1013 is not. Without any progress every stage is closed.
    return progress && m_stage && m_stage->getID() <= progress->getDungeonID();
}

void QOR_AbsolvedNodeDungeon::onResetWnd()
{
    m_pNodeActivated->setVisible(false);
    if (!m_stage)
        return;
    m_pLabelName->setText(m_stage->getName());
    m_pOrder->setText(std::to_string(m_stage->getNumber()));
    campaign::showWinYield(*m_pLabelExp, *m_pLabelCoin);
    showRecord();

    const bool open = isOpen();
    m_pBgBlue->setVisible(open);
    m_pBgGray->setVisible(!open);
    // Does not depend on the stage being open, so a boss stage shows this along with the blue or
    // the grey background.
    m_pBgRed->setVisible(m_stage->isBossStage());
    m_pEnter->setEnabled(open);
    m_pIconNomal->setVisible(!open);
    m_pBgClose->setVisible(!open);
    // The old icon has to go first, or each refresh would add another.
    m_pMonster->removeAllChildren();
    if (open)
        showMonster();
}

void QOR_AbsolvedNodeDungeon::showRecord()
{
    const u16 left = m_record ? m_record->getRestTimes() : m_stage->getMaxTimes();
    // The count is unsigned, so one below zero reads as 65535 and is shown as 0. A stage without a
    // record shows its full number of fights.
    m_pLabelTimes->setText(fmt::format("{}/{}", m_record && left > kMostRestTimes ? 0 : left, m_stage->getMaxTimes()));
    // A best score of 2 lights the stars at 0 and 1.
    for (std::size_t index = 0; index < m_stars.size(); ++index)
        m_stars[index]->setVisible(m_record && index < m_record->getBestScore());
}

void QOR_AbsolvedNodeDungeon::showMonster()
{
    if (QOR_NodeIconUnit* icon = campaign::SetMonstIcon(m_stage->getDungeon_icon(), *m_pMonster))
        icon->setNameText("");
}

void QOR_AbsolvedNodeDungeon::onDungeonClicked()
{
    if (isOpen())
        report(&Callbacks::onDungeon, *m_stage);
}
