/*
 * Declares the XML files under config and version as scrambled outputs. Parsing only checks them:
 * what gets scrambled is the text as it was read.
 */
#include "Tools/packer/tables/Tables.h"

#include "Tools/packer/core/Job.h"
#include "Tools/packer/core/Xml.h"

#include <algorithm>
#include <bit>

namespace packer {

// "<" is 0x3C, turns into 0xC3 and leaves as 0x99. Undoing it takes the mask off first.
std::string scramble(std::string plain)
{
    constexpr std::uint8_t kMask = 0x5A;
    for (char& byte : plain)
        byte = char(std::rotl(std::uint8_t(byte), 4) ^ kMask);
    return plain;
}

void packTables(Job& job)
{
    auto files = job.sources.under("config", ".xml");
    std::ranges::copy(job.sources.under("version", ".xml"), std::back_inserter(files));
    for (const SourceFile* file : files) {
        tinyxml2::XMLDocument document;
        if (!parseXml(*file, document, job.diagnostics))
            continue;
        const std::string name = std::filesystem::path(file->name).replace_extension(".cb").string();
        // The function keeps only the pointer, so the source file must outlive it.
        job.outputs.add(name, file->at(1), Fingerprint().add(file->text),
                        [file](Reporter&) { return scramble(file->text); });
    }
}

} // namespace packer
