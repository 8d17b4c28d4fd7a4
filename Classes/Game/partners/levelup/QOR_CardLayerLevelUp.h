#pragma once

#include "Game/core/window/QOR_FunctionWindow.h"
#include "Game/partners/data/QOR_PartnerData.h"
#include "Game/partners/levelup/QOR_ExpItemDetail.h"

class QOR_ProgressUnit;

/// Feeds a partner up to eight units of food and previews the level that this brings, which the role's level caps.
/// The opener calls `setPartnerData` and pushes it on itself.
class QOR_CardLayerLevelUp : public QOR_FunctionWindow {
public:
    QOR_CardLayerLevelUp();
    ~QOR_CardLayerLevelUp() override;
    static RefPtr<QOR_CardLayerLevelUp> create() { return make<QOR_CardLayerLevelUp>(); }

    void setPartnerData(const RefPtr<QOR_PartnerData>& partner);

    void onResetWnd() override;

private:
    void onLevelUpReply(QOR_MsgBuffer& buffer);

    static constexpr std::size_t kSlotCount = 8;
    using Sources = std::vector<QOR_ExpItemDetail>;

    void onFinishedInitialize() override;

    u64 getObtainedExp() const;
    static u16 calcMaxLevelByExp(u64 exp);
    /// Whether the placed food already brings the partner to the role's level.
    bool reachesRoleLevel() const;
    bool isAtTopLevel() const;
    bool isFull() const;

    /// Moves one unit from its source to the lowest free slot. False when no more may be placed.
    bool pushItem(RefPtr<QOR_ItemData> item);
    void removeItem(std::size_t slot);
    void clearMetrailContainer();
    Sources::iterator getExpItemByUID(u64 uid);
    void sortSourceExpItems();

    void onSourceItemSelect(QOR_ItemData& item);
    void onItemSelect(std::size_t slot);
    void onOnkeyClicked();
    void onkeyAdd();
    void fillSlots(i64 neededExp);
    void onLevelUpClicked();

    void resetByIndex(std::size_t slot);
    void resetSourceExpItems();
    /// The preview.
    void onReset();
    void resetTargetProperty(u64 obtainedExp);

    RefPtr<QOR_PartnerData> m_partner;
    std::array<RefPtr<QOR_ItemData>, kSlotCount> m_slots;
    /// By template id; none is empty.
    Sources m_sources;

    RefPtr<QOR_ProgressUnit> m_progress;
    std::array<RefPtr<Node>, kSlotCount> m_slotHolders;
    std::array<RefPtr<Node>, 5> m_sourceHolders;
    RefPtr<Node> m_pNodeIcon;
    RefPtr<Node> m_pNodeNextLevelStatus;
    RefPtr<Label> m_pLabelTitle;
    RefPtr<Label> m_pLabelLevel;
    RefPtr<Label> m_pLabelHP;
    RefPtr<Label> m_pLabelAttack;
    RefPtr<Label> m_pLabelLevel1;
    RefPtr<Label> m_pLabelHP1;
    RefPtr<Label> m_pLabelAttack1;
    RefPtr<Label> m_pLabelExp;
    RefPtr<Node> m_pNodeExp;
    RefPtr<Node> m_pNodeItemStatus;
    RefPtr<Node> m_pNodeMaxLevel;
};
