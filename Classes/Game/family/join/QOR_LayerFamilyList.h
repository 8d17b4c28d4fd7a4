/*
 * Keeps a paging offset beside a SummaryTable, so that the window asks for slices while the table
 * draws what the controller holds.
 */
#pragma once

#include "Game/core/window/FeatureWindow.h"
#include "Game/family/guild/GuildIds.h"
#include "Game/family/join/SummaryTable.h"

class QOR_FunctionFamily;

/// Other families, page by page, for a member to look at.
class QOR_LayerFamilyList : public FeatureWindow<QOR_FunctionFamily> {
public:
    QOR_LayerFamilyList();

    void onResetWnd() override;

protected:
    void onFinishedInitialize() override;

private:
    void onPrevPageClicked();
    void onNextPageClicked();
    void onPage(const guild::ListReply& reply);

    RefPtr<Button> m_pBtPrevPage;
    RefPtr<Button> m_pBtNextPage;
    RefPtr<Node> m_pNodeList;

    SummaryTable m_table;
    // Offset of the page's first family; onResetWnd raises a negative value to zero.
    int pageStart = 0;
};
