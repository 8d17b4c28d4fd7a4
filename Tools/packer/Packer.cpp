/*
 * Runs one packing pass: it reads the sources, returns early if nothing has changed, and otherwise
 * lets each packer declare its outputs in a shared job. The outputs are committed only if no
 * packer reported an error.
 */
#include "Tools/packer/Packer.h"

#include "Tools/packer/art/Art.h"
#include "Tools/packer/core/Job.h"
#include "Tools/packer/layouts/Layouts.h"
#include "Tools/packer/sound/Sounds.h"
#include "Tools/packer/tables/Tables.h"
#include "Tools/packer/tables/Texts.h"

namespace packer {
namespace {

void packTextFont(Job& job)
{
    const std::filesystem::path font = MIRAVO_TEXT_FONT;
    job.outputs.add("fonts/text.ttc", {font.string()}, Fingerprint().addStamp(font), [font](Reporter& reporter) {
        std::optional<std::string> bytes = readFile(font);
        if (!bytes)
            reporter.error("cannot read the text font");
        return std::move(bytes).value_or("");
    });
}

/// Stands for everything that a run depends on: the sources, the fonts and the packer itself.
Fingerprint fingerprintInputs(const Sources& sources)
{
    Fingerprint inputs;
    // The running executable counts as an input, so a rebuilt packer does not take the outputs of
    // its predecessor for current.
    inputs.addStamp("/proc/self/exe").addStamp(MIRAVO_TEXT_FONT).addStamp(MIRAVO_GLYPH_FONT);
    for (const SourceFile& file : sources.all())
        inputs.add(file.name).add(file.text);
    return inputs;
}

} // namespace

Outcome pack(const std::filesystem::path& sourceFolder, const std::filesystem::path& outputFolder)
{
    Diagnostics diagnostics;
    const Sources sources(sourceFolder, diagnostics);
    OutputStore outputs(outputFolder, diagnostics);
    const Fingerprint inputs = fingerprintInputs(sources);
    // Errors found while reading the sources must go on to be reported, even if the fingerprint
    // matches.
    if (!diagnostics.failed() && outputs.isUpToDateWith(inputs))
        return {};

    // Art comes before layouts because it puts the palette and the picture names into the job. The
    // packers run on after an error, so one run can report mistakes of several kinds.
    Job job{sources, outputs, diagnostics};
    packTextFont(job);
    packTables(job);
    packTexts(job);
    packArt(job);
    packLayouts(job);
    packSounds(job);

    Outcome outcome;
    if (!diagnostics.failed())
        outcome.written = outputs.commit(inputs);
    outcome.errors = diagnostics.lines();
    return outcome;
}

} // namespace packer
