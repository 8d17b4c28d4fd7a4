/*
 * Lists a chapter's stages in a table and shows its star boxes, both drawn from the shared
 * progress record. Initialization sizes the list and creates the table; onResetWnd then fills it,
 * so it must not run earlier. Replies to chapter and progress requests rebuild everything and
 * scroll to the frontier, while a sweep's reply rebuilds but keeps the scroll position. Taps on
 * rows and boxes are passed on through the callbacks.
 */
#include "Game/battle/campaign/chapter/QOR_AbsolvedLayerChapterDetail.h"

#include "Game/battle/campaign/chapter/QOR_AbsolvedNodeDungeon.h"
#include "Game/battle/campaign/config/QOR_AbsolvedConfigure.h"
#include "Game/battle/campaign/progress/QOR_BattleProgress.h"
#include "Game/shell/tutorial/QOR_TutorialManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

/// Counted from the top of the view, from 1.
constexpr int kFrontierRow = 3;

} // namespace

QOR_AbsolvedLayerChapterDetail::QOR_AbsolvedLayerChapterDetail(RefPtr<QOR_ChapterData> chapter,
                                                               RefPtr<QOR_BattleProgress> progress)
    : FeatureWindow("res/pve_layer_chapterlist.ccbi", Modal::FullScreen), m_chapter(std::move(chapter)),
      m_progress(std::move(progress)),
      m_stages(instance<QOR_AbsolvedConfigure>().getChapterDungeonsID(m_chapter->getChapterId()))
{
    // The role header stays as the map has it.
    setSkipTurnOnEnter(true);
    QOR_BIND(m_pNodeContainer, m_pScaleBg, m_pLabelChapterName, m_pStarNum, m_pBtnReward);
    bindMembers("m_pMenuBox{}", m_boxes);
    bindMembers("m_pNodeEffective{}", m_boxEffects);
    bindMembers("m_pLabelNStar{}", m_boxNeeds);
    QOR_TAP(onBoxClicked);
    bindClose("onCloseClick");
    onReply(campaign::msg::ChapterReply, &QOR_AbsolvedLayerChapterDetail::onChapter);
    onReply(campaign::msg::FightReply, &QOR_AbsolvedLayerChapterDetail::removeLoading);
    onReply(campaign::msg::ProgressReply, &QOR_AbsolvedLayerChapterDetail::onChapter);
    onReply(campaign::msg::SweepReply, &QOR_AbsolvedLayerChapterDetail::onSweep);
}

void QOR_AbsolvedLayerChapterDetail::onFinishedInitialize()
{
    // Must come before the table is made, which takes the container as its frame.
    fitList();
    m_source.setUnitSize(QOR_AbsolvedNodeDungeon::getUnitSize());
    m_source.setCreateUnit(std::bind_front(&QOR_AbsolvedLayerChapterDetail::createPageUnit, this));
    m_table = addTableView(*m_pNodeContainer, m_source, TableView::FillOrder::TopDown);
    startTimer(&QOR_AbsolvedLayerChapterDetail::followTutorial);
}

void QOR_AbsolvedLayerChapterDetail::fitList()
{
    // Makes the container as tall as the distance between its own position and the button's. With
    // the container at 900, the button at 200 and a height of 500, the growth is 200 and the new
    // height 700. The background grows by the same amount, which keeps its margin. The growth is
    // worked out before the loop because the loop changes the height it is based on.
    const float growth = m_pNodeContainer->position().y - m_pBtnReward->position().y - m_pNodeContainer->size().height;
    for (Node* node : std::initializer_list<Node*>{m_pNodeContainer, m_pScaleBg})
        node->setSize({node->size().width, node->size().height + growth});
}

void QOR_AbsolvedLayerChapterDetail::onResetWnd()
{
    // The stages are null when the chapter's configuration could not be loaded; the window then
    // stays as the layout has it.
    if (!m_stages)
        return;
    m_pLabelChapterName->setText(m_chapter->getName());
    m_source.setRows(m_stages->getDungeons());
    m_table->reload();
    scrollToFrontier();
    showBoxes();
}

RefPtr<Node> QOR_AbsolvedLayerChapterDetail::createPageUnit(const RefPtr<QOR_DungeonTemplate>& stage, int index)
{
    const auto& record = m_progress->queryBattleChapterInfoByChapterID(m_chapter->getChapterId());
    const auto row = make<QOR_AbsolvedNodeDungeon>(stage, record.queryDungeon(stage->getID()));
    if (!row)
        return nullptr;
    // Only the row that the tutorial points at keeps its tutorial nodes, so a step cannot find the
    // same node in several rows.
    if (index != instance<QOR_TutorialManager>().getCellIndex())
        row->ignoreTutorialNodes();
    row->SetCallBackProcess(callbacks());
    row->setPosition(m_source.getUnitSize().center());
    return row;
}

void QOR_AbsolvedLayerChapterDetail::scrollToFrontier()
{
    // The last digit of the frontier stage's ID is its number in the chapter, with 0 standing for
    // the tenth.
    const int number = int(m_progress->getDungeonID() % 10);
    const bool showsEnd = number == 0 || m_chapter->getChapterId() < m_progress->getChapterID();
    const float top = m_table->minOffset().y;
    const float end = m_table->maxOffset().y;
    // Puts the frontier in the third visible row. For stage 5 and rows 100 high the offset is top
    // + 200, which leaves stages 3 and 4 above it. Stages 1 and 2 would land before the top, and
    // the clamp holds them there.
    const float wanted = showsEnd ? end : top + float(number - kFrontierRow) * m_source.getUnitSize().height;
    m_table->setOffset({0, std::clamp(wanted, top, end)});
}

void QOR_AbsolvedLayerChapterDetail::showBoxes()
{
    const auto& record = m_progress->queryBattleChapterInfoByChapterID(m_chapter->getChapterId());
    for (u8 box = 1; box <= campaign::kBoxCount; ++box) {
        const bool taken = record.isBoxTaken(box);
        const u8 need = m_chapter->getStarNum(box);
        // A box that is not yet earned stays enabled, so its contents can be looked at; only the
        // effect tells that it can be claimed.
        m_boxes[box - 1]->setEnabled(!taken);
        m_boxEffects[box - 1]->setVisible(!taken && record.getAllStar() >= need);
        m_boxNeeds[box - 1]->setText(std::to_string(need));
    }
    // The last box's need serves as the total, so 12 stars towards a need of 30 read "12/30".
    m_pStarNum->setText(fmt::format("{}/{}", record.getAllStar(), m_chapter->getStarNum(campaign::kBoxCount)));
}

void QOR_AbsolvedLayerChapterDetail::followTutorial()
{
    auto& guide = instance<QOR_TutorialManager>();
    const QOR_TutorialTemplete* step = guide.getCurrentStep();
    // Runs on a timer until the tutorial ends or reaches its "break" step. Touch is given back
    // before the timer stops, or the list would stay locked.
    const bool released = guide.isTutorialFinished() || (step && step->getPartName() == "break");
    m_table->setTouchEnabled(released || !guide.getIsGuiding());
    if (released)
        stopTimer(&QOR_AbsolvedLayerChapterDetail::followTutorial);
}

void QOR_AbsolvedLayerChapterDetail::onBoxClicked(Node& sender)
{
    // The tag set in the layout is the box's number; other tags are ignored.
    if (sender.tag() >= 1 && sender.tag() <= campaign::kBoxCount)
        report(&Callbacks::onBox, *m_chapter, u8(sender.tag()));
}

void QOR_AbsolvedLayerChapterDetail::onChapter()
{
    removeLoading();
    onResetWnd();
}

// A sweep leaves the list where it was.
void QOR_AbsolvedLayerChapterDetail::onSweep()
{
    removeLoading();
    // Must be read before the reset, which scrolls to the frontier.
    const Vec2 offset = m_table->offset();
    onResetWnd();
    m_table->setOffset(offset);
}
