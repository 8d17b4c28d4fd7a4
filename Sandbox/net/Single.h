#pragma once

#include "Sandbox/net/Writer.h"

namespace sandbox {

/// A list of this one field, which is how the protocol sends a record that may be absent.
template <class Field>
Writer single(const Field& field)
{
    return Writer().put(u16{1}, field);
}

} // namespace sandbox
