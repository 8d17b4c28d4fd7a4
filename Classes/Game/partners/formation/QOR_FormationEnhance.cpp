/*
 * Shows the six equip positions of one team partner and how far their enhance levels have come
 * along the chain. onResetWnd fills in icons and names, while setEnhanceLevel fills the two
 * columns, the step reached and the next one, and then the level bars. The chain steps come from
 * QOR_FormationConfigure, the worn items from m_slot. The two methods do not call each other, so
 * the opener has to supply the number of steps.
 */
#include "Game/partners/formation/QOR_FormationEnhance.h"

#include "Game/core/helper/Holders.h"
#include "Game/core/helper/Sprites.h"
#include "Game/core/icons/QOR_NodeIconUnit.h"
#include "Game/core/tables/QOR_IconDecorationData.h"
#include "Game/items/data/ItemTraits.h"
#include "Game/items/data/QOR_ItemData.h"
#include "Game/partners/formation/FormationIds.h"
#include "Game/partners/formation/QOR_FormationConfigure.h"
#include "Game/partners/formation/QOR_TeamPartner.h"
#include "Game/partners/formation/WornIcon.h"

using namespace formation;

namespace {

// Joins a label's base name, its text and the getter for its value, so that one loop can serve
// every bonus line.
struct Bonus {
    std::string_view label;
    TextId text;
    i32 (QOR_EnhanceChain::*value)() const;
};

// The order sets the index of each line in Column::bonuses, and there must be an entry for each
// label in that array.
constexpr Bonus kBonuses[] = {
    {"m_pLabelAttack", text::AttackBonus, &QOR_EnhanceChain::getAttack},
    {"m_pLabelHP", text::HpBonus, &QOR_EnhanceChain::getHP},
    {"m_pLabelCritic", text::CriticBonus, &QOR_EnhanceChain::getCritic},
    {"m_pLabelDoom", text::DoomBonus, &QOR_EnhanceChain::getDoom},
    {"m_pLabelCriticRed", text::CriticRedBonus, &QOR_EnhanceChain::getCriticRed},
    {"m_pLabelMiss", text::MissBonus, &QOR_EnhanceChain::getMiss},
};
// The index of the HP entry above, which has to follow if the table is reordered. setEnhanceLevel
// borrows this line for the message that the chain is complete.
constexpr std::size_t kHpLine = 1;

} // namespace

QOR_FormationEnhance::QOR_FormationEnhance(RefPtr<QOR_TeamPartner> slot)
    : QOR_ResWindow("res/item_layer_info.ccbi", Modal::FullScreen), m_slot(std::move(slot))
{
    QOR_BIND(m_pEnhanceNeedLevel);
    bindMembers("m_pNodeEquip{}", m_iconHolders);
    bindMembers("m_pNodeBar{}", m_barHolders);
    bindMembers("m_pLabelEquip{}", m_names);
    bindMembers("m_pLabelEquipLevel{}", m_levels);
    bindColumn(m_reached, "L");
    bindColumn(m_next, "R");
    bindClose("onCloseClicked");
}

// A null slot gives no window, because the other methods use m_slot without a check.
RefPtr<QOR_FormationEnhance> QOR_FormationEnhance::create(const RefPtr<QOR_TeamPartner>& slot)
{
    return slot ? make<QOR_FormationEnhance>(slot) : nullptr;
}

// Both columns use the same base names with a side letter at the end, so the HP label is
// m_pLabelHPL on the left and m_pLabelHPR on the right.
void QOR_FormationEnhance::bindColumn(Column& column, std::string_view side)
{
    bindMember(fmt::format("m_pEnhanceLevel{}", side), column.name);
    for (std::size_t line = 0; line < column.bonuses.size(); ++line)
        bindMember(fmt::format("{}{}", kBonuses[line].label, side), column.bonuses[line]);
}

void QOR_FormationEnhance::onResetWnd()
{
    for (u8 pos = 1; pos <= kEquipPositionCount; ++pos) {
        const QOR_ItemData* piece = m_slot->getEquipDataByPos(pos);
        const auto icon = piece ? createWornIcon(*m_slot, *piece) : nullptr;
        if (!icon)
            continue;
        icon->setNameText("");
        refill(*m_iconHolders[pos - 1], icon);
        m_names[pos - 1]->setText(piece->getName());
        instance<QOR_IconDecorationData>().setTextColor(m_names[pos - 1], item::starOf(*piece));
    }
}

// Step k is entry k - 1, so after 2 steps of 5 the left column shows entry 1 and the right one
// entry 2. After 0 steps there is no left entry, and after 5 no right one. A count above the
// chain's length is cut to it.
void QOR_FormationEnhance::setEnhanceLevel(u8 steps)
{
    const auto& chain = instance<QOR_FormationConfigure>().getEnhanceChain();
    const std::size_t count = std::min<std::size_t>(steps, chain.size());
    const QOR_EnhanceChain* reached = count > 0 ? chain[count - 1].get() : nullptr;
    const QOR_EnhanceChain* next = count < chain.size() ? chain[count].get() : nullptr;

    showStep(m_reached, reached);
    // This has to follow showStep, which blanks the name when there is no step. The complete
    // message below depends on the same order.
    if (!reached)
        m_reached.name->setText(getMsg(text::NoChainYet));

    showStep(m_next, next);
    m_pEnhanceNeedLevel->setText(next ? fillMsg(text::ChainNeeds, next->getEnhancelvNeed()) : "");
    if (!next)
        m_next.bonuses[kHpLine]->setText(getMsg(text::ChainComplete));

    // The bars measure against the next step, or against the last one when the chain is complete.
    // With an empty chain there is no goal, and the bars are left alone.
    if (const QOR_EnhanceChain* goal = next ? next : reached)
        showLevelBars(goal->getEnhancelvNeed());
}

// A null step clears the whole column, and a bonus of 0 leaves its line blank, so text from an
// earlier step does not remain.
void QOR_FormationEnhance::showStep(const Column& column, const QOR_EnhanceChain* step)
{
    column.name->setText(step ? step->getName() : "");
    for (std::size_t line = 0; line < column.bonuses.size(); ++line) {
        const i32 value = step ? std::invoke(kBonuses[line].value, step) : 0;
        column.bonuses[line]->setText(value != 0 ? fillMsg(kBonuses[line].text, value) : "");
    }
}

void QOR_FormationEnhance::showLevelBars(int neededLevel)
{
    constexpr int kFull = 100;
    for (u8 pos = 1; pos <= kEquipPositionCount; ++pos) {
        const QOR_ItemData* piece = m_slot->getEquipDataByPos(pos);
        if (!piece)
            continue;
        const int level = piece->getLevel();
        m_levels[pos - 1]->setText(fmt::format("{}/{}", level, neededLevel));

        Node& holder = *m_barHolders[pos - 1];
        holder.removeAllChildren();
        holder.emplaceChild<Sprite>("enhance_di_bar.png");
        // Level 30 of 40 gives 30 * 100 / 40 = 75 percent, with fractions cut off. A level at or
        // above the need shows a full bar without dividing, which also covers a need of 0.
        holder.emplaceChild<engine::ProgressBar>(NSGameHelper::createSpriteFrame("enhance_red_bar.png"))
            ->setPercent(float(level < neededLevel ? level * kFull / neededLevel : kFull));
    }
}
