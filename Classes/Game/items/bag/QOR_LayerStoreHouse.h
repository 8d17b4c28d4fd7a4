#pragma once

#include "Game/core/lists/QOR_SelectUnitDataSource.h"
#include "Game/core/window/FeatureWindow.h"
#include "Game/items/data/QOR_ItemData.h"
#include "Game/items/list/QOR_ItemSelector.h"

#include <array>

class QOR_FunctionStoreHouse;

/// The bag: all that the player owns, on three pages. From here items are used, boxes opened, debris combined and
/// equipment improved. The lists are renewed with the reply to each of these, not with the pushes before it.
class QOR_LayerStoreHouse : public FeatureWindow<QOR_FunctionStoreHouse> {
public:
    QOR_LayerStoreHouse();

    void onResetWnd() override;

protected:
    enum class Page { Equipment, Debris, Items };

    void turnTo(Page page);

private:
    using Source = QOR_SelectUnitDataSource<RefPtr<QOR_ItemData>>;

    void onFinishedInitialize() override;
    virtual void showFirstPage();
    void initializeDataSource();
    void holdListWhileGuiding();

    Source& sourceOf(Page page) { return m_sources[std::size_t(page)]; }
    void setPage(Page page);
    void refreshAll();
    void refreshEquip();
    void refreshDebris();
    void refreshTreasure();

    void onEquipPageClicked();
    void onItemDebrisClicked();
    void onItemPageClicked();

    static void onItemUseClicked(QOR_ItemData& item);
    static void onBoxOpen(QOR_ItemData& box, u16 count);
    static void onCombineCallBack(QOR_ItemData& debris);

    void onUseReply(QOR_MsgBuffer& buffer);
    void onOpenBoxReply(QOR_MsgBuffer& buffer);
    void onCombineReply(QOR_MsgBuffer& buffer);
    void onEquipmentChanged();
    void onUsed(QOR_MsgBuffer& reply);
    void onBoxesOpened(QOR_MsgBuffer& reply);
    void onCombined(QOR_MsgBuffer& reply);

    QOR_ItemSelector m_selector;
    std::array<Source, 3> m_sources;
    std::optional<Page> m_page;

    RefPtr<TableView> m_table;
    RefPtr<Button> m_pPageEquipBtn;
    RefPtr<Button> m_pPageDebrisBtn;
    RefPtr<Button> m_pPageItemBtn;
    RefPtr<Node> m_pNodeDebrisNum;
    RefPtr<Node> m_pNodeItemNum;
    RefPtr<Label> m_pItemCount;
    RefPtr<Node> m_pScrollsize;
    RefPtr<Node> m_pNodeEmpty;
};
