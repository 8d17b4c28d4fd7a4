/*
 * Builds one map page: the background, and over it a node for each configured chapter, hidden when
 * it lies beyond the frontier. Each node gets its place, a star tally and the page's callbacks
 * from addChapter. The page must take its size from the background before onResetWnd runs, because
 * chapter positions are percentages of that size.
 */
#include "Game/battle/campaign/map/QOR_AbsolveNodePage.h"

#include "Game/battle/campaign/QOR_FunctionAbsolved.h"
#include "Game/battle/campaign/config/QOR_AbsolvedConfigure.h"
#include "Game/battle/campaign/map/QOR_AbsolvedNodeChapter.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/Sprites.h"

#include <fmt/format.h>

namespace {

constexpr int kChapterTutorialTag = 1010;
/// The tutorial leads through a page's first chapters only.
constexpr std::size_t kGuidedChapters = 2;
constexpr Vec2 kTutorialLift{0, 40};

/// "7/12". The stage records are fetched only when a chapter is opened, and the server's count only at login, so
/// the higher of the two holds.
std::string tallyOf(const QOR_BattleChpterInfo& chapter)
{
    u16 stars = 0;
    u16 stageCount = 0;
    // Stages are counted from the configuration, so one without a record still raises the maximum:
    // results of 3, 3 and 1 with a fourth stage unfought give 7/12.
    if (const auto* stages = instance<QOR_AbsolvedConfigure>().getChapterDungeonsID(chapter.getChapterID())) {
        for (const auto& stage : stages->getDungeons()) {
            ++stageCount;
            if (const QOR_Dungeon* record = chapter.queryDungeon(stage->getID()))
                stars += record->getBestScore();
        }
    }
    if (auto* best = findFunction<QOR_FunctionAbsolved>()->getChapterBestScoreInfo(chapter.getChapterID())) {
        // Raising comes first, so the kept score is at least the local sum and the test below
        // holds only when the server knew more. With no records loaded and 7 stars kept for 4
        // stages, the kept pair is shown.
        best->raiseTo(stars, stageCount);
        if (best->getbestScore() > stars) {
            stars = best->getbestScore();
            stageCount = best->getchapterCount();
        }
    }
    return fmt::format("{}/{}", stars, stageCount * campaign::kMostStars);
}

} // namespace

QOR_AbsolveNodePage::QOR_AbsolveNodePage(RefPtr<QOR_ChapterPage> page, RefPtr<QOR_BattleProgress> progress)
    : QOR_MsgWindow("res/pve_layer_chapter.ccbi"), m_page(std::move(page)), m_progress(std::move(progress))
{
    QOR_BIND(m_pSpriteBG);
    bindMember("node_chapter_node", m_chapterHolder);
    onReply(campaign::msg::ChapterReply, &QOR_AbsolveNodePage::removeLoading);
}

void QOR_AbsolveNodePage::onFinishedInitialize()
{
    setSize(m_pSpriteBG->size());
    onResetWnd();
    // The tutorial pointer is placed only at the frontier chapter, so a page without that chapter
    // has no use for it.
    if (!m_page || !m_progress || !m_page->hasChapter(m_progress->getChapterID()))
        ignoreTutorialNodes();
}

void QOR_AbsolveNodePage::SetCallBackProcess(const Callbacks& callbacks)
{
    CampaignChild::SetCallBackProcess(callbacks);
    // Nodes already on the page get the callbacks here; those built by a later reset take them in
    // addChapter.
    for (const RefPtr<Node>& child : m_chapterHolder->children()) {
        if (auto* chapter = engine::as<QOR_AbsolvedNodeChapter>(child))
            chapter->SetCallBackProcess(callbacks);
    }
}

void QOR_AbsolveNodePage::onResetWnd()
{
    if (!m_page)
        return;
    NSGameHelper::setSpriteFrame(m_pSpriteBG, m_page->getBackground());
    // Without this a second reset would double the chapters and upset the child count that
    // addChapter tests.
    m_chapterHolder->removeAllChildren();
    if (!m_progress)
        return;
    for (const auto& chapter : m_page->getChapters())
        addChapter(chapter);
}

void QOR_AbsolveNodePage::addChapter(const RefPtr<QOR_ChapterData>& chapter)
{
    auto* node = m_chapterHolder->emplaceChild<QOR_AbsolvedNodeChapter>(chapter);
    if (!node)
        return;
    const u32 id = chapter->getChapterId();
    const bool isFrontier = id == m_progress->getChapterID();
    const Vec2 percent = chapter->getLocation();
    // Only x is shifted, by half the node's width: at 25 percent of an 800 wide page, a node 100
    // wide goes to 200 - 50 = 150.
    node->setPosition({percent.x / 100 * size().width - node->size().width / 2, percent.y / 100 * size().height});
    node->setVisible(id <= m_progress->getChapterID());
    // The query creates an empty record for a chapter that has none, hidden chapters included.
    node->setBestScore(chapter->getName(), tallyOf(m_progress->queryBattleChapterInfoByChapterID(id)));
    node->enableEffect(isFrontier);
    node->SetCallBackProcess(callbacks());

    Node* pointer = getTutorialNodeByTag(kChapterTutorialTag);
    // The new node is already among the children, so the count is its place on the page, from 1.
    if (pointer && isFrontier && m_chapterHolder->children().size() <= kGuidedChapters)
        pointer->setPosition(node->position() + kTutorialLift);
}
