#pragma once

namespace packer {

struct Job;

/// Declares the pictures, sheets and bitmap fonts of the files under art/, and lists the pictures in the job.
void packArt(Job& job);

} // namespace packer
