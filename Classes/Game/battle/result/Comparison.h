#pragma once

#include "Game/partners/compare/QOR_TeamLayerCompare.h"

class QOR_BattleData;

/// The window that sets the record's two lineups side by side. Null without a record.
RefPtr<QOR_TeamLayerCompare> createComparison(const QOR_BattleData* record);
