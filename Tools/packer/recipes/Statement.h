#pragma once

#include "Tools/packer/core/Sources.h"

#include <span>

namespace packer {

/// One word of a recipe, without its quotes.
struct Word {
    std::string text;
    bool quoted = false;

    /// Whether this is the given piece of syntax rather than a quoted text that looks like it.
    bool is(std::string_view syntax) const { return !quoted && text == syntax; }
};

using Words = std::span<const Word>;

/// One line of a recipe file, with its continuation lines joined and its patterns expanded. Never empty.
struct Statement {
    Origin origin;
    std::vector<Word> words;
};

/// A line with patterns (`{01..08}`, `{a,b}`) yields one statement for each of their values, taken in step.
std::vector<Statement> readStatements(const SourceFile& file, Diagnostics& diagnostics);

/// The runs of words between the "|" signs.
std::vector<Words> splitLayers(Words words);

} // namespace packer
