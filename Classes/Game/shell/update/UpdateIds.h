#pragma once

#include "Game/core/Types.h"

namespace update::text {
inline constexpr TextId CannotWrite = 10012;
inline constexpr TextId DownloadBroke = 10013;
inline constexpr TextId CannotUnpack = 10015;
inline constexpr TextId Downloading = 10016;
inline constexpr TextId InstalledTitle = 10017;
inline constexpr TextId Checking = 10122;
inline constexpr TextId Update = 10748;
inline constexpr TextId OptionalApp = 10749;
inline constexpr TextId ForcedApp = 10750;
inline constexpr TextId MandatoryPackage = 10751;
inline constexpr TextId Later = 10752;
inline constexpr TextId OptionalPackage = 10861;
inline constexpr TextId CheckFailed = 10866;
inline constexpr TextId Installed = 10871;
} // namespace update::text
