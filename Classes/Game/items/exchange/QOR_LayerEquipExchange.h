#pragma once

#include "Game/core/lists/QOR_SelectUnitDataSource.h"
#include "Game/core/net/QOR_MsgDeliver.h"
#include "Game/core/window/QOR_Window.h"
#include "Game/items/data/ItemIds.h"

class QOR_ItemData;

/// The page that lists all equipment of one type, worn or not, and puts the chosen piece on a partner. Success
/// closes the detail window around it.
class QOR_LayerEquipExchange : public engine::Layer, public QOR_MsgDeliver {
public:
    explicit QOR_LayerEquipExchange(ItemType type);

    /// False for a type that is no equipment.
    bool init() override;
    void setSize(Size size) override;
    /// The partner whose position is filled; the piece that it wears there cannot be chosen.
    void setPartnerUID(u64 uid);
    /// Runs in place of showing the change when a piece has been put on, as a window that closes does.
    void setExchangedCallBack(std::function<void()> onExchanged) { m_onExchanged = std::move(onExchanged); }
    /// Reloads the list and shows its top.
    void refresh();

private:
    void onEquipReply(const item::EquipReply& reply);

    void takeEquipment();
    void addEmptyNote();
    RefPtr<Node> createNode(QOR_ItemData* piece, int index);
    void onEquipExchange(const QOR_ItemData& piece) const;
    void onExchanged();

    ItemType m_type;
    u64 m_partnerUid = 0;
    QOR_SelectUnitDataSource<RefPtr<QOR_ItemData>> m_source;
    RefPtr<TableView> m_table;
    std::function<void()> m_onExchanged;
    RefPtr<Node> m_emptyNote;
};
