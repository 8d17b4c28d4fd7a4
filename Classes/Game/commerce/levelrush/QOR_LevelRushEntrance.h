#pragma once

#include "Game/shell/entrance/QOR_NodeHoverEntry.h"

/// The level rush's icon, with its own sparkle; it opens the rush over the home screen.
class QOR_LevelRushEntrance : public QOR_NodeHoverEntry {
public:
    QOR_LevelRushEntrance() : QOR_NodeHoverEntry(/*replace=*/false) {}

protected:
    void onFinishedInitialize() override;
    void onEnterFunction(QOR_ResultDetail& detail) override;
};
