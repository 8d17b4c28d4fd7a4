/*
 * Packs a source folder into an output folder; exits with 2 on wrong usage, 1 after errors,
 * otherwise 0.
 */
#include "Tools/packer/Packer.h"

#include <fmt/format.h>

int main(int argc, char** argv)
{
    if (argc != 3) {
        fmt::print(stderr, "usage: miravo-pack SOURCE_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    const packer::Outcome outcome = packer::pack(argv[1], argv[2]);
    for (const std::string& error : outcome.errors)
        fmt::print(stderr, "{}\n", error);
    return outcome.errors.empty() ? 0 : 1;
}
