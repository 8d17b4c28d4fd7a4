#pragma once

#include "Engine/base/Ref.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The widths of the wire: a field is sent and read in the width of its type.
using u8 = std::uint8_t;
using u16 = std::uint16_t;
using u32 = std::uint32_t;
using u64 = std::uint64_t;
using i8 = std::int8_t;
using i16 = std::int16_t;
using i32 = std::int32_t;
using i64 = std::int64_t;

using MessageId = u16;
using TextId = u16;

using engine::make;
using engine::RefPtr;

/// A list that keeps its records or nodes alive.
template <class T>
using RefList = std::vector<RefPtr<T>>;
