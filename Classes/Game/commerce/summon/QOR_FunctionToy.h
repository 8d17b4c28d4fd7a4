#pragma once

#include "Game/commerce/summon/QOR_ShopBoxInfo.h"
#include "Game/commerce/summon/SummonIds.h"
#include "Game/core/function/QOR_Function.h"

/// Summons: what the server says of the box and of the free draws. The window reads the draws' results itself.
class QOR_FunctionToy : public QOR_Function {
public:
    static constexpr FunctionType kType = FunctionType::Toy;

    QOR_FunctionToy();

    static void SendBoxShopInfo();
    static void SendBoxFreeTime();
    static void SendBoxShop(summon::DrawKind kind);

    RefPtr<engine::Node> createMainWindow(const std::any& param) override;
    RefPtr<engine::Node> createEntrance() override;
    void onLoading() override;

    u32 getCriticTime() const { return m_criticTime; }
    void setCriticTime(u32 time) { m_criticTime = time; }
    /// From when the next gold draw is free.
    u32 getFreeBoxShopTime() const { return m_freeBoxShopTime; }
    void setFreeBoxShopTime(u32 time) { m_freeBoxShopTime = time; }
    /// From when the next free item draw may be taken; 0 when there is no wait.
    u32 getFreeCallRemainTime() const { return m_freeCallRemainTime; }
    void setFreeCallRemainTime(u32 time) { m_freeCallRemainTime = time; }
    u8 getFreeCallRemainTimes() const { return m_freeCallRemainTimes; }
    void setFreeCallRemainTimes(u8 times) { m_freeCallRemainTimes = times; }
    QOR_ShopBoxInfo& getShopBoxInfo() const { return *m_box; }
    void setShopBoxInfo(RefPtr<QOR_ShopBoxInfo> box) { m_box = std::move(box); }

    /// The summon items in the bag.
    u32 getOwnedItems() const;
    /// Whether some draw costs nothing now, or the bag holds summon items.
    bool hasFreeDraw() const;

private:
    void RecvBoxShopInfo(QOR_MsgBuffer& reply);
    void RecvBoxGetSpiritEquipCount(QOR_MsgBuffer& push);
    void RecvBoxFreeTime(QOR_MsgBuffer& reply);

    u32 m_criticTime = 0;
    u32 m_freeBoxShopTime = 0;
    u32 m_freeCallRemainTime = 0;
    u8 m_freeCallRemainTimes = 0;
    RefPtr<QOR_ShopBoxInfo> m_box = make<QOR_ShopBoxInfo>();
};
