/*
 * Shows one family as a list row and sends the application when its button is tapped. The setters
 * for the summary and the apply flag store their value and redraw through onResetWnd(), so they
 * can come in any order. Tapping works only after setFunctionFamily() has supplied the object that
 * sends the request.
 */
#include "Game/family/join/QOR_LayerFamilyJoinItem.h"

#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/helper/Sprites.h"
#include "Game/family/guild/QOR_FamilyConfigure.h"
#include "Game/family/guild/QOR_FunctionFamily.h"

#include <fmt/format.h>

namespace {

constexpr auto kFullColor = Color{255, 204, 0, 255};
constexpr auto kRoomColor = Color{102, 255, 51, 255};

} // namespace

QOR_LayerFamilyJoinItem::QOR_LayerFamilyJoinItem() : QOR_ResWindow("res/family_layer_join_item.ccbi")
{
    QOR_BIND(cellSize, m_pFamilyHead, m_BtApply, m_pLabelGuildLv, m_pLabelGuildName, m_pLabelChief, m_pLabelGuildNum,
             m_pSpriteFull);
    bindSize("cellSize");
    QOR_TAP(onApplyClicked);
}

RefPtr<QOR_LayerFamilyJoinItem> QOR_LayerFamilyJoinItem::create(const RefPtr<QOR_FamilySummaryData>& summary)
{
    auto row = make<QOR_LayerFamilyJoinItem>();
    if (row)
        row->setDataSource(summary);
    return row;
}

Size QOR_LayerFamilyJoinItem::getNodeSize()
{
    return nodeSizeOf<QOR_LayerFamilyJoinItem>();
}

void QOR_LayerFamilyJoinItem::setDataSource(const RefPtr<QOR_FamilySummaryData>& summary)
{
    m_summary = summary;
    onResetWnd();
}

void QOR_LayerFamilyJoinItem::setShowApply(bool show)
{
    m_showApply = show;
    onResetWnd();
}

void QOR_LayerFamilyJoinItem::onResetWnd()
{
    // Until a summary is set there is nothing to draw, and the row stays as laid out.
    if (!m_summary)
        return;
    const QOR_FamilySummaryData& family = *m_summary;
    NSGameHelper::setSpriteFrame(m_pFamilyHead.get(),
                                 instance<QOR_FamilyConfigure>().getIconByID(int(family.getIconID())));
    m_pLabelGuildLv->setText(std::to_string(family.getLv()));
    m_pLabelGuildName->setText(family.getName());
    m_pLabelChief->setText(family.getLeaderName());
    m_pLabelGuildNum->setText(fmt::format("{}/{}", family.getMemberNum(), family.getMemberNumMax()));
    // 30 of 30 members is full: the mark appears, the count changes colour and the apply button is
    // hidden.
    const bool full = family.getMemberNum() == u16{family.getMemberNumMax()};
    m_pSpriteFull->setVisible(full);
    m_pLabelGuildNum->setTextColor(full ? kFullColor : kRoomColor);
    m_BtApply->setVisible(m_showApply && !full);
    // A non-zero apply value leaves the button visible but disabled.
    m_BtApply->setEnabled(family.getApply() == 0);
}

void QOR_LayerFamilyJoinItem::onApplyClicked()
{
    // A pending application to any family blocks another one.
    if (!m_summary || !m_family || m_family->getPendingJoinFamilyId() != 0)
        return;
    m_family->cs_family_request_join(m_summary->getFamilyID());
    // Disabled at once, without waiting for the reply; the next onResetWnd() sets it again from
    // the summary.
    m_BtApply->setEnabled(false);
}
