/*
 * Lists the pieces that can serve as material and reports the one picked. The constructor sorts
 * them and hands the rows a pointer to m_selector, whose choose callback leads to onEquipChoose.
 */
#include "Game/items/detail/QOR_LayerListItemEnhance.h"

#include "Game/core/helper/Fitting.h"
#include "Game/items/detail/ItemDetailIds.h"
#include "Game/items/list/QOR_NodeItemUnit.h"

QOR_LayerListItemEnhance::QOR_LayerListItemEnhance(ItemList materials)
    : QOR_ResWindow("res/item_layer_list.ccbi", Modal::FullScreen)
{
    QOR_BIND(m_pNodeContainer, m_pNodeEmpty, m_pLabelTitle);
    bindClose("onCloseClicked");

    m_selector.choose = [this](QOR_ItemData& material) { onEquipChoose(material); };
    m_source.setGroupDataSource(std::move(materials));
    // Rank decides first, and level counts between equal ranks: rank 3 at level 1 stands above
    // rank 2 at level 50.
    m_source.sortWithCallBack([](const RefPtr<QOR_ItemData>& a, const RefPtr<QOR_ItemData>& b) {
        return std::pair(a->getRank(), a->getLevel()) > std::pair(b->getRank(), b->getLevel());
    });
    m_source.setUnitSize(QOR_NodeItemUnit::getNodeSize());
    m_source.setCreateUnit([this](const RefPtr<QOR_ItemData>& material, int) {
        return QOR_NodeItemUnit::createRow(material, item::Display::Equipment, item::usage::Choose, &m_selector);
    });
}

void QOR_LayerListItemEnhance::onFinishedInitialize()
{
    // A default; a title set before this point is overwritten.
    setTitle(item::text::Materials);
    m_pLabelTitle->setOutline(engine::color::Black, 2);
    NSGameHelper::adjustScrollNode(m_pNodeContainer);
    addTableView(*m_pNodeContainer, m_source);
    m_pNodeEmpty->setVisible(m_source.getCount() == 0);
}

void QOR_LayerListItemEnhance::onEquipChoose(QOR_ItemData& material)
{
    // Without a callback the pick merely closes the list.
    if (m_onChosen)
        m_onChosen(material);
    popWindow();
}
