/*
 * Holds one atomic count for the process; a `Memo` that sees it moved drops its values.
 */
#include "Engine/services/FileMemo.h"

#include <atomic>

namespace engine::files {
namespace {

std::atomic<std::uint64_t> g_changeCount = 0;

} // namespace

void noteChange()
{
    ++g_changeCount;
}

std::uint64_t changeCount()
{
    return g_changeCount;
}

} // namespace engine::files
