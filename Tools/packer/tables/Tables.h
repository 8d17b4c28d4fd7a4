#pragma once

#include <string>

namespace packer {

struct Job;

/// A table as the client stores it: each byte's halves exchanged, then masked.
std::string scramble(std::string plain);

/// Checks each XML file under config/ and stores it scrambled, with the extension ".cb".
void packTables(Job& job);

} // namespace packer
