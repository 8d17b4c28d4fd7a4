/*
 * Shows an item or a partner as an icon, a coloured name and a count. The id setters store what to
 * show and let onResetWnd look it up; the object setters store the uid but draw the given object
 * directly. Both paths end in showItem or showPartner, which keep at most one template set, swap
 * the icon and rebuild the name. Level, count, colour and other name changes go on top, so make
 * them after choosing the object.
 */
#include "Game/core/icons/QOR_NodeIconUnit.h"

#include "Game/core/helper/Holders.h"
#include "Game/core/icons/QOR_ItemNodeIcon.h"
#include "Game/core/icons/QOR_PartnerNodeIcon.h"
#include "Game/core/reward/QOR_RewardData.h"
#include "Game/core/tables/QOR_IconDecorationData.h"
#include "Game/items/data/QOR_ItemDataCenter.h"
#include "Game/items/data/QOR_ItemTemplateData.h"
#include "Game/partners/data/QOR_PartnerDataCenter.h"
#include "Game/partners/data/QOR_PartnerTemplateData.h"

QOR_NodeIconUnit::QOR_NodeIconUnit(std::string layoutPath) : CenteredWidget(std::move(layoutPath))
{
    bindSize();
    QOR_BIND(m_pNodeIcon, m_pText, m_pLabelNum);
}

RefPtr<QOR_NodeIconUnit> QOR_NodeIconUnit::createByUid(u64 uid, RewardType kind)
{
    const auto unit = create();
    if (unit)
        unit->setUid(uid, kind);
    return unit;
}

RefPtr<QOR_NodeIconUnit> QOR_NodeIconUnit::createByTid(u32 templateId, RewardType kind)
{
    const auto unit = create();
    if (unit)
        unit->setTid(templateId, kind);
    return unit;
}

RefPtr<QOR_NodeIconUnit> QOR_NodeIconUnit::createForReward(const QOR_RewardData& reward)
{
    const auto unit = createByTid(reward.getValue(), reward.getType());
    // The icon is the test for success: an unknown template, or a kind that is neither item nor
    // partner, leaves the holder without one.
    if (!unit || !unit->getNodeIcon())
        return nullptr;
    unit->setDetail(1, 0, reward.getCount());
    return unit;
}

void QOR_NodeIconUnit::setUid(u64 uid, RewardType kind)
{
    // One of the two ids is set and the other cleared, because onResetWnd tries the uid first and
    // a stale one would win.
    m_uid = uid;
    m_templateId = 0;
    m_kind = kind;
    onResetWnd();
}

void QOR_NodeIconUnit::setTid(u32 templateId, RewardType kind)
{
    m_uid = 0;
    m_templateId = templateId;
    m_kind = kind;
    onResetWnd();
}

void QOR_NodeIconUnit::setItemData(QOR_ItemData* item)
{
    if (!item)
        return;
    // The uid is kept so that a later onResetWnd can find the item again; this time the given
    // object is drawn without a lookup.
    m_uid = item->getUid();
    m_templateId = 0;
    m_kind = RewardType::Item;
    resetByItemData(item);
}

void QOR_NodeIconUnit::setPetData(QOR_PartnerData* partner)
{
    if (!partner)
        return;
    m_uid = partner->getUid();
    m_templateId = 0;
    m_kind = RewardType::Partner;
    resetByPetData(partner);
}

void QOR_NodeIconUnit::onResetWnd()
{
    // Clears icon and name first. The resetBy methods ignore null, so after a failed lookup this
    // empty state is what remains, rather than the previous object.
    showItem(nullptr, nullptr);
    if (m_kind == RewardType::Item) {
        if (m_uid != 0)
            resetByItemData(instance<QOR_ItemDataCenter>().queryItemByUid(m_uid));
        else if (m_templateId != 0)
            resetByItemTemplate(findItemTemplate(m_templateId));
    } else if (m_kind == RewardType::Partner) {
        if (m_uid != 0)
            resetByPetData(instance<QOR_PartnerDataCenter>().getPartnerDataByUid(m_uid));
        else if (m_templateId != 0)
            resetByPetTemplate(findPartnerTemplate(m_templateId));
    }
}

void QOR_NodeIconUnit::resetByItemData(QOR_ItemData* item)
{
    if (!item)
        return;
    const auto icon = QOR_ItemNodeIcon::create();
    icon->setItemData(item);
    showItem(icon, item->getItemTemplate());
}

void QOR_NodeIconUnit::resetByItemTemplate(QOR_ItemTemplate* itemTemplate, u16 level, u16 rank)
{
    // Returns before anything is touched, so the unit goes on showing what it had.
    if (!itemTemplate)
        return;
    const auto icon = QOR_ItemNodeIcon::create();
    icon->setItemTemplate(itemTemplate, level, rank);
    showItem(icon, itemTemplate);
}

void QOR_NodeIconUnit::resetByPetData(QOR_PartnerData* partner)
{
    // The rank comes from the partner itself, as it decides both the picture and the name.
    if (partner)
        showPartner(partner, partner->getPartnerTemplate(), partner->getRank());
}

void QOR_NodeIconUnit::resetByPetTemplate(QOR_PartnerTemplate* partnerTemplate, u16 rank)
{
    if (partnerTemplate)
        showPartner(nullptr, partnerTemplate, rank);
}

void QOR_NodeIconUnit::showItem(const RefPtr<Node>& icon, QOR_ItemTemplate* itemTemplate)
{
    m_itemTemplate = itemTemplate;
    // The name line prefers a partner template, so one left over from before would hide the item's
    // name.
    m_partnerTemplate = nullptr;
    setIconNode(icon);
    resetText(kNameOnly);
}

void QOR_NodeIconUnit::showPartner(QOR_PartnerData* owned, QOR_PartnerTemplate* partnerTemplate, u16 rank)
{
    m_itemTemplate = nullptr;
    m_partnerTemplate = partnerTemplate;
    // Set before resetText, which derives the partner's name from m_rank.
    m_rank = rank;
    setIconNode(createPartnerNode(owned, partnerTemplate, rank));
    resetText(kNameOnly);
}

// Derived units may override this to draw partners differently. A partner that isn't owned is
// shown at level 1.
RefPtr<Node> QOR_NodeIconUnit::createPartnerNode(QOR_PartnerData* owned, QOR_PartnerTemplate* partnerTemplate, u16 rank)
{
    const auto icon = QOR_PartnerNodeIcon::create();
    icon->setPartnerDataAndTemplate(owned, partnerTemplate, owned ? owned->getLevel() : 1, rank);
    return icon;
}

void QOR_NodeIconUnit::setDetail(u16 level, u16 rank, u32 count, int textMode)
{
    // Level and rank are stored before resetText reads them. The icon isn't redrawn, so a new rank
    // changes the name line alone.
    m_level = level;
    m_rank = rank;
    setNum(count);
    resetText(textMode);
}

void QOR_NodeIconUnit::resetText(int textMode)
{
    m_pText->setText(nameLine(textMode));
    // With neither template there is no star grade to ask for, and the label keeps its last
    // colour.
    if (m_partnerTemplate || m_itemTemplate) {
        const int star = m_partnerTemplate ? m_partnerTemplate->getStar() : m_itemTemplate->getItemStar();
        instance<QOR_IconDecorationData>().setTextColor(m_pText, star);
    }
}

std::string QOR_NodeIconUnit::nameLine(int textMode) const
{
    // kNoText is -1 and has every bit set, so it must be caught before the bit tests below, which
    // it would pass.
    if (textMode == kNoText || (!m_partnerTemplate && !m_itemTemplate))
        return {};
    std::string line = textMode & kWithLevel ? fmt::format("Lv.{} ", m_level) : "";
    // A partner's name depends on the shape reached at this rank; an item has one name for all
    // ranks.
    line += m_partnerTemplate ? m_partnerTemplate->getPartnerName(QOR_PartnerData::getShape(m_rank))
                              : m_itemTemplate->getName();
    // Shows the steps within the present shape, so an exact multiple gets no plus. If a shape had
    // 10 ranks, rank 23 at level 5 with both flags would read "Lv.5 ", the name and "+3 ".
    if (const int plus = m_rank % partner::kRanksPerShape; plus != 0 && textMode & kWithRank)
        line += fmt::format("+{} ", plus);
    return line;
}

void QOR_NodeIconUnit::setNum(u32 count)
{
    m_pLabelNum->setText(fmt::format("X{}", count));
    // A count of 0 does show, as "X0".
    m_pLabelNum->setVisible(count != 1);
}

void QOR_NodeIconUnit::setNameText(const UiText& name)
{
    // Lasts until the next resetText, which setDetail and the reset methods call; they write the
    // name line again. The shadow isn't taken back there.
    m_pText->setText(name.str());
    m_pText->setShadow(engine::color::Black, {2, -2});
}

void QOR_NodeIconUnit::wrapNameTo(float width)
{
    // The old width limit and box are lifted first, so that the height measured next is that of
    // the unwrapped text.
    m_pText->setMaxWidth(0);
    m_pText->setBox({});
    // The upper edge under the old anchor: at y -60, 20 high and anchored at 0.5, it is -60 + 20 *
    // 0.5 = -50. It must be read before the box and the anchor change.
    const float top = m_pText->position().y + m_pText->size().height * (1 - m_pText->anchor().y);
    m_pText->setBox({width, 0});
    m_pText->setAlign(engine::Align::Center);
    // Anchored at its top, the label keeps that edge and further lines grow downwards.
    m_pText->setAnchor({0.5f, 1});
    m_pText->setY(top);
}

void QOR_NodeIconUnit::setNameColor(Color color)
{
    m_pText->setTextColor(color);
}

void QOR_NodeIconUnit::setIconNode(const RefPtr<Node>& node)
{
    refill(*m_pNodeIcon, node);
}

QOR_IconNodeBase* QOR_NodeIconUnit::getNodeIcon() const
{
    // The holder may contain a node of another type, given through setIconNode or by an overridden
    // createPartnerNode; such a node is passed over.
    for (const RefPtr<Node>& child : m_pNodeIcon->children()) {
        if (auto* icon = engine::as<QOR_IconNodeBase>(child))
            return icon;
    }
    return nullptr;
}

void QOR_NodeIconUnit::activateSuitEffective()
{
    // The effect belongs to the present icon. A reset puts in a new one without it, so call this
    // again after changing the object.
    if (QOR_IconNodeBase* icon = getNodeIcon())
        icon->enableSuitActivaty(true);
}

void QOR_NodeIconUnit::activateHighQuanlityEffective()
{
    // One sparkle is enough for the unit's life. It hangs beside the icon holder and not inside
    // it, so changing the icon leaves it in place.
    if (m_sparkle)
        return;
    m_sparkle = loadSingleCcb("res/QV_ui_ChengZhuang_001.ccbi");
    if (m_sparkle)
        m_sparkle->setPosition(m_pNodeIcon->position());
    m_pNodeIcon->parent()->addChild(m_sparkle);
}
