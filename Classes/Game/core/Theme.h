#pragma once

#include "Engine/base/Color.h"

/// The theme's colours, for code that colours a text itself. The hues are lighter than those of the same names in
/// the art, so that they read on the night-blue panels.
namespace theme {
inline constexpr auto Text = engine::Color::hex(0xf3ecdc);
inline constexpr auto Hint = engine::Color::hex(0xaab4d4);
inline constexpr auto Gold = engine::Color::hex(0xffd76a);
inline constexpr auto Ink = engine::Color::hex(0x0b0f20);
inline constexpr auto Grey = engine::Color::hex(0xc3c8d8);
inline constexpr auto Green = engine::Color::hex(0x7fe395);
inline constexpr auto Blue = engine::Color::hex(0x7cc4ff);
inline constexpr auto Purple = engine::Color::hex(0xd0a4ff);
inline constexpr auto Orange = engine::Color::hex(0xffb35c);
inline constexpr auto Red = engine::Color::hex(0xff8a85);
} // namespace theme
