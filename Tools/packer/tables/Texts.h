#pragma once

namespace packer {

struct Job;

/// Merges the files under texts/ into the localisation table and lists their ids in the job.
void packTexts(Job& job);

} // namespace packer
