/*
 * Draws one chapter of the dungeon column and opens its stages on a tap. The owner hands over the
 * chapter through setData, which redraws at once; a fight reply redraws it again. Every redraw
 * works out the state afresh from the guild's dungeon level and the controller's open and current
 * stage ids, so the node keeps no state but the chapter itself.
 */
#include "Game/family/dungeon/QOR_NodeFamilyChapter.h"

#include "Game/core/helper/Sprites.h"
#include "Game/family/dungeon/DungeonIds.h"
#include "Game/family/dungeon/QOR_LayerFamilyDungen.h"
#include "Game/family/dungeon/QOR_LayerFamilyPVE.h"
#include "Game/family/guild/QOR_FunctionFamily.h"

using namespace dungeon;

QOR_NodeFamilyChapter::QOR_NodeFamilyChapter() : FeatureWindow("res/family_node_chapter.ccbi")
{
    QOR_BIND(m_pNodeSize, m_pBtChapter, m_pNodeClose, m_pNodeLock, m_pLableLock, m_pLableName, m_pNodeTime1,
             m_pNodeTime2);
    QOR_TAP(onChapterClick);
    // A part of a window, which leaves the role header to the window.
    setSkipTurnOnEnter(true);
    bindSize();
    onReply(guild::msg::DungeonFightReply, &QOR_NodeFamilyChapter::onFight);
}

void QOR_NodeFamilyChapter::setData(const RefPtr<QOR_FamilyChapterData>& chapter)
{
    m_chapter = chapter;
    onResetWnd();
}

int QOR_NodeFamilyChapter::rewardTimeValue(u16 dungeonLevel, u16 chapterNumber)
{
    // Each five levels add a step, handed out chapter by chapter. Level 12 gives 12 / 5 = 2 with
    // remainder 2, so chapters 1 and 2 get 2 and later ones 1. Below level 5 the value stays 0 and
    // is not lowered to -1.
    int value = dungeonLevel / 5;
    if (value != 0 && chapterNumber > dungeonLevel % 5)
        --value;
    return value;
}

void QOR_NodeFamilyChapter::setRewardTimeValue(int value)
{
    // At most one mark shows; a value other than 1 or 2 hides both.
    m_pNodeTime1->setVisible(value == 1);
    m_pNodeTime2->setVisible(value == 2);
}

void QOR_NodeFamilyChapter::onResetWnd()
{
    if (!m_chapter)
        return;
    const QOR_FunctionFamily& family = controller();
    const u16 level = family.getFamilyInfo().getPveLv();
    const u32 id = u32(m_chapter->getID());
    const auto number = u16(id / kChapterStep);
    setRewardTimeValue(rewardTimeValue(level, number));
    // The branches below only turn these marks on, so a redraw has to clear what the last one
    // left.
    m_pNodeLock->setVisible(false);
    m_pNodeClose->setVisible(false);
    m_pLableName->setText(m_chapter->getName());
    NSGameHelper::setMenuItemImage4AllState(m_pBtChapter.get(), m_chapter->getPic());
    if (level >= u32(m_chapter->getLimit()) && family.getOpenDungeon() >= id) {
        m_pBtChapter->setEnabled(true);
        const u32 now = family.getNowDungeon();
        // The order of the tests matters: once a current stage before this chapter is ruled out, a
        // differing chapter number can only be a later one, which means this chapter is cleared.
        if (now < id) {
            m_pNodeClose->setVisible(true);
            m_pBtChapter->setEnabled(false);
            m_pLableName->setText(NSGameHelper::fillMsg(text::ChapterAhead, m_chapter->getName()));
        } else if (now / kChapterStep == number) {
            m_pLableName->setText(NSGameHelper::fillMsg(text::ChapterUnderWay, m_chapter->getName()));
        } else {
            m_pLableName->setText(NSGameHelper::fillMsg(text::ChapterCleared, m_chapter->getName()));
        }
    } else {
        m_pBtChapter->setEnabled(false);
        m_pNodeLock->setVisible(true);
        m_pLableLock->setText(NSGameHelper::fillMsg(text::ChapterNeedsLevel, m_chapter->getLimit()));
        m_pLableName->setText(NSGameHelper::fillMsg(text::ChapterLocked, m_chapter->getName()));
    }
}

void QOR_NodeFamilyChapter::onChapterClick()
{
    QOR_LayerFamilyPVE* dungeonWindow = findAncestor<QOR_LayerFamilyPVE>();
    if (!dungeonWindow || !m_chapter)
        return;
    const auto stages = controller().makeWindow<QOR_LayerFamilyDungen>();
    if (!stages)
        return;
    stages->setData(m_chapter);
    dungeonWindow->pushWindow(stages);
}

void QOR_NodeFamilyChapter::onFight()
{
    // Nothing is read from the reply here; the redraw takes the progress from the controller.
    onResetWnd();
}
