/*
 * Shows the gift goals in one table that switches between three pages, and carries a claim from a
 * row's button to the server and back. Opening fills a list and a source for each kind, then
 * go2Page picks the page and onResetWnd redraws it, creating the table the first time. A claim
 * goes from the row through DrawDaily to the request, and onClaimReply marks the goal and redraws.
 * These steps share m_page, m_lists and m_sources, so the lists must be filled before the first
 * go2Page.
 */
#include "Game/commerce/gift/QOR_GiftLayerMain.h"

#include "Game/commerce/gift/QOR_FunctionGift.h"
#include "Game/commerce/gift/QOR_GiftNodeReward.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/NSGameHelper.h"
#include "Game/core/lists/UnitSource.h"
#include "Game/core/reward/QOR_LayerIconRewardMore.h"
#include "Game/shell/tutorial/QOR_TutorialManager.h"

#include <algorithm>

using namespace gift;

namespace {

TextId pageText(EGiftType kind)
{
    switch (kind) {
    case EGiftType::Online: return text::OnlinePage;
    case EGiftType::Level: return text::LevelPage;
    case EGiftType::LoginDays: return text::LoginDaysPage;
    }
    return text::OnlinePage;
}

UiText notReachedText(EGiftType kind)
{
    switch (kind) {
    case EGiftType::Online: return text::NotOnlineLongEnough;
    case EGiftType::Level: return text::LevelTooLow;
    case EGiftType::LoginDays: return text::DayNotCome;
    }
    return std::string{};
}

} // namespace

QOR_GiftLayerMain::QOR_GiftLayerMain() : FeatureWindow("res/gift_layer_main.ccbi", Modal::FullScreen)
{
    // The numbers in the names start at 0 and follow the order of kPages, so index 2 is the online
    // page in all three arrays.
    bindMembers("m_pBtn{}", m_pBtn, 0);
    bindMembers("m_pNodeNum{}", m_pNodeNum, 0);
    bindMembers("m_pLabelNum{}", m_pLabelNum, 0);
    QOR_BIND(m_pContainer, m_pDeLabel);
    QOR_TAP(onCloseClick, onBtn0Clicked, onBtn1Clicked, onBtn2Clicked);
    onReply(msg::ClaimReply, &QOR_GiftLayerMain::onClaimReply);
}

void QOR_GiftLayerMain::onFinishedInitialize()
{
    startTimer(&QOR_GiftLayerMain::checkGuiding);
    NSGameHelper::adjustScrollNode(m_pContainer);
    for (const EGiftType kind : kPages) {
        Source& source = m_sources[slotOf(kind)];
        m_lists[slotOf(kind)] = controller().getInfoByType(kind);
        if (const auto& list = m_lists[slotOf(kind)])
            source.setRows(list->getRewards());
        source.setUnitSize(QOR_GiftNodeReward::getUnitSize());
        source.setCreateUnit([this](const RefPtr<QOR_DailyRewrd>& entry, int at) { return createGiftNode(entry, at); });
    }
    // Online comes first while it has unclaimed goals. Without any, its button is hidden, so the
    // window starts on Level.
    go2Page(unclaimed(EGiftType::Online) > 0 ? EGiftType::Online : EGiftType::Level);
}

// Runs on a timer to lock scrolling while the tutorial guides, and stops its own timer once
// guiding is over. The timer is started before the table exists, hence the test of m_table.
void QOR_GiftLayerMain::checkGuiding()
{
    const bool guiding = instance<QOR_TutorialManager>().getIsGuiding();
    if (m_table)
        m_table->setTouchEnabled(!guiding);
    if (!guiding)
        stopTimer(&QOR_GiftLayerMain::checkGuiding);
}

void QOR_GiftLayerMain::go2Page(EGiftType kind)
{
    if (kind == m_page)
        return;
    // Must be set before onResetWnd, which reads the page to draw from m_page.
    m_page = kind;
    m_pBtn[0]->setEnabled(kind != EGiftType::LoginDays);
    m_pBtn[1]->setEnabled(kind != EGiftType::Level);
    m_pBtn[2]->setEnabled(kind != EGiftType::Online);
    // On the first call there is no table yet; onResetWnd then creates it with this page's source.
    if (m_table)
        m_table->setSource(&m_sources[slotOf(kind)]);
    onResetWnd();
}

void QOR_GiftLayerMain::onBtn1Clicked()
{
    instance<QOR_TutorialManager>().trigpetComplete(false);
    go2Page(EGiftType::Level);
}

void QOR_GiftLayerMain::onCloseClick()
{
    QOR_FunctionGift::SendDailyRewardList();
    enterFunction(FunctionType::Home);
}

int QOR_GiftLayerMain::unclaimed(EGiftType kind) const
{
    const auto& list = m_lists[slotOf(kind)];
    return list ? list->getUnGetCount() : 0;
}

void QOR_GiftLayerMain::sortEntries(RefList<QOR_DailyRewrd>& entries)
{
    // Unclaimed goals come first, then the smaller need value. For example, a claimed 10, an open
    // 30 and an open 20 end up as 20, 30, 10.
    std::ranges::sort(entries, [](const auto& a, const auto& b) {
        if (a->getIsGet() != b->getIsGet())
            return !a->getIsGet();
        return a->getNeedValue() < b->getNeedValue();
    });
}

void QOR_GiftLayerMain::onResetWnd()
{
    // Before the first go2Page, m_page holds the zero value, for which slotOf would wrap around to
    // an index far outside the arrays.
    if (m_page == EGiftType{})
        return;
    Source& source = m_sources[slotOf(m_page)];
    if (!m_table)
        m_table = addTableView(*m_pContainer, source, TableView::FillOrder::TopDown);
    m_pDeLabel->setText(getMsg(pageText(m_page)));
    if (const auto& list = m_lists[slotOf(m_page)])
        sortEntries(list->getRewards());
    m_table->reload();

    for (std::size_t button = 0; button < kPages.size(); ++button) {
        const auto& list = m_lists[slotOf(kPages[button])];
        // The badge counts goals that can be claimed now, while unclaimed() also counts those not
        // reached yet.
        const int claimable = list ? list->getEnableCount() : 0;
        m_pNodeNum[button]->setVisible(claimable >= 1);
        if (claimable >= 1)
            NSGameHelper::setNumber(m_pLabelNum[button], claimable);
    }

    // The online button stays until the last online goal is claimed, even while the remaining ones
    // cannot be claimed yet.
    const bool onlineLeft = unclaimed(EGiftType::Online) > 0;
    m_pBtn[2]->setVisible(onlineLeft);
    if (!onlineLeft && m_page == EGiftType::Online) {
        // Tells onClaimReply that the page changed under it. go2Page then runs this method again
        // for Level; the nested call skips this branch because m_page is no longer Online.
        m_skipOffset = true;
        go2Page(EGiftType::Level);
    }
}

RefPtr<Node> QOR_GiftLayerMain::createGiftNode(const RefPtr<QOR_DailyRewrd>& entry, int index)
{
    // Only a row on the level page can be the tutorial's target, at the index that the tutorial
    // names.
    const bool guided = entry->getType() == EGiftType::Level && index == instance<QOR_TutorialManager>().getCellIndex();
    const auto row = make<QOR_GiftNodeReward>(entry, guided);
    // The table still gets a node for this index, though an empty one.
    if (!row)
        return make<Node>();
    row->setClaimCallback(guarded([this](const RefPtr<QOR_DailyRewrd>& claimed) { DrawDaily(claimed); }));
    return row;
}

void QOR_GiftLayerMain::DrawDaily(const RefPtr<QOR_DailyRewrd>& entry)
{
    showLoading();
    QOR_FunctionGift::SendDailyRewardGet(entry->getType(), entry->getNeedValue());
}

void QOR_GiftLayerMain::onClaimReply(const ClaimReply& reply)
{
    // Comes before the switch so that a refused claim also ends the loading state that DrawDaily
    // began.
    removeLoading();
    switch (reply.result) {
    case ClaimResult::Claimed: break;
    case ClaimResult::AlreadyClaimed: return showMessage(text::Claimed);
    case ClaimResult::NotReached: return showMessage(notReachedText(reply.kind));
    case ClaimResult::BagFull: return showMessage(text::BagFull);
    default: return;
    }

    const QOR_DailyRewrdInfo* list = controller().getInfoByType(reply.kind);
    QOR_DailyRewrd* entry = list ? list->getRewardByNeedValue(reply.need) : nullptr;
    if (!entry)
        return;
    entry->setIsGet(true);
    // Taken before the redraw, because reloading can move the table.
    const Vec2 offset = m_table ? m_table->offset() : Vec2{};
    onResetWnd();
    // Reads the flag and clears it in one step. After the last online goal is claimed the table
    // shows Level, where the offset saved from Online would mean nothing.
    if (!std::exchange(m_skipOffset, false) && m_table)
        m_table->setOffset(offset);
    pushWindow(QOR_LayerIconRewardMore::create(entry->getMailRewards().getAllReward()));
}
