/*
 * Runs a tabbed pane that holds one page at a time. setItemData or setItemTemplate decides which
 * tabs are available; switch2Detail then marks the chosen tab, builds a new page from the stored
 * item, template, type and partner, and puts it into the container. These values are read while a
 * page is being built, so they and the height have to be set before the switch.
 */
#include "Game/items/detail/QOR_ItemLayerExternalDetail.h"

#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/helper/Holders.h"
#include "Game/items/data/QOR_ItemData.h"
#include "Game/items/data/QOR_ItemTemplate.h"
#include "Game/items/detail/ItemDetailIds.h"
#include "Game/items/detail/QOR_ItemNodeEnhance.h"
#include "Game/items/detail/QOR_ItemNodeStrengthen.h"
#include "Game/items/detail/QOR_ItemNodeSuitDetail.h"
#include "Game/items/exchange/QOR_LayerEquipExchange.h"
#include "Game/shell/functions/QOR_FunctionUnlockManager.h"
#include "Game/shell/tutorial/QOR_TutorialManager.h"

namespace {

constexpr float kSuitPageY = 30;
constexpr u8 kUnavailableOpacity = 100;

} // namespace

QOR_ItemLayerExternalDetail::QOR_ItemLayerExternalDetail() : QOR_ResWindow("res/item_node_external_detail.ccbi")
{
    QOR_BIND(m_pNodeSize, m_pLabelTitle, m_pNodeBanner, m_pMenuSuit, m_pMenuEnhance, m_pMenuStrengthen, m_pMenuChange,
             m_pNodeContainer, m_pSpritePanel, m_pSpritePanelSuit);
    bindTap("onSuitClicked", [this] { switch2Detail(ItemPage::Suit); });
    bindTap("onEnhanceClicked", [this] { switch2Detail(ItemPage::Enhance); });
    bindTap("onEquipExchangeClicked", [this] { switch2Detail(ItemPage::Exchange); });
    QOR_TAP(onStrengthenClicked);
}

void QOR_ItemLayerExternalDetail::onFinishedInitialize()
{
    setSize(m_pNodeSize->size());
    // Whatever the layout leaves beside the container is banner, and setHeight keeps that
    // constant: 600 less a container of 520 gives 80.
    m_bannerHeight = size().height - m_pNodeContainer->size().height;
    // Taken before any tab is changed, because switchEnableImage overwrites the disabled picture
    // of available tabs.
    m_unavailableLook = m_pMenuSuit->picture(MenuItem::State::Disabled);
    m_pLabelTitle->setShadow(engine::color::Black, {2, -2});
}

void QOR_ItemLayerExternalDetail::onStrengthenClicked()
{
    instance<QOR_TutorialManager>().trigpetComplete();
    switch2Detail(ItemPage::Strengthen);
}

void QOR_ItemLayerExternalDetail::setHeight(float height)
{
    setSize({size().width, height});
    m_pNodeSize->setSize(size());
    m_pNodeBanner->setY(height);

    // With a banner of 80, a height of 500 gives the page and both panels 420.
    const Size room{m_pNodeContainer->size().width, height - m_bannerHeight};
    m_pNodeContainer->setSize(room);
    m_pNodeContainer->setY(room.height);
    m_pSpritePanel->setSize(room);
    m_pSpritePanelSuit->setSize(room);
}

void QOR_ItemLayerExternalDetail::setItemData(QOR_ItemData* item)
{
    m_item = item;
    m_itemTemplate = item ? item->getItemTemplate() : nullptr;
    offerTab(*m_pMenuSuit, m_itemTemplate && m_itemTemplate->getSuitID() != 0);
    offerTab(*m_pMenuEnhance, item != nullptr);
    offerTab(*m_pMenuStrengthen, item != nullptr);
    offerTab(*m_pMenuChange, item && item->getTargetPartnerID() != 0);
}

void QOR_ItemLayerExternalDetail::setItemTemplate(QOR_ItemTemplate& itemTemplate)
{
    // This drops any owned item and shuts all the tabs. It also nulls m_itemTemplate, so the
    // template has to be stored after it and the suit tab offered again.
    setItemData(nullptr);
    m_itemTemplate = &itemTemplate;
    offerTab(*m_pMenuSuit, itemTemplate.getSuitID() != 0);
}

bool QOR_ItemLayerExternalDetail::switch2Detail(ItemPage page)
{
    // The check comes before any state changes, so a refused switch leaves the present page and
    // tab as they were.
    if (page == ItemPage::Enhance && !instance<QOR_FunctionUnlockManager>().isOpen(unlock::Refine))
        return false;
    // Choosing the page that is already open keeps it, and with it whatever the player has picked
    // there.
    if (page == m_page)
        return true;

    m_page = page;
    resetDetail();
    const RefPtr<Node> node = creteDetailNode();
    if (!node)
        return false;
    refill(*m_pNodeContainer, node);
    return true;
}

void QOR_ItemLayerExternalDetail::resetDetail()
{
    const bool showsSuit = m_page == ItemPage::Suit || m_page == ItemPage::SuitOnly;
    m_pSpritePanelSuit->setVisible(showsSuit);
    m_pSpritePanel->setVisible(!showsSuit);

    switch (m_page) {
    case ItemPage::Suit: return openStatus(*m_pMenuSuit, item::text::SuitPage);
    case ItemPage::Enhance: return openStatus(*m_pMenuEnhance, item::text::EnhancePage);
    case ItemPage::Strengthen: return openStatus(*m_pMenuStrengthen, item::text::StrengthenPage);
    case ItemPage::Exchange: return openStatus(*m_pMenuChange, item::text::ExchangePage);
    // The order matters: openStatus gives the tab the look of a current one, which offerTab then
    // replaces with the unavailable look.
    case ItemPage::SuitOnly: openStatus(*m_pMenuSuit, item::text::SuitPage); return showSuitPageOnly();
    case ItemPage::None: return m_pLabelTitle->setText("");
    }
}

void QOR_ItemLayerExternalDetail::showSuitPageOnly()
{
    for (const auto& tab : {m_pMenuSuit, m_pMenuEnhance, m_pMenuStrengthen, m_pMenuChange})
        offerTab(*tab, false);
}

void QOR_ItemLayerExternalDetail::offerTab(MenuItem& tab, bool available)
{
    tab.setEnabled(available);
    switchEnableImage(tab, available);
}

void QOR_ItemLayerExternalDetail::switchEnableImage(MenuItem& tab, bool available)
{
    using enum MenuItem::State;
    // A disabled tab at full opacity is the current one and borrows the selected picture; a faded
    // one is not on offer.
    tab.setPicture(Disabled, available ? tab.picture(Selected) : m_unavailableLook);
    tab.setOpacity(available ? 255 : kUnavailableOpacity);
}

void QOR_ItemLayerExternalDetail::openStatus(MenuItem& tab, TextId title)
{
    // The tab being left can be tapped again, while the new one is disabled as long as its page is
    // open. Without this, each visited tab would stay disabled.
    if (m_currentTab)
        m_currentTab->setEnabled(true);
    m_currentTab = &tab;
    tab.setEnabled(false);
    switchEnableImage(tab, true);
    m_pLabelTitle->setText(getMsg(title));
}

template <class Page>
RefPtr<Node> QOR_ItemLayerExternalDetail::createImprovementPage() const
{
    const auto page = make<Page>();
    if (!page)
        return nullptr;
    page->setItemData(m_item);
    // Such a page hangs from its origin, so that goes to the middle of the container's top edge.
    page->setPosition({m_pNodeContainer->size().width / 2, m_pNodeContainer->size().height});
    return page;
}

RefPtr<Node> QOR_ItemLayerExternalDetail::creteDetailNode() const
{
    switch (m_page) {
    case ItemPage::Suit:
    case ItemPage::SuitOnly: return createSuitPage();
    case ItemPage::Enhance: return createImprovementPage<QOR_ItemNodeEnhance>();
    case ItemPage::Strengthen: return createImprovementPage<QOR_ItemNodeStrengthen>();
    case ItemPage::Exchange: return createExchangePage();
    case ItemPage::None: break;
    }
    return nullptr;
}

RefPtr<Node> QOR_ItemLayerExternalDetail::createSuitPage() const
{
    const auto page = m_itemTemplate ? make<QOR_ItemNodeSuitDetail>() : nullptr;
    if (!page)
        return nullptr;
    // The suit itself needs only the template; m_item is null for a piece that nobody owns.
    page->setSuitID(m_itemTemplate->getSuitID());
    page->try2ActivateSuitProperties(m_item);
    page->setPosition({m_pNodeContainer->size().width / 2, kSuitPageY});
    return page;
}

RefPtr<Node> QOR_ItemLayerExternalDetail::createExchangePage() const
{
    const auto page = make<QOR_LayerEquipExchange>(m_targetType);
    // The empty node lets switch2Detail go on and report success, where null would make it report
    // failure.
    if (!page)
        return make<Node>();
    page->setSize(m_pNodeContainer->size());
    page->refresh();
    // An item names its partner itself; m_partnerUid counts only when there is no item.
    page->setPartnerUID(m_item ? m_item->getTargetPartnerID() : m_partnerUid);
    page->setExchangedCallBack(m_onClose);
    return page;
}
