/*
 * Puts one unit into a slot for each bond and lights it when the current team or the partner's
 * equipment fulfils it. The units draw themselves; this code only decides which are active.
 */
#include "Game/partners/detail/QOR_CardNodeTenlent.h"

#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/Holders.h"
#include "Game/partners/data/QOR_PartnerDestiny.h"
#include "Game/partners/detail/QOR_CardNodeTenlentUnit.h"
#include "Game/partners/formation/QOR_FunctionFormation.h"

namespace {

bool holds(const QOR_PartnerDestiny& destiny, u64 uid)
{
    const QOR_FunctionFormation* team = findFunction<QOR_FunctionFormation>();
    // An id of 0 means that no owned partner is shown, so no bond can hold.
    if (uid == 0 || !team)
        return false;
    // A partner bond asks about the whole team, an item bond only about what this one partner
    // wears.
    switch (destiny.getType()) {
    case QOR_PartnerDestiny::Type::Partner: return team->checkInTeamByType(destiny.getNeedTypeID());
    case QOR_PartnerDestiny::Type::Item: return team->partnerHasEquip(uid, destiny.getNeedTypeID());
    }
    return false;
}

} // namespace

QOR_CardNodeTenlent::QOR_CardNodeTenlent() : QOR_ResWindow("res/card_node_tenlent.ccbi")
{
    bindSize();
    bindMembers("m_pNodeTenlent{}", m_slots);
}

void QOR_CardNodeTenlent::setPartnerDestinies(const RefList<QOR_PartnerDestiny>& destinies, u64 uid)
{
    // Six bonds show the first four; two leave the last two slots untouched.
    for (std::size_t index = 0; index < std::min(destinies.size(), m_slots.size()); ++index) {
        auto* unit = refillWith<QOR_CardNodeTenlentUnit>(*m_slots[index]);
        if (!unit)
            return;
        unit->setData(*destinies[index]);
        if (holds(*destinies[index], uid))
            unit->activate();
    }
}
