#pragma once

#include "Game/core/window/FeatureWindow.h"

class QOR_FunctionLevelRush;

/// The day the server opened and the time left of the race.
class QOR_LevelRushLayerMain : public FeatureWindow<QOR_FunctionLevelRush> {
public:
    QOR_LevelRushLayerMain();

private:
    void onFinishedInitialize() override;
    void tick();

    RefPtr<Label> m_pLabelRewardClock;
    RefPtr<Label> m_pLabelServerDate;
};
