#pragma once

#include "Game/core/config/QOR_Singleton.h"

/// Base of a table that loads itself from configuration files.
class QOR_NativeData {
public:
    virtual ~QOR_NativeData() = default;

    /// Replaces the rows by those in the files: it is called again at every login.
    virtual bool load() = 0;
    /// Empties the table.
    virtual void destroy() = 0;
};
