#pragma once

#include "Game/shell/entrance/QOR_FunctionEntrance.h"

/// The button for the rankings. It also asks for fresh lists.
class QOR_RankingEntrance : public QOR_FunctionEntrance {
public:
    void onEntranceClicked() override;
};
