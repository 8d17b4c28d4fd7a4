#pragma once

#include "Game/core/function/QOR_Function.h"
#include "Game/partners/handbook/HandBookIds.h"
#include "Game/partners/handbook/QOR_BookItemData.h"
#include "Game/partners/handbook/QOR_BookPartnerData.h"

/// The collection album: the table lists its entries, and the server says which are collected.
class QOR_FunctionHandBook : public QOR_Function {
public:
    static constexpr FunctionType kType = FunctionType::HandBook;

    QOR_FunctionHandBook();

    RefPtr<engine::Node> createMainWindow(const std::any& param) override;
    RefPtr<engine::Node> createEntrance() override;
    void onLoading() override;
    void onDestroy() override;

    // All in the table's order. An entry without a template has no star.
    const RefList<QOR_BookPartnerData>& getPartners() const { return m_partners; }
    const RefList<QOR_BookItemData>& getTreasures() const { return m_treasures; }
    RefList<QOR_BookPartnerData> getPartnerByStar(u8 star) const;
    RefList<QOR_BookItemData> getEquipByStar(u8 star) const;

private:
    void onCollected(QOR_MsgBuffer& buffer);

    void loadNativateConfig();
    static void send_gather_get_list(handbook::Kind kind);
    /// Marks an entry collected, unless it is a hidden one.
    void activat(handbook::Kind kind, u16 templateId);
    QOR_BookData* findEntry(handbook::Kind kind, u16 templateId) const;

    RefList<QOR_BookItemData> m_equipment;
    RefList<QOR_BookItemData> m_treasures;
    RefList<QOR_BookPartnerData> m_partners;
};
