#pragma once

#include <string>
#include <string_view>

/// The player's settings store: values by key, kept between runs. Main thread only.
///
/// Every value is held as text, so a number can be read as a string and back. A getter gives its `fallback` when
/// the key is absent or holds something of another type.
namespace engine::settings {

/// Saves the store in use, then reads the one at `path`. A missing or damaged file gives an empty store.
void open(std::string path);
/// Saves the store and goes back to an empty one that lives in memory only, as before the first `open`.
void close();
/// Saves now. Without it a change is saved in the next frame.
void flush();

bool getBool(std::string_view key, bool fallback = false);
int getInt(std::string_view key, int fallback = 0);
std::string getString(std::string_view key, std::string_view fallback = {});

void setBool(std::string_view key, bool value);
void setInt(std::string_view key, int value);
void setString(std::string_view key, std::string_view value);

} // namespace engine::settings
