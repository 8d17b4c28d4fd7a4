#pragma once

#include "Game/core/config/QOR_ClientData.h"

/// A row that is looked up by a number.
class QOR_QueryableData : public QOR_ClientData {
public:
    virtual u32 getKey() const = 0;
};
