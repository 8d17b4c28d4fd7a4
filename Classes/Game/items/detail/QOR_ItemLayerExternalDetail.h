#pragma once

#include "Game/core/window/QOR_ResWindow.h"
#include "Game/items/data/ItemIds.h"
#include "Game/items/detail/ItemPage.h"

class QOR_ItemData;
class QOR_ItemTemplate;

/// The lower part of a piece of equipment's details: four tabs over the page that they choose.
class QOR_ItemLayerExternalDetail : public QOR_ResWindow {
public:
    QOR_ItemLayerExternalDetail();

    void setHeight(float height);

    /// Both offer the tabs that apply; null offers none.
    void setItemData(QOR_ItemData* item);
    void setItemTemplate(QOR_ItemTemplate& itemTemplate);

    /// What the exchange page lists, and for whom when no worn item says so.
    void setTargetType(ItemType type) { m_targetType = type; }
    void setPartnerUID(u64 uid) { m_partnerUid = uid; }
    /// Closes what shows the pages, once a piece has been put on.
    void setCloseCallBack(std::function<void()> onClose) { m_onClose = std::move(onClose); }

    /// Whether the page is now shown. The enhance page is refused, with a toast, until it is unlocked.
    bool switch2Detail(ItemPage page);

private:
    void onFinishedInitialize() override;
    void onStrengthenClicked();

    void resetDetail();
    void showSuitPageOnly();
    void offerTab(MenuItem& tab, bool available);
    /// The current tab is disabled too, so what a disabled tab looks like depends on whether it is available.
    void switchEnableImage(MenuItem& tab, bool available);
    void openStatus(MenuItem& tab, TextId title);

    RefPtr<Node> creteDetailNode() const;
    RefPtr<Node> createSuitPage() const;
    RefPtr<Node> createExchangePage() const;
    template <class Page>
    RefPtr<Node> createImprovementPage() const;

    ItemPage m_page = ItemPage::None;
    RefPtr<QOR_ItemData> m_item;
    RefPtr<QOR_ItemTemplate> m_itemTemplate;
    ItemType m_targetType = ItemType::None;
    u64 m_partnerUid = 0;

    float m_bannerHeight = 0;
    RefPtr<engine::Picture> m_unavailableLook;
    RefPtr<MenuItem> m_currentTab;
    RefPtr<Node> m_pNodeSize;
    RefPtr<Label> m_pLabelTitle;
    RefPtr<Node> m_pNodeBanner;
    RefPtr<MenuItem> m_pMenuSuit;
    RefPtr<MenuItem> m_pMenuEnhance;
    RefPtr<MenuItem> m_pMenuStrengthen;
    RefPtr<MenuItem> m_pMenuChange;
    RefPtr<Node> m_pNodeContainer;
    RefPtr<NineSlice> m_pSpritePanel;
    RefPtr<NineSlice> m_pSpritePanelSuit;
    std::function<void()> m_onClose;
};
