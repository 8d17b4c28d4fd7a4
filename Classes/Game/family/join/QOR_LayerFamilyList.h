#pragma once

#include "Game/core/window/QOR_FunctionWindow.h"
#include "Game/family/join/SummaryTable.h"

class QOR_FunctionFamily;

/// Other families, page by page, for a member to look at.
class QOR_LayerFamilyList : public QOR_FunctionWindowOf<QOR_FunctionFamily> {
public:
    QOR_LayerFamilyList();

    void onResetWnd() override;
    void onMsgDeliver(MessageId id, QOR_MsgBuffer& buffer) override;

protected:
    void onFinishedInitialize() override;

private:
    void onPrevPageClicked();
    void onNextPageClicked();

    RefPtr<Button> m_pBtPrevPage;
    RefPtr<Button> m_pBtNextPage;
    RefPtr<Node> m_pNodeList;

    SummaryTable m_table;
    int pageStart = 0;
};
