#pragma once

#include "Game/core/icons/CenteredWidget.h"
#include "Game/core/reward/RewardIds.h"

class QOR_IconNodeBase;
class QOR_ItemData;
class QOR_ItemTemplate;
class QOR_PartnerData;
class QOR_PartnerTemplate;
class QOR_RewardData;

/// An item or partner icon with its count in the corner and its name underneath. It is 136 x 148 and centred on
/// its origin, as is the 96 x 96 icon: with an empty name it serves as a plain icon.
class QOR_NodeIconUnit : public CenteredWidget {
public:
    // What the name line shows. The last two may be combined.
    static constexpr int kNoText = -1;
    static constexpr int kNameOnly = 2;
    static constexpr int kWithLevel = 4;
    static constexpr int kWithRank = 8;

    QOR_NodeIconUnit() : QOR_NodeIconUnit("res/item_node.ccbi") {}

    static RefPtr<QOR_NodeIconUnit> create() { return make<QOR_NodeIconUnit>(); }
    static RefPtr<QOR_NodeIconUnit> createByUid(u64 uid, RewardType kind);
    static RefPtr<QOR_NodeIconUnit> createByTid(u32 templateId, RewardType kind);
    /// The reward's icon, name and count. Null for an unknown template.
    static RefPtr<QOR_NodeIconUnit> createForReward(const QOR_RewardData& reward);
    static Size getNodeSize() { return nodeSizeOf<QOR_NodeIconUnit>(); }

    // What is not found leaves the unit without icon and name.
    void setUid(u64 uid, RewardType kind);
    void setTid(u32 templateId, RewardType kind);
    void setItemData(QOR_ItemData* item);
    void setPetData(QOR_PartnerData* partner);

    // These show the object without keeping its id for `onResetWnd`. Null changes nothing.
    void resetByItemData(QOR_ItemData* item);
    void resetByItemTemplate(QOR_ItemTemplate* itemTemplate, u16 level = 1, u16 rank = 0);
    void resetByPetData(QOR_PartnerData* partner);
    void resetByPetTemplate(QOR_PartnerTemplate* partnerTemplate, u16 rank = 0);

    void setDetail(u16 level, u16 rank, u32 count, int textMode = kNameOnly);
    void resetText(int textMode);
    /// A count of 1 is not shown.
    void setNum(u32 count);
    void setNameText(const UiText& name);
    void setNameColor(Color color);
    /// For a unit with room beside it: how wide the name may be before it shrinks.
    void setNameWidth(float width) { m_pText->setMaxWidth(width); }
    /// For a unit in a cell narrower than itself: the name wraps at this width, its first line where it was and
    /// the others below it.
    void wrapNameTo(float width);
    void setNameSize(float points) { m_pText->setFontSize(points); }

    void setIconNode(const RefPtr<Node>& node);
    /// Null when the unit holds no icon.
    QOR_IconNodeBase* getNodeIcon() const;
    void activateSuitEffective();
    /// The sparkle of a rare prize.
    void activateHighQuanlityEffective();

    void onResetWnd() override;

protected:
    explicit QOR_NodeIconUnit(std::string layoutPath);

    /// The picture of a partner at a rank; `owned` may be null.
    virtual RefPtr<Node> createPartnerNode(QOR_PartnerData* owned, QOR_PartnerTemplate* partnerTemplate, u16 rank);

private:
    void showItem(const RefPtr<Node>& icon, QOR_ItemTemplate* itemTemplate);
    void showPartner(QOR_PartnerData* owned, QOR_PartnerTemplate* partnerTemplate, u16 rank);
    std::string nameLine(int textMode) const;

    u64 m_uid = 0;
    u32 m_templateId = 0;
    RewardType m_kind = RewardType::Item;
    u16 m_level = 1;
    u16 m_rank = 0;
    RefPtr<QOR_ItemTemplate> m_itemTemplate;
    RefPtr<QOR_PartnerTemplate> m_partnerTemplate;
    RefPtr<Node> m_sparkle;

    RefPtr<Node> m_pNodeIcon;
    RefPtr<Label> m_pText;
    RefPtr<Label> m_pLabelNum;
};
