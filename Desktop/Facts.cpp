/*
 * Collects the facts the client gives about itself and its machine, from build constants, the
 * system, the screen size and a stored random id. Describing the device may write to the settings
 * store, when no id is there yet.
 */
#include "Desktop/Facts.h"

#include "Engine/services/Settings.h"

#include <fmt/core.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <random>

namespace desktop {

namespace {

constexpr std::string_view kDeviceIdKey = "DeviceId";
constexpr long kMegabyte = 1 << 20;

std::string installationId()
{
    std::string id = engine::settings::getString(kDeviceIdKey);
    if (!id.empty())
        return id;
    std::random_device random;
    // Four 32-bit numbers, each padded to eight hex digits, so the id is 32 characters long.
    id = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
    // Saved with the next step's flush of the settings, or at the end, not on the way to the first screen.
    engine::settings::setString(kDeviceIdKey, id);
    return id;
}

} // namespace

engine::AppFacts describeApp()
{
    return {.version = MIRAVO_VERSION, .projectName = "miravo", .projectId = "1", .realPlatformId = 0};
}

engine::DeviceFacts describeDevice(engine::Size screen)
{
    // Zeroed, so the names are empty strings if the call fails.
    utsname system{};
    ::uname(&system);
    const std::string resolution = fmt::format("{}x{}", int(screen.width), int(screen.height));
    // Memory is pages times page size, in whole megabytes: 2097152 pages of 4096 bytes give 8192.
    return {
        .name = "desktop",
        .model = system.machine,
        .resolution = resolution,
        .memorySize = std::to_string(::sysconf(_SC_PHYS_PAGES) * ::sysconf(_SC_PAGESIZE) / kMegabyte),
        .osVersion = fmt::format("{} {}", system.sysname, system.release),
        .ipAddress = "0.0.0.0",
        .macAddress = "02:00:00:00:00:00",
        .screenInfo = resolution,
        .uniqueId = installationId(),
    };
}

} // namespace desktop
