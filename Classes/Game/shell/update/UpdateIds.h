#pragma once

#include "Game/core/Types.h"

namespace update::text {
enum : TextId {
    CannotWrite = 10012,
    DownloadBroke = 10013,
    CannotUnpack = 10015,
    Downloading = 10016,
    InstalledTitle = 10017,
    Confirm = 10110,
    Checking = 10122,
    Notice = 10729,
    Cancel = 10736,
    Update = 10748,
    OptionalApp = 10749,
    ForcedApp = 10750,
    MandatoryPackage = 10751,
    Later = 10752,
    OptionalPackage = 10861,
    CheckFailed = 10866,
    Installed = 10871,
};
}
