/*
 * Builds one activity's pane from a shared record: a table with a row for each entry, and a
 * description cell. The reply handlers copy no values into the record; they redraw the parts that
 * read from it. SetActivityData has to run before SetCallBackProcess, because it creates the
 * description cell that receives the callbacks.
 */
#include "Game/commerce/activity/QOR_ActivityLayerDetail.h"

#include "Game/commerce/activity/ActivityIds.h"
#include "Game/commerce/activity/QOR_ActivityNodeDesc.h"
#include "Game/commerce/activity/QOR_ActivityNodeDraw.h"
#include "Game/commerce/activity/QOR_FunctionActivity.h"

using namespace activity;

QOR_ActivityLayerDetail::QOR_ActivityLayerDetail() : FeatureWindow("res/activity_layer_background.ccbi")
{
    // The role header stays as the activities' window has it.
    setSkipTurnOnEnter(true);
    bindSize();
    QOR_BIND(m_pNodeMenu, m_pEventName1, m_pEventName, m_pNodeScroller, m_pNodeDes);
    bindTap("onChargeClicked", [] {});
    onReply(msg::DetailReply, &QOR_ActivityLayerDetail::onDetail);
    onReply(msg::ClaimReply, &QOR_ActivityLayerDetail::onClaim);
    onReply(msg::DrawUpdate, &QOR_ActivityLayerDetail::onDrawUpdate);
    onReply(msg::ValueUpdate, &QOR_ActivityLayerDetail::onValueUpdate);
}

RefPtr<QOR_ActivityLayerDetail> QOR_ActivityLayerDetail::create(QOR_FunctionActivity& activities,
                                                                const RefPtr<QOR_AcitivityData>& record)
{
    const auto pane = activities.makeWindow<QOR_ActivityLayerDetail>();
    if (pane)
        pane->SetActivityData(record);
    return pane;
}

void QOR_ActivityLayerDetail::onFinishedInitialize() {}

void QOR_ActivityLayerDetail::SetActivityData(const RefPtr<QOR_AcitivityData>& record)
{
    m_record = record;
    m_pEventName->setText(record->getActivityName());
    m_pEventName1->setText(record->getActivityName());
    m_source.setRows(record->getDraws());
    m_source.setUnitSize(QOR_ActivityNodeDraw::getUnitSize());
    m_source.setCreateUnit([this](const RefPtr<QOR_ActivityDraw>& draw, int) { return createUnit(draw); });
    // Both holders are emptied before they are filled, so giving the pane another record does not
    // stack a second table or description.
    m_pNodeScroller->removeAllChildren();
    m_table = addTableView(*m_pNodeScroller, m_source, TableView::FillOrder::TopDown);

    m_pNodeDes->removeAllChildren();
    m_desc = QOR_ActivityNodeDesc::create(record);
    if (m_desc) {
        const Size size = QOR_ActivityNodeDesc::getUnitSize();
        m_desc->setPosition(Vec2{size.width / 2, size.height / 2});
        m_pNodeDes->addChild(m_desc);
    }
}

void QOR_ActivityLayerDetail::SetCallBackProcess(QOR_ActivityCallBackProcess* process)
{
    m_process = process;
    if (m_desc)
        m_desc->SetCallBackProcess(process);
    // Row cells take m_process when they are built, so the table is reloaded to hand them the new
    // holder. Before the detail has come the record has no entries, and onDetail does the reload
    // later.
    if (m_record && m_record->getHasDetailInfo())
        onResetWnd();
}

RefPtr<Node> QOR_ActivityLayerDetail::createUnit(const RefPtr<QOR_ActivityDraw>& draw) const
{
    const auto cell = QOR_ActivityNodeDraw::create(draw);
    // A cell that could not be made is replaced by an empty node, so the row still has something
    // to show.
    if (!cell)
        return make<Node>();
    cell->SetCallBackProcess(m_process);
    const Size size = QOR_ActivityNodeDraw::getUnitSize();
    cell->setPosition(Vec2{size.width / 2, size.height / 2});
    return cell;
}

void QOR_ActivityLayerDetail::onResetWnd()
{
    if (m_table)
        m_table->reload();
}

void QOR_ActivityLayerDetail::reloadInPlace()
{
    if (m_table)
        m_table->reloadInPlace();
}

void QOR_ActivityLayerDetail::onDetail()
{
    removeLoading();
    // The detail brings the description and the end time as well as the entries.
    if (m_desc)
        m_desc->onResetWnd();
    // The detail replaces the entries, so this is a full reload; after a claim only counts differ,
    // and the rows in view are kept.
    onResetWnd();
}

void QOR_ActivityLayerDetail::onClaim(const ClaimReply& reply)
{
    removeLoading();
    // A refused claim leaves the rows alone; the activities' window shows the failure message.
    if (reply.result == ClaimResult::Claimed)
        reloadInPlace();
}

void QOR_ActivityLayerDetail::onDrawUpdate()
{
    removeLoading();
    reloadInPlace();
}

void QOR_ActivityLayerDetail::onValueUpdate()
{
    removeLoading();
    // Progress is shown in the description cell alone, so the table is not reloaded.
    if (m_desc)
        m_desc->onResetWnd();
}
