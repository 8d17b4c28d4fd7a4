#pragma once

#include "Engine/base/Color.h"

/// The theme's colours, for code that colours a text itself. Layouts and art know them by the same names.
namespace theme {
inline constexpr auto Text = engine::Color::hex(0xf3ecdc);
inline constexpr auto Hint = engine::Color::hex(0xaab4d4);
inline constexpr auto Gold = engine::Color::hex(0xffd76a);
inline constexpr auto Ink = engine::Color::hex(0x0b0f20);
inline constexpr auto Grey = engine::Color::hex(0x8d93a6);
inline constexpr auto Green = engine::Color::hex(0x4fbf6b);
inline constexpr auto Blue = engine::Color::hex(0x4a9be8);
inline constexpr auto Purple = engine::Color::hex(0xa565e8);
inline constexpr auto Orange = engine::Color::hex(0xf09a3e);
inline constexpr auto Red = engine::Color::hex(0xe8545a);
} // namespace theme
