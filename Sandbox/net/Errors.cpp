#include "Sandbox/net/Errors.h"

#include <mutex>
#include <utility>

namespace sandbox {
namespace {

std::mutex errorsMutex;
std::vector<std::string> errors;

} // namespace

void reportError(std::string text)
{
    const std::scoped_lock lock(errorsMutex);
    fmt::print(stderr, "sandbox error: {}\n", text);
    errors.push_back(std::move(text));
}

std::vector<std::string> takeErrors()
{
    const std::scoped_lock lock(errorsMutex);
    return std::exchange(errors, {});
}

} // namespace sandbox
