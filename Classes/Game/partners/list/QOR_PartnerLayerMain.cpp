#include "Game/partners/list/QOR_PartnerLayerMain.h"

#include "Game/core/helper/Fitting.h"
#include "Game/partners/list/PartnerListIds.h"

QOR_PartnerLayerMain::QOR_PartnerLayerMain() : QOR_ResWindow("res/card_layer_list.ccbi")
{
    QOR_BIND(m_pNodeContainer, m_pLabelTitle, m_pLabelCount);
    QOR_TAP(onCloseClicked);
}

void QOR_PartnerLayerMain::onFinishedInitialize()
{
    NSGameHelper::adjustScrollNode(m_pNodeContainer);
    m_table = m_pNodeContainer->emplaceChild<TableView>(nullptr, m_pNodeContainer->size());
    m_pLabelTitle->setShadow(engine::color::Black, {2, -2});
}

void QOR_PartnerLayerMain::setTitle(const UiText& title)
{
    m_pLabelTitle->setText(title.str());
}

void QOR_PartnerLayerMain::setDataSource(engine::TableSource& source)
{
    m_source = &source;
    reload();
}

void QOR_PartnerLayerMain::reload()
{
    m_pLabelCount->setText(fillMsg(partner::text::Count, m_source ? m_source->cellCount() : 0));
    m_table->setSource(m_source);
}

void QOR_PartnerLayerMain::onCloseClicked()
{
    if (m_onClose)
        m_onClose();
    else
        popWindow();
}
