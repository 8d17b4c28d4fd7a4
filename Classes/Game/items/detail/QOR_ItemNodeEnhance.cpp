/*
 * Raises a piece by one rank at the cost of coins and a spare piece. onResetWnd redraws the page,
 * picks a material through getCostItem if none is chosen, and leaves m_materialUid and
 * m_enoughCoins for the click to check. onEnhanceClicked makes its checks, may ask a question, and
 * ends in onCommit, which sends the request. onEnhanceReply ends the wait and shows a refusal or,
 * through onEnhanced, the effect and the page's new state.
 */
#include "Game/items/detail/QOR_ItemNodeEnhance.h"

#include "Game/core/audio/Sounds.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/helper/NumberFormats.h"
#include "Game/core/icons/QOR_ItemNodeIcon.h"
#include "Game/core/reward/QOR_LayerReturnBack.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/core/scene/DetailWindows.h"
#include "Game/core/tables/QOR_IconDecorationData.h"
#include "Game/core/text/CommonTexts.h"
#include "Game/items/data/ItemTraits.h"
#include "Game/items/data/QOR_ItemDataCenter.h"
#include "Game/items/data/QOR_ItemRankCostCoin.h"
#include "Game/items/data/QOR_ItemTemplate.h"
#include "Game/items/detail/ItemDetailIds.h"
#include "Game/items/detail/ItemHeading.h"
#include "Game/items/detail/QOR_LayerListItemEnhance.h"
#include "Game/partners/data/QOR_PartnerDataCenter.h"

#include <algorithm>

using namespace item;

namespace {

/// The other pieces of the same type and stars that nobody wears.
ItemList materialsFor(const QOR_ItemData& piece)
{
    // The automatic choice and the list that the player picks from both come from here, so they
    // agree on what may be spent.
    const QOR_ItemTemplate& kind = *piece.getItemTemplate();
    return instance<QOR_ItemDataCenter>().getEquipDataByCondition([&](const QOR_ItemData& other) {
        const QOR_ItemTemplate& otherKind = *other.getItemTemplate();
        return other.getUid() != piece.getUid() && other.getTargetPartnerID() == 0 &&
               otherKind.getType() == kind.getType() && otherKind.getItemStar() == kind.getItemStar();
    });
}

} // namespace

QOR_ItemNodeEnhance::QOR_ItemNodeEnhance() : ImprovementPage("res/item_node_enhance.ccbi")
{
    QOR_BIND(m_pNodeCoin, m_pLeftRank, m_pRightRank, m_pNodeRankGain, m_pMaterialName, m_pMaterialNotEnough);
    QOR_TAP(onEnhanceClicked, onChangeMaterialClicked);
    onReply(msg::EnhanceReply, &QOR_ItemNodeEnhance::onEnhanceReply);
}

void QOR_ItemNodeEnhance::onFinishedInitialize()
{
    // The base makes the left and right icons that onResetWnd fills, so this call cannot be left
    // out.
    ImprovementPage::onFinishedInitialize();
    addCoinIcon(*m_pNodeCoin);
    m_materialIcon = m_pNodeMaterial->emplaceChild<QOR_ItemNodeIcon>();
    m_materialIcon->setTouchEnableEx(false);
}

bool QOR_ItemNodeEnhance::isAtHighestRank() const
{
    return m_item->getRank() >= kPerfectRank;
}

QOR_ItemData* QOR_ItemNodeEnhance::chosenMaterial() const
{
    // Only the uid is kept, so each use looks the piece up again instead of holding on to one that
    // may have been spent.
    return instance<QOR_ItemDataCenter>().queryItemByUid(m_materialUid);
}

QOR_ItemData* QOR_ItemNodeEnhance::getCostItem() const
{
    QOR_ItemData* choice = nullptr;
    for (const auto& spare : materialsFor(*m_item)) {
        if (!choice || spare->getRank() < choice->getRank() || spare->getLevel() < choice->getLevel())
            choice = spare;
    }
    return choice;
}

void QOR_ItemNodeEnhance::onMaterialChange(const QOR_ItemData* material)
{
    // Uid 0 stands for no choice, which makes the redraw pick a material itself.
    m_materialUid = material ? material->getUid() : 0;
    onResetWnd();
}

void QOR_ItemNodeEnhance::onResetWnd()
{
    // Cleared before the early returns, so that no old name lingers when there is no item, no
    // material or no higher rank.
    m_pMaterialName->setText("");
    if (!m_item)
        return;

    const QOR_ItemTemplate& kind = *m_item->getItemTemplate();
    const u8 level = m_item->getLevel();
    const u8 rank = m_item->getRank();
    // Below the highest rank, a piece of rank 3 is set against rank 4. At the highest, both sides
    // show the same name and stats.
    const u8 nextRank = isAtHighestRank() ? rank : u8(rank + 1);

    showPiece();
    m_leftIcon->setTitle(levelTitle(level));
    m_rightIcon->setTitle(levelTitle(level));
    m_pLeftName->setText(m_item->getName());
    m_pRightName->setText(QOR_ItemData::getName(kind.getName(), nextRank));
    for (const auto& name : {m_pLeftName, m_pRightName})
        instance<QOR_IconDecorationData>().setTextColor(name, kind.getItemStar());
    showStats(kind.getAttributeString(level, rank), kind.getAttributeString(level, nextRank));

    // Both sides give the present rank; the right one is followed by the gain.
    m_pLeftRank->setText(fillMsg(text::Rank, rank));
    m_pRightRank->setText(m_pLeftRank->text());
    m_pNodeRankGain->setVisible(!isAtHighestRank());

    // No material or price applies any more. m_enoughCoins keeps its old value, but
    // onEnhanceClicked turns back at the highest rank before it reads the flag.
    if (isAtHighestRank()) {
        m_pMaterialNotEnough->setVisible(false);
        m_materialIcon->setVisible(false);
        m_pNeedCoin->setText("0");
        return;
    }
    showMaterial();
    showPrice();
}

void QOR_ItemNodeEnhance::showMaterial()
{
    QOR_ItemData* material = m_materialUid != 0 ? chosenMaterial() : getCostItem();
    m_pMaterialNotEnough->setVisible(!material);
    m_materialIcon->setVisible(material != nullptr);
    if (!material)
        return;

    // An automatic pick is stored just like the player's own, as onEnhanceClicked and onCommit
    // find the material by this uid.
    m_materialUid = material->getUid();
    m_materialIcon->setItemData(material);
    m_materialIcon->setTitle(levelTitle(material->getLevel()));
    m_pMaterialName->setText(material->getName());
}

void QOR_ItemNodeEnhance::showPrice()
{
    const auto costAt = [this](int rank) {
        return instance<QOR_ItemRankCostCoin>().getCostCoin(item::starOf(*m_item), u16(rank));
    };
    // The price of one step is the difference between two entries: 1000 at rank 2 and 2500 at rank
    // 3 make 1500. The clamp keeps a negative difference from becoming a huge u64.
    const auto price = u64(std::max<i64>(costAt(m_item->getRank() + 1) - costAt(m_item->getRank()), 0));
    m_enoughCoins = instance<QOR_RoleData>().getCoin() >= price;
    NSGameHelper::LabeCeilNumber(m_pNeedCoin, price);
    showAffordable(*m_pNeedCoin, m_enoughCoins);
}

void QOR_ItemNodeEnhance::onChangeMaterialClicked()
{
    if (!m_item)
        return;
    if (isAtHighestRank())
        return showMessage(text::HighestRank);

    const auto list = make<QOR_LayerListItemEnhance>(materialsFor(*m_item));
    if (!list)
        return;
    list->setTitle(text::ChooseMaterial);
    list->setChooseCallBack(guarded([this](QOR_ItemData& material) { onMaterialChange(&material); }));
    pushDetailWindow(list);
}

void QOR_ItemNodeEnhance::onEnhanceClicked()
{
    if (!m_item || m_busy)
        return;
    if (isAtHighestRank())
        return showMessage(text::HighestRank);
    const QOR_ItemData* material = chosenMaterial();
    if (!material)
        return showMessage(text::NoMaterial);
    if (!m_enoughCoins)
        return showMessage(text::EnhanceTooDear);

    // A piece at level 1 and rank 0 passes both of these checks. Only the first question that fits
    // is asked: a piece at level 5 and rank 2 brings up the one about strengthening.
    if (material->getLevel() > 1)
        return askBeforeCommit(text::AskStrengthenedMaterial);
    if (material->getRank() > 0)
        return askBeforeCommit(text::AskEnhancedMaterial);
    if (const u64 wearerUid = material->getTargetPartnerID()) {
        if (const QOR_PartnerData* wearer = instance<QOR_PartnerDataCenter>().getPartnerDataByUid(wearerUid))
            askBeforeCommit(fillMsg(text::AskWornMaterial, wearer->getName()));
        return;
    }
    onCommit();
}

void QOR_ItemNodeEnhance::askBeforeCommit(const UiText& question)
{
    showMessage(text::AskMaterialTitle, question, common::text::ConfirmSpending, common::text::Cancel,
                guarded([this] { onCommit(); }));
}

void QOR_ItemNodeEnhance::onCommit()
{
    // The material can have gone while the question was open.
    const QOR_ItemData* material = chosenMaterial();
    if (!material)
        return showMessage(text::NoMaterial);

    // Set before sending, so that another click cannot send a second request. The reply clears it,
    // and so does the callback given to showLoading, so that a missing reply does not block the
    // page for good.
    m_busy = true;
    showLoading(kReplySeconds, guarded([this] { m_busy = false; }));
    QOR_ItemDataCenter::send_item_up_rank(m_item->getUid(), material->getUid(), m_item->getTargetPartnerID(),
                                          material->getTargetPartnerID());
}

void QOR_ItemNodeEnhance::onEnhanceReply(const EnhanceReply& reply)
{
    // Success has no entry, as it is told apart below before the table is used.
    static constexpr ResultText kRefusals[] = {
        {EnhanceResult::ItemGone, text::EnhanceItemGone},    {EnhanceResult::MaterialGone, text::MaterialGone},
        {EnhanceResult::MaterialUnfit, text::MaterialUnfit}, {EnhanceResult::RankLimit, text::RankLimit},
        {EnhanceResult::Unpaid, text::EnhanceUnpaid},        {EnhanceResult::MaterialIsItem, text::MaterialIsItem},
        {EnhanceResult::Failed, text::EnhanceFailed},
    };
    removeLoading();
    m_busy = false;
    if (reply.result != EnhanceResult::Enhanced)
        return showResult(reply.result, kRefusals);
    onEnhanced(reply);
}

void QOR_ItemNodeEnhance::onEnhanced(const EnhanceReply& reply)
{
    playEffect(sound::Enhance, [this] { playEnhancePreAnim(); });

    // The item store has taken the new level and rank, and the material, already.
    if (const auto popup = QOR_LayerReturnBack::create(reply.returned)) {
        popup->setShowType(QOR_LayerReturnBack::Heading::Enhance);
        pushDetailWindow(popup);
    }
    // The spent material must not stay chosen. Null drops it and redraws the page with the new
    // rank, the next price and another material.
    onMaterialChange(nullptr);
}
