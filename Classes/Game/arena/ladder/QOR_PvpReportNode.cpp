/*
 * Shows one battle report as rich text with its age, and passes a tap on replay to the callback
 * given to create. The text node is built from the layout's box in onFinishedInitialize, which
 * must come before SetDataHistData writes into it.
 */
#include "Game/arena/ladder/QOR_PvpReportNode.h"

#include "Game/core/net/Requests.h"
#include "Game/core/widgets/QOR_RichText.h"

QOR_PvpReportNode::QOR_PvpReportNode() : QOR_ResWindow("res/report_node_unit.ccbi")
{
    QOR_BIND(m_pNodeRichBox, m_pLabelTime);
    bindSize();
    QOR_TAP(OnClickReplay);
}

QOR_PvpReportNode::~QOR_PvpReportNode() = default;

RefPtr<QOR_PvpReportNode> QOR_PvpReportNode::create(RefPtr<QOR_HistData> report, ReplayCallback onReplay)
{
    const auto cell = make<QOR_PvpReportNode>();
    if (!cell)
        return nullptr;
    cell->m_onReplay = std::move(onReplay);
    cell->SetDataHistData(std::move(report));
    return cell;
}

void QOR_PvpReportNode::onFinishedInitialize()
{
    constexpr float kFontSize = 21;
    const Size box = m_pNodeRichBox->size();
    m_sentence = m_pNodeRichBox->emplaceChild<QOR_RichText>(box.width, kFontSize);
    // Anchored by its top left corner at the box's upper edge, so a longer sentence grows
    // downwards.
    m_sentence->setAnchor({0, 1});
    m_sentence->setPosition({0, box.height});
}

void QOR_PvpReportNode::SetDataHistData(RefPtr<QOR_HistData> report)
{
    m_report = std::move(report);
    onResetWnd();
}

void QOR_PvpReportNode::onResetWnd()
{
    if (!m_report)
        return;
    m_pLabelTime->setText(m_report->ageText(serverTime()));
    m_sentence->clear();
    m_sentence->setRichText(m_report->sentence());
}

void QOR_PvpReportNode::OnClickReplay()
{
    if (m_onReplay && m_report)
        m_onReplay(*m_report);
}
