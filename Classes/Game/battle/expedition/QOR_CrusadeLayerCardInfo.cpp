/*
 * Shows who guards the current stage and lets the player fight or skip them. The window fills in
 * two steps: create sets the stage's name and the opponent's name from data already at hand, and
 * onOpponent adds power, level, family, head and lineup once the server answers. A fight closes
 * the window at once and leaves its reply to QOR_CrusadeLayerMain, while a skip keeps it open
 * until its own reply arrives.
 */
#include "Game/battle/expedition/QOR_CrusadeLayerCardInfo.h"

#include "Game/battle/expedition/QOR_CrusadeChapterData.h"
#include "Game/battle/expedition/QOR_CrusadeServerChapterData.h"
#include "Game/core/Theme.h"
#include "Game/core/helper/Sprites.h"
#include "Game/core/icons/QOR_NodeIconUnit.h"
#include "Game/core/text/CommonTexts.h"
#include "Game/partners/data/QOR_PartnerTemplate.h"
#include "Game/partners/data/QOR_PartnerTemplateData.h"

#include <fmt/format.h>

using namespace expedition;

namespace {

std::string levelText(u16 level)
{
    return fmt::format("LV{}", level);
}

void showCard(Node& slot, const QOR_CrusadeCardlistProtocol& card)
{
    QOR_PartnerTemplate* partner = findPartnerTemplate(card.getTypeID());
    const auto unit = partner ? QOR_NodeIconUnit::create() : nullptr;
    // Without a template or an icon the slot stays wholly empty, since a level label alone would
    // float over nothing.
    if (!unit)
        return;
    unit->resetByPetTemplate(partner, u8(card.getQuality()));
    // Names are asked for by shape plus one, so shape 0 asks for name 1.
    unit->setNameText(partner->getPartnerName(u8(NSGameHelper::getPartnerShapeByRank(card.getQuality()) + 1)));
    slot.addChild(unit);

    auto* level = slot.emplaceChild<Label>(levelText(card.getLevel()));
    level->setFontSize(24);
    level->setBold(true);
    level->setTextColor(theme::Gold);
    level->setShadow(engine::color::Black, {2, -2});
    level->setOutline(engine::color::Black, 1);
    level->setPosition({0, -25});
}

} // namespace

QOR_CrusadeLayerCardInfo::QOR_CrusadeLayerCardInfo() : CrusadePopup("res/crusade_card_info.ccbi")
{
    QOR_BIND(m_pHeadNode, m_pHeadIcon, m_pRoleName, m_pFamilyName, m_pFightPower, m_pLabelLevel, m_pCrusadeLevel);
    bindMembers("m_pNode_{}", m_slots);
    QOR_TAP(onCommitClicked, onSkipClicked);
    onReply(msg::OpponentReply, &QOR_CrusadeLayerCardInfo::onOpponent);
    onReply(msg::SkipFightReply, &QOR_CrusadeLayerCardInfo::onSkipReply);
}

RefPtr<QOR_CrusadeLayerCardInfo> QOR_CrusadeLayerCardInfo::create(QOR_FunctionCrusade& expedition,
                                                                  const QOR_CrusadeChapterData& chapter)
{
    // The window can come back null. The stage is then not filled in, and the caller receives the
    // null.
    const auto window = expedition.makeWindow<QOR_CrusadeLayerCardInfo>();
    if (window)
        window->setChapterData(chapter);
    return window;
}

void QOR_CrusadeLayerCardInfo::setChapterData(const QOR_CrusadeChapterData& chapter)
{
    m_pCrusadeLevel->setText(chapter.getName());
    // The name comes from the day's stage, so it shows before the opponent's reply, and
    // showOpponent does not set it again.
    if (const QOR_CrusadeServerChapterData* stage = today().currentStage())
        m_pRoleName->setText(stage->getRoleName());
}

void QOR_CrusadeLayerCardInfo::onOpponent(const OpponentReply& reply)
{
    removeLoading();
    showOpponent(*reply.opponent);
    showLineup(reply.cards);
}

void QOR_CrusadeLayerCardInfo::showOpponent(const QOR_CrusadeCardIofoProtocol& opponent)
{
    m_pFightPower->setText(std::to_string(opponent.getfightPower()));
    m_pLabelLevel->setText(levelText(opponent.getRoleLevel()));
    m_pFamilyName->setText(opponent.getFamilyName().empty() ? getMsg(text::NoFamily) : opponent.getFamilyName());
    NSGameHelper::setRoleIcon(m_pHeadIcon, true, opponent.getHead(), opponent.getTitle());
}

void QOR_CrusadeLayerCardInfo::showLineup(const RefList<QOR_CrusadeCardlistProtocol>& cards)
{
    // Emptied first, because showCard only adds children and a second reply would otherwise draw
    // over the first lineup.
    for (const auto& slot : m_slots)
        slot->removeAllChildren();
    for (const auto& card : cards) {
        // Positions count from 1: position 1 goes to slot 0 and position 6 to slot 5. A card at 0
        // or 7 is left out, which keeps the index inside the array.
        if (const std::size_t position = card->getPos(); position >= 1 && position <= m_slots.size())
            showCard(*m_slots[position - 1], *card);
    }
}

void QOR_CrusadeLayerCardInfo::onSkipReply(const Outcome<SkipFightResult>& reply)
{
    static constexpr ResultText kTexts[] = {{SkipFightResult::Skipped, text::Skipped},
                                            {SkipFightResult::Unpaid, text::SkipUnpaid},
                                            {SkipFightResult::NotAllowed, text::SkipNotAllowed},
                                            {SkipFightResult::Unskippable, text::StageUnskippable}};
    removeLoading();
    showResult(reply.result, kTexts);
    // Only a skipped stage closes the window. After a refusal the player can still choose to
    // fight.
    if (reply.is(SkipFightResult::Skipped))
        popWindow();
}

void QOR_CrusadeLayerCardInfo::onCommitClicked()
{
    // The window does not wait for the answer: QOR_CrusadeLayerMain::onFightReply handles it and
    // takes the loading sign away.
    QOR_FunctionCrusade::sendCrusadeFight(today().getCurBattleID());
    popWindow();
    showLoading();
}

void QOR_CrusadeLayerCardInfo::onSkipClicked()
{
    // Nothing is sent until the offer is confirmed. The battle number is read at that moment, not
    // when the question is put.
    showMessage(text::Skip, text::SkipOffer, common::text::Cancel, text::Skip, {}, guarded([this] {
                    QOR_FunctionCrusade::sendCrusadeSkipFight(today().getCurBattleID());
                    showLoading();
                }));
}
