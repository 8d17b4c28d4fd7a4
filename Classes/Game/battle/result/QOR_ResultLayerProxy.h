#pragma once

#include "Game/core/Types.h"

class QOR_ResultLayerLose;
class QOR_ResultLayerWin;

/// Fills the result windows with one mode's outcome.
class QOR_ResultLayerProxy {
public:
    virtual ~QOR_ResultLayerProxy() = default;

    virtual void onWinRefresh(QOR_ResultLayerWin& window) = 0;
    virtual void onLoseRefresh(QOR_ResultLayerLose& window) = 0;
};
