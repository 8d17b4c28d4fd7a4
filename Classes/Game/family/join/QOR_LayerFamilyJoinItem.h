#pragma once

#include "Game/core/window/QOR_ResWindow.h"
#include "Game/family/guild/QOR_FamilySummaryData.h"

class QOR_FunctionFamily;

/// One family in a list: its emblem, level, name, leader and members, and an apply button.
class QOR_LayerFamilyJoinItem : public QOR_ResWindow {
public:
    QOR_LayerFamilyJoinItem();

    /// Null when the layout cannot be read.
    static RefPtr<QOR_LayerFamilyJoinItem> create(const RefPtr<QOR_FamilySummaryData>& summary);
    static Size getNodeSize();

    void setDataSource(const RefPtr<QOR_FamilySummaryData>& summary);
    void setFunctionFamily(QOR_FunctionFamily* family) { m_family = family; }
    void setShowApply(bool show);
    void onResetWnd() override;

private:
    void onApplyClicked();

    RefPtr<Node> cellSize;
    RefPtr<Sprite> m_pFamilyHead;
    RefPtr<Button> m_BtApply;
    RefPtr<Label> m_pLabelGuildLv;
    RefPtr<Label> m_pLabelGuildName;
    RefPtr<Label> m_pLabelChief;
    RefPtr<Label> m_pLabelGuildNum;
    RefPtr<Node> m_pSpriteFull;

    RefPtr<QOR_FamilySummaryData> m_summary;
    QOR_FunctionFamily* m_family = nullptr;
    bool m_showApply = true;
};
