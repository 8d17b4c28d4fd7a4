/*
 * Pages through family summaries held by the server. Each page turn moves pageStart by kPageSize
 * and requests that slice. The answer reaches onPage, which redraws the table and lets onResetWnd
 * settle the offset and the previous-page button. The rows come from the controller's summary list
 * through m_table.
 */
#include "Game/family/join/QOR_LayerFamilyList.h"

#include "Game/family/guild/QOR_FamilyMessage.h"
#include "Game/family/guild/QOR_FunctionFamily.h"

using namespace guild;

// The layout reader finds the file without its extension.
QOR_LayerFamilyList::QOR_LayerFamilyList() : FeatureWindow("res/family_layer_list", Modal::FullScreen)
{
    QOR_BIND(m_pBtPrevPage, m_pBtNextPage, m_pNodeList);
    QOR_TAP(onPrevPageClicked, onNextPageClicked);
    bindClose("onCloseClicked");
    onReply(msg::GetListReply, &QOR_LayerFamilyList::onPage);
}

void QOR_LayerFamilyList::onFinishedInitialize()
{
    showLoading();
    QOR_FunctionFamily::cs_family_get_list(u16(pageStart), kPageSize);
    m_table.create(*m_pNodeList, controller(), false);
    onResetWnd();
}

void QOR_LayerFamilyList::onResetWnd()
{
    if (pageStart <= 0)
        pageStart = 0;
    m_pBtPrevPage->setEnabled(pageStart > 0);
}

void QOR_LayerFamilyList::onNextPageClicked()
{
    pageStart += kPageSize;
    QOR_FunctionFamily::cs_family_get_list(u16(pageStart), kPageSize);
    m_table.reload();
}

void QOR_LayerFamilyList::onPrevPageClicked()
{
    pageStart -= kPageSize;
    if (pageStart < 0)
        return;
    QOR_FunctionFamily::cs_family_get_list(u16(pageStart), kPageSize);
    m_table.reload();
}

void QOR_LayerFamilyList::onPage(const ListReply& reply)
{
    removeLoading();
    if (reply.result != Result::Done) {
        showMessage(QOR_FamilyMessage::requestCodeText(20));
        // After a refused next page this returns to the offset before it. A refusal at offset 0
        // drops below zero, and onResetWnd below lifts it to 0 again.
        pageStart -= kPageSize;
    }
    m_table.reload();
    onResetWnd();
}
