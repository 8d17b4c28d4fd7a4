#pragma once

#include "Game/core/lists/UnitSource.h"

class QOR_FunctionSign;

/// The sign-in window's days: always thirty, beginning with the start day.
class QOR_SignDataSource : public UnitSource {
public:
    QOR_SignDataSource(const QOR_FunctionSign& controller, int startDay);

    std::size_t cellCount() override;

private:
    RefPtr<Node> createUnitAt(std::size_t index) override;

    const QOR_FunctionSign& m_controller;
    int m_startDay;
};
