#include "Game/items/detail/QOR_ItemLayerDetail.h"

#include "Game/items/data/QOR_ItemData.h"
#include "Game/items/data/QOR_ItemTemplate.h"
#include "Game/items/detail/QOR_ItemLayerExternalDetail.h"
#include "Game/items/detail/QOR_ItemNodeBacicInfo.h"

namespace {

/// Adds the node with the item's facts. Equipment leaves out its description.
QOR_ItemNodeBacicInfo& addFacts(QOR_ItemLayerMain& window, const QOR_ItemTemplate& itemTemplate)
{
    const auto facts = make<QOR_ItemNodeBacicInfo>();
    if (itemTemplate.getIsEquip())
        facts->hideDesc();
    window.pushNode(facts);
    return *facts;
}

/// Makes the window as high as it can be, and gives the room that is left to the pages.
QOR_ItemLayerExternalDetail& addPages(QOR_ItemLayerMain& window)
{
    const auto pages = make<QOR_ItemLayerExternalDetail>();
    window.maxHeight();
    pages->setHeight(window.getLeftHeight());
    window.pushNode(pages);
    return *pages;
}

} // namespace

RefPtr<QOR_ItemLayerMain> QOR_ItemLayerDetail::createByItemData(QOR_ItemData& item, ItemPage page)
{
    const QOR_ItemTemplate* kind = item.getItemTemplate();
    if (!kind)
        return nullptr;

    const auto window = make<QOR_ItemLayerMain>();
    addFacts(*window, *kind).setItemData(&item);
    if (kind->getIsEquip()) {
        QOR_ItemLayerExternalDetail& pages = addPages(*window);
        if (item.getTargetPartnerID() != 0)
            pages.setTargetType(kind->getType());
        pages.setItemData(&item);
        pages.switch2Detail(page == ItemPage::Suit && kind->getSuitID() == 0 ? ItemPage::Enhance : page);
    }
    window->sortContainer();
    return window;
}

RefPtr<QOR_ItemLayerMain> QOR_ItemLayerDetail::craeteByItemTemplate(QOR_ItemTemplate& itemTemplate, u16 level, u16 rank)
{
    const auto window = make<QOR_ItemLayerMain>();
    addFacts(*window, itemTemplate).setItemTemplate(&itemTemplate, level, rank);
    if (itemTemplate.getIsEquip() && itemTemplate.getSuitID() != 0) {
        QOR_ItemLayerExternalDetail& pages = addPages(*window);
        pages.setItemTemplate(itemTemplate);
        pages.switch2Detail(ItemPage::Suit);
    }
    window->sortContainer();
    return window;
}

RefPtr<QOR_ItemLayerMain> QOR_ItemLayerDetail::createEquipChangePanel(QOR_ItemData* worn, ItemType type, u64 partnerUid)
{
    const auto window = make<QOR_ItemLayerMain>();
    if (worn && worn->getItemTemplate())
        addFacts(*window, *worn->getItemTemplate()).setItemData(worn);

    QOR_ItemLayerExternalDetail& pages = addPages(*window);
    pages.setItemData(worn);
    pages.setTargetType(type);
    pages.setPartnerUID(partnerUid);
    pages.switch2Detail(ItemPage::Exchange);
    window->sortContainer();
    return window;
}

RefPtr<QOR_ItemLayerMain> QOR_ItemLayerDetail::createViewOnly(QOR_ItemData& piece)
{
    if (!piece.getItemTemplate())
        return nullptr;

    const auto window = make<QOR_ItemLayerMain>();
    addFacts(*window, *piece.getItemTemplate()).setItemData(&piece);
    window->sortContainer();
    return window;
}
