/*
 * Draws one stage of the map and handles the taps on it. The look comes from two sources: the
 * chapter from the client's table gives the name and a first layout, then the server's stage for
 * the same battle number decides how far the player has come. A tap counts only on the current
 * stage and leads to a popup, the opponent, the rebirth offer or the opening of the box. Windows
 * are reached only through the WindowCalls handed to create().
 */
#include "Game/battle/expedition/QOR_CrusadeNodeChapter.h"

#include "Engine/gfx/Picture.h"
#include "Engine/layout/Animator.h"
#include "Game/battle/expedition/QOR_CrusadeConfigure.h"
#include "Game/battle/expedition/QOR_CrusadeLayerOpen.h"
#include "Game/battle/expedition/QOR_CrusadeLayerRewardMore.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/Holders.h"
#include "Game/core/helper/Sprites.h"

using namespace expedition;

QOR_CrusadeNodeChapter::QOR_CrusadeNodeChapter() : CenteredWidget("res/crusade_node_chapter.ccbi")
{
    QOR_BIND(m_pNodeChapter, m_pNodeReward, m_pBoxAmiation, m_pNodeRewardMore, m_pRewardIconMore, m_pHeadIcon,
             m_pCurrentArrow, m_pRewardIcon, m_pCustoms, m_pRewardItem, m_pRewardMoreItem, m_pHeadItem,
             m_pCrusadeLevel);
    QOR_TAP(onRewardClicked, onChapterClicked, onRewardMoreClicked);
}

QOR_CrusadeNodeChapter::~QOR_CrusadeNodeChapter() = default;

RefPtr<QOR_CrusadeNodeChapter> QOR_CrusadeNodeChapter::create(const RefPtr<QOR_CrusadeChapterData>& chapter,
                                                              WindowCalls window)
{
    const auto node = make<QOR_CrusadeNodeChapter>();
    if (!node)
        return nullptr;
    node->m_window = std::move(window);
    node->setChapterData(chapter);
    return node;
}

void QOR_CrusadeNodeChapter::setChapterData(const RefPtr<QOR_CrusadeChapterData>& chapter)
{
    m_chapter = chapter;
    onResetWnd();
}

int QOR_CrusadeNodeChapter::getCrusadeBattleID() const
{
    return m_chapter->getIndex();
}

// Clears the finish callback, so that a box still opening when the node leaves the scene does not
// send its reward request afterwards.
void QOR_CrusadeNodeChapter::onExit()
{
    CenteredWidget::onExit();
    if (m_boxOpening)
        m_boxOpening->setOnFinished({});
}

void QOR_CrusadeNodeChapter::onResetWnd()
{
    if (!m_chapter)
        return;
    // The table's type is applied first, so the stage has a basic look even when the server's data
    // for it is absent.
    setVisibleType(m_chapter->getType());
    m_pCustoms->setVisible(false);
    m_pCurrentArrow->setVisible(false);
    m_pCrusadeLevel->setText(m_chapter->getName());

    m_today = QOR_FunctionCrusade::today();
    m_stage = instance<QOR_CrusadeConfigure>().findStage(getCrusadeBattleID());
    // The tap handlers use m_today and m_stage without testing them, so the items must be disabled
    // when either is null. This has to follow setVisibleType, which has just enabled one of them.
    if (!m_today || !m_stage) {
        for (const auto& item : {m_pHeadItem, m_pRewardItem, m_pRewardMoreItem})
            item->setEnabled(false);
        return;
    }

    const StageKind kind = m_stage->getType();
    // A choice is done only when its passed value is exactly 1, while for the other kinds any
    // value but 0 will do. A value of 2 therefore leaves a choice open but counts a battle as
    // beaten.
    const bool done = kind == StageKind::Choice ? m_stage->getChapterStatus() != 0 : m_stage->getPassed() != 0;
    // At most the stage with the current battle number waits for the player, and only until it is
    // done.
    const bool waiting = !done && m_stage->getBattleID() == m_today->getCurBattleID();
    switch (kind) {
    case StageKind::Battle: showBattle(waiting); break;
    case StageKind::Box: showBox(waiting); break;
    case StageKind::Choice: setRewardMoreStatus(waiting); break;
    // For a kind not handled here the table's look stays, without an arrow.
    default: return;
    }
    m_pNodeChapter->setVisible(kind == StageKind::Battle);
    if (waiting)
        showArrow();
}

void QOR_CrusadeNodeChapter::setVisibleType(StageType type)
{
    m_pNodeChapter->setVisible(type == StageType::Battle);
    m_pHeadItem->setEnabled(type == StageType::Battle);
    m_pNodeReward->setVisible(type == StageType::Box);
    m_pRewardItem->setEnabled(type == StageType::Box);
    m_pNodeRewardMore->setVisible(type == StageType::Choice);
    m_pRewardMoreItem->setEnabled(type == StageType::Choice);
}

void QOR_CrusadeNodeChapter::showBattle(bool waiting)
{
    m_pCustoms->setVisible(true);
    // The opponent's portrait is set only for the current stage and for beaten ones; a stage
    // further ahead keeps the picture it has.
    if (waiting || m_stage->getPassed() != 0)
        NSGameHelper::setRoleIcon(m_pHeadIcon, true, m_stage->getHeadIcon(), 0);
}

void QOR_CrusadeNodeChapter::showBox(bool waiting)
{
    if (waiting)
        setRewardStatus(BoxLook::Closed);
    else if (m_stage->getPassed() == 0 || m_stage->getChapterStatus() == 1)
        setRewardStatus(BoxLook::Open);
}

void QOR_CrusadeNodeChapter::setRewardStatus(BoxLook look)
{
    // Indexed by the value of BoxLook, so the order must match the enum: Closed is 0, Grey is 1
    // and Open is 2.
    static constexpr const char* kPictures[] = {"yz_baoxiang_weidakai.png", "yz_baoxiang_huise.png",
                                                "yz_baoxiang_dakai.png"};
    engine::pictures::addSheet("yz_ui.plist");
    NSGameHelper::setSpriteFrame(m_pRewardIcon, kPictures[std::size_t(look)]);
}

void QOR_CrusadeNodeChapter::setRewardMoreStatus(bool waiting)
{
    engine::pictures::addSheet("up_crusade.plist");
    m_pRewardIconMore->setVisible(waiting);
    if (waiting)
        m_pRewardIconMore->addChild(loadSingleCcb("res/Ani_fox_tail.ccbi"));
}

void QOR_CrusadeNodeChapter::showArrow()
{
    m_pCurrentArrow->setVisible(true);
    // The two moves cancel out, 10 up and 10 down in one second, so the arrow does not drift
    // however long it runs.
    m_pCurrentArrow->run(act::forever(act::sequence({act::moveBy(0.5f, {0, 10}), act::moveBy(0.5f, {0, -10})})));
}

// With 5 as the current battle, stage 4 shows the message and returns false, stage 5 returns true,
// and stage 6 returns false without a word.
bool QOR_CrusadeNodeChapter::answersTap(TextId whenPassed) const
{
    const int current = m_today->getCurBattleID();
    if (getCrusadeBattleID() < current)
        showMessage(whenPassed);
    return getCrusadeBattleID() == current;
}

void QOR_CrusadeNodeChapter::onChapterClicked()
{
    QOR_FunctionCrusade* expedition = findFunction<QOR_FunctionCrusade>();
    // Only push is tested, yet offerRebirth and showOpponent are called below, and calling an
    // empty std::function throws. A caller must therefore set all three or leave push empty.
    if (!m_window.push || !expedition || !answersTap(text::AlreadyBeaten))
        return;
    // The order matters: a closed road comes before a fallen lineup, and the opponent is shown
    // only when neither stands in the way.
    if (!m_today->getOpen())
        m_window.push(QOR_CrusadeLayerOpen::create(*expedition));
    else if (m_today->getIsAlive())
        m_window.offerRebirth();
    else
        m_window.showOpponent(m_chapter);
}

void QOR_CrusadeNodeChapter::onRewardClicked()
{
    // Further taps are ignored while the opening animation plays, so that it is not restarted.
    const bool opening = m_boxOpening && !m_boxOpening->playing().empty();
    if (opening || !answersTap(text::AlreadyClaimed))
        return;
    if (m_stage->getPassed() != 0)
        return showMessage(text::AlreadyClaimed);

    RefPtr<engine::Animator> timelines;
    const auto box = loadSingleCcb("res/QV_UI_tx_Expedition_box.ccbi", nullptr, &timelines);
    // If the animation cannot be loaded, the box stays as it is and no request is sent.
    if (!box || !timelines)
        return;
    m_pRewardIcon->setVisible(false);
    refill(*m_pBoxAmiation, box);
    m_boxOpening = timelines;
    // The reward is asked for only when the animation ends. The battle number is copied at the
    // tap, because a new list may change m_today in the meantime, and the callback does not depend
    // on this node.
    m_boxOpening->setOnFinished(
        [battleId = m_today->getCurBattleID()] { QOR_FunctionCrusade::sendCrusadeReward(battleId, Prize::Box); });
}

void QOR_CrusadeNodeChapter::onRewardMoreClicked()
{
    QOR_FunctionCrusade* expedition = findFunction<QOR_FunctionCrusade>();
    if (m_window.push && expedition && answersTap(text::AlreadyClaimed))
        m_window.push(QOR_CrusadeLayerRewardMore::create(*expedition, *m_stage));
}
