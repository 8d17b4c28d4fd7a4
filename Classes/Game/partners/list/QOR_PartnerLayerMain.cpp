/*
 * Shows a list page over a source that someone else owns. setDataSource builds the table the first
 * time and then, like later calls to reload, refreshes the count and hands the source to the
 * table.
 */
#include "Game/partners/list/QOR_PartnerLayerMain.h"

#include "Game/core/helper/Fitting.h"
#include "Game/core/lists/UnitSource.h"
#include "Game/partners/list/PartnerListIds.h"

QOR_PartnerLayerMain::QOR_PartnerLayerMain() : QOR_ResWindow("res/card_layer_list.ccbi")
{
    QOR_BIND(m_pNodeContainer, m_pLabelTitle, m_pLabelCount);
    QOR_TAP(onCloseClicked);
}

void QOR_PartnerLayerMain::onFinishedInitialize()
{
    NSGameHelper::adjustScrollNode(m_pNodeContainer);
    m_pLabelTitle->setShadow(engine::color::Black, {2, -2});
}

void QOR_PartnerLayerMain::setTitle(const UiText& title)
{
    m_pLabelTitle->setText(title.str());
}

void QOR_PartnerLayerMain::setDataSource(engine::TableSource& source)
{
    m_source = &source;
    if (!m_table)
        m_table = addTableView(*m_pNodeContainer, source);
    reload();
}

void QOR_PartnerLayerMain::reload()
{
    // Before setDataSource has run there is no source, so the count reads 0.
    m_pLabelCount->setText(fillMsg(partnerlist::text::Count, m_source ? m_source->cellCount() : 0));
    if (m_table)
        m_table->setSource(m_source);
}

void QOR_PartnerLayerMain::onCloseClicked()
{
    if (m_onClose)
        m_onClose();
    else
        popWindow();
}
