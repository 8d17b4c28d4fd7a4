/*
 * Compares each stored partner with the server's record of the same uid, after checking that both
 * sides hold equally many.
 */
#pragma once

#include "Game/partners/data/QOR_PartnerDataCenter.h"
#include "Sandbox/world/Partners.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gmock/gmock.h>

/// Expects the client's partners to be the sandbox's, value for value.
inline void expectPartnersInStep(Pilot& player)
{
    const auto owned = player.sandbox().inspect([](sandbox::Player& p) { return p.state<sandbox::Partners>().owned; });
    const auto& stored = instance<QOR_PartnerDataCenter>().getPartnerArray();
    ASSERT_EQ(stored.size(), owned.size());
    for (const auto& partner : stored) {
        // Filled by position, so the getters must keep the order of the fields in
        // sandbox::Partner. In the check below, at() throws for a uid that the server does not
        // own.
        const sandbox::Partner seen{partner->getUid(),        partner->getTypeId(), partner->getRank(),
                                    partner->getLevel(),      partner->getAttack(), partner->getMaxHp(),
                                    partner->getFightPower(), partner->getExp(),    partner->getCurrentStarcost(),
                                    partner->getEnhance()};
        EXPECT_EQ(seen, owned.at(seen.uid)) << partner->getName();
    }
}
