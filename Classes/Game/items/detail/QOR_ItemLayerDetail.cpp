/*
 * Assembles detail windows in a fixed order: the facts go in first, the frame is locked at its
 * full height, the pages take the height that is left, and sortContainer lays out the stack last.
 * The builders differ in which of these steps they take and in what they tell the pages before
 * switch2Detail. They return null when the window or the facts of an item cannot be made.
 */
#include "Game/items/detail/QOR_ItemLayerDetail.h"

#include "Game/items/data/QOR_ItemData.h"
#include "Game/items/data/QOR_ItemTemplate.h"
#include "Game/items/detail/QOR_ItemLayerExternalDetail.h"
#include "Game/items/detail/QOR_ItemNodeBacicInfo.h"

namespace {

/// Adds the node with the item's facts. Equipment leaves out its description.
QOR_ItemNodeBacicInfo* addFacts(QOR_ItemLayerMain& window, const QOR_ItemTemplate& itemTemplate)
{
    const auto facts = make<QOR_ItemNodeBacicInfo>();
    if (facts && itemTemplate.getIsEquip())
        facts->hideDesc();
    window.pushNode(facts);
    return facts;
}

/// A window with the facts of an owned item, or an empty one for null.
RefPtr<QOR_ItemLayerMain> createWithFacts(QOR_ItemData* item)
{
    const auto window = make<QOR_ItemLayerMain>();
    // An empty equip position has no facts, yet createEquipChangePanel still needs the frame, so a
    // null item is no failure. An item without a template is one.
    if (!window || !item)
        return window;
    const QOR_ItemTemplate* kind = item->getItemTemplate();
    QOR_ItemNodeBacicInfo* facts = kind ? addFacts(*window, *kind) : nullptr;
    if (!facts)
        return nullptr;
    facts->setItemData(item);
    return window;
}

/// Makes the window as high as it can be, and gives the room that is left to the pages.
QOR_ItemLayerExternalDetail* addPages(QOR_ItemLayerMain& window)
{
    const auto pages = make<QOR_ItemLayerExternalDetail>();
    if (!pages)
        return nullptr;
    // The height left over has to be measured after locking and before the pages join the stack.
    // With a locked container of 800 and facts 300 high, the pages get 500.
    window.maxHeight();
    pages->setHeight(window.getLeftHeight());
    pages->setCloseCallBack(window.guarded([&window] { window.popWindow(); }));
    window.pushNode(pages);
    return pages;
}

} // namespace

RefPtr<QOR_ItemLayerMain> QOR_ItemLayerDetail::createByItemData(QOR_ItemData& item, ItemPage page)
{
    const auto window = createWithFacts(&item);
    if (!window)
        return nullptr;
    // createWithFacts has given null for an item without a template, so there is one to
    // dereference here.
    const QOR_ItemTemplate& kind = *item.getItemTemplate();
    if (QOR_ItemLayerExternalDetail* pages = kind.getIsEquip() ? addPages(*window) : nullptr) {
        if (item.getTargetPartnerID() != 0)
            pages->setTargetType(kind.getType());
        pages->setItemData(&item);
        pages->switch2Detail(page == ItemPage::Suit && kind.getSuitID() == 0 ? ItemPage::Enhance : page);
    }
    window->sortContainer();
    return window;
}

RefPtr<QOR_ItemLayerMain> QOR_ItemLayerDetail::craeteByItemTemplate(QOR_ItemTemplate& itemTemplate, u16 level, u16 rank)
{
    const auto window = make<QOR_ItemLayerMain>();
    QOR_ItemNodeBacicInfo* facts = window ? addFacts(*window, itemTemplate) : nullptr;
    if (!facts)
        return nullptr;
    facts->setItemTemplate(&itemTemplate, level, rank);
    const bool isSuitPart = itemTemplate.getIsEquip() && itemTemplate.getSuitID() != 0;
    if (QOR_ItemLayerExternalDetail* pages = isSuitPart ? addPages(*window) : nullptr) {
        pages->setItemTemplate(itemTemplate);
        pages->switch2Detail(ItemPage::Suit);
    }
    window->sortContainer();
    return window;
}

RefPtr<QOR_ItemLayerMain> QOR_ItemLayerDetail::createEquipChangePanel(QOR_ItemData* worn, ItemType type, u64 partnerUid)
{
    const auto window = createWithFacts(worn);
    QOR_ItemLayerExternalDetail* pages = window ? addPages(*window) : nullptr;
    if (!pages)
        return nullptr;
    // The type and the partner have to be set before switch2Detail, which builds the page from
    // them at once. With `worn` null all tabs are shut, but the exchange page opens all the same.
    pages->setItemData(worn);
    pages->setTargetType(type);
    pages->setPartnerUID(partnerUid);
    pages->switch2Detail(ItemPage::Exchange);
    window->sortContainer();
    return window;
}

RefPtr<QOR_ItemLayerMain> QOR_ItemLayerDetail::createViewOnly(QOR_ItemData& piece)
{
    const auto window = createWithFacts(&piece);
    // No height is locked here, so sortContainer fits the frame to the facts.
    if (window)
        window->sortContainer();
    return window;
}
