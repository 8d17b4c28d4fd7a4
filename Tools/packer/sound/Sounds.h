#pragma once

namespace packer {

struct Job;

/// Declares the effects and loops of the files under sound/.
void packSounds(Job& job);

} // namespace packer
