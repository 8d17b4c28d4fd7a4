#pragma once

#include "Game/battle/record/QOR_BattleData.h"
#include "Game/battle/result/QOR_ResultAbsolvedProxy.h"

#include <memory>

/// What follows a successful result in the fight replies of the campaign and the daily battle: the record, the
/// rewards and the stars. A record or a reward list that the reply leaves out is empty, never null.
struct StageOutcome {
    explicit StageOutcome(QOR_MsgBuffer& reply);

    RefPtr<QOR_BattleData> record = make<QOR_BattleData>();
    std::shared_ptr<QOR_ResultAbsolvedProxy> result = std::make_shared<QOR_ResultAbsolvedProxy>();
};
