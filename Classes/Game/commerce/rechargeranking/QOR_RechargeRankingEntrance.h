#pragma once

#include "Game/shell/entrance/QOR_NodeHoverEntry.h"

/// The ranking's icon; it asks for the ranking at every tap and opens it over the home screen.
class QOR_RechargeRankingEntrance : public QOR_NodeHoverEntry {
public:
    QOR_RechargeRankingEntrance();

protected:
    void onEnterFunction(QOR_ResultDetail& detail) override;
};
