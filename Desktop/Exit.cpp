/*
 * Prints a success to standard output and other results, after the program's name, to standard
 * error.
 */
#include "Desktop/Exit.h"

#include <fmt/core.h>

namespace desktop {

int Exit::report() const
{
    if (code == kSuccess)
        fmt::print("{}\n", message);
    else
        fmt::print(stderr, "miravo: {}\n", message);
    return code;
}

} // namespace desktop
