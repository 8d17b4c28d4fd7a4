#include "Game/shell/preview/QOR_UnlockPreviewMain.h"

#include "Game/core/helper/Fitting.h"
#include "Game/core/lists/UnitSource.h"
#include "Game/core/reward/QOR_LayerIconRewardMore.h"
#include "Game/core/reward/QOR_RewardLayer.h"
#include "Game/shell/preview/PreviewIds.h"
#include "Game/shell/preview/QOR_FunctionUnlockPreview.h"
#include "Game/shell/preview/QOR_UnlockPreviewConfig.h"
#include "Game/shell/preview/QOR_UnlockPreviewItem.h"

#include <algorithm>

namespace {

constexpr float kZigzagShift = 200;

const RefList<QOR_UnlockPreviewData>& milestones()
{
    return instance<QOR_UnlockPreviewConfig>().getMilestones();
}

} // namespace

QOR_UnlockPreviewMain::QOR_UnlockPreviewMain() : FeatureWindow("res/main_layer_unlockPreview.ccbi", Modal::FullScreen)
{
    QOR_BIND(m_pNodeContainer);
    bindClose("onBtnClose");
    setHeaderVisible(false);
    onReply(preview::msg::ClaimReply, &QOR_UnlockPreviewMain::onClaimReply);
}

void QOR_UnlockPreviewMain::onFinishedInitialize()
{
    NSGameHelper::adjustScrollNode(m_pNodeContainer);
    m_table = addTableView(*m_pNodeContainer, *this, TableView::FillOrder::TopDown);
    adjustTableviewOffset();
}

void QOR_UnlockPreviewMain::adjustTableviewOffset()
{
    const auto reached = std::ranges::find_if(milestones(), [](const auto& row) { return row->isReached(); });
    const auto rowsBelow = reached == milestones().end() ? 0 : milestones().end() - reached - 1;
    const float rowHeight = QOR_UnlockPreviewItem::getNodeSize().height;
    if (float(std::ssize(milestones()) - rowsBelow) * rowHeight > m_table->size().height)
        m_table->setOffset({0, -float(rowsBelow) * rowHeight});
}

std::size_t QOR_UnlockPreviewMain::cellCount()
{
    return milestones().size();
}

Size QOR_UnlockPreviewMain::cellSize(std::size_t)
{
    return QOR_UnlockPreviewItem::getNodeSize();
}

void QOR_UnlockPreviewMain::fillCell(engine::TableCell& cell, std::size_t index)
{
    cell.removeAllChildren();
    auto* row = cell.emplaceChild<QOR_UnlockPreviewItem>();
    if (!row)
        return;
    const RefPtr<QOR_UnlockPreviewData>& milestone = milestones()[index];
    row->setData(milestone, controller().checkRewardNotGet(u8(milestone->getId())));
    row->setRewardCallBack(guarded([this](const QOR_UnlockPreviewData& tapped) { onRewardClick(tapped); }));
    const bool onLeft = index % 2 == 0;
    row->setX(onLeft ? 0 : kZigzagShift);
    row->placeOnLeft(onLeft);
    if (index + 1 == cellCount())
        row->hideAll();
}

void QOR_UnlockPreviewMain::onRewardClick(const QOR_UnlockPreviewData& milestone)
{
    if (!milestone.isReached())
        return showReward(u8(milestone.getId()), /*isPreview=*/true);
    showLoading();
    QOR_FunctionUnlockPreview::sendGetReward(u8(milestone.getId()));
}

void QOR_UnlockPreviewMain::onClaimReply(QOR_MsgBuffer& reply)
{
    removeLoading();
    const auto claimed = QOR_FunctionUnlockPreview::readClaimed(reply);
    if (!claimed)
        return;
    showReward(*claimed, /*isPreview=*/false);
    NSGameHelper::reloadTableViewNoChangePos(m_table);
}

void QOR_UnlockPreviewMain::showReward(u8 id, bool isPreview)
{
    const QOR_UnlockPreviewData* milestone = instance<QOR_UnlockPreviewConfig>().getUnlockDataById(id);
    if (!milestone)
        return;
    if (isPreview)
        pushWindow(QOR_RewardLayer::create(milestone->createRewards()));
    else
        pushWindow(QOR_LayerIconRewardMore::create(milestone->createRewards()));
}
