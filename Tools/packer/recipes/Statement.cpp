/*
 * Turns the text of a recipe file into statements, each a list of words with the place it came
 * from. readStatements joins continuation lines, expands the patterns of each joined line and only
 * then cuts each expansion into words, so a pattern may yield several words or separators. One
 * Reporter serves a joined line through these steps, and once it has failed, that line adds no
 * further statements.
 */
#include "Tools/packer/recipes/Statement.h"

#include "Tools/packer/core/Parse.h"

#include <utf8.h>

#include <algorithm>

namespace packer {
namespace {

// Limits how many values one range gives: 1..2000 passes, 0..2000 does not.
constexpr int kLongestRange = 2000;

struct Line {
    // Counts from 1 and belongs to the first of the joined lines.
    int number = 0;
    std::string text;
};

/// The position of the first of the characters that stands outside quotes.
std::size_t findUnquoted(std::string_view text, std::string_view characters)
{
    bool inQuotes = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '"')
            inQuotes = !inQuotes;
        else if (!inQuotes && characters.find(text[at]) != characters.npos)
            return at;
    }
    return text.npos;
}

std::vector<Line> joinLines(std::string_view text)
{
    std::vector<Line> lines;
    int number = 0;
    for (const std::string_view raw : split(text, "\n")) {
        ++number;
        const std::string_view line = trim(raw);
        // Skipped lines still count in the number, and they may stand between a line and its
        // continuation.
        if (line.empty() || line.starts_with('#'))
            continue;
        if (line.starts_with('|') && !lines.empty())
            lines.back().text.append(" ").append(line);
        else
            lines.push_back({number, std::string(line)});
    }
    return lines;
}

/// Appends "7" as it is and "08..11" as 08, 09, 10 and 11.
void appendValues(std::string_view item, std::vector<std::string>& values, Reporter& reporter)
{
    const std::vector<std::string_view> ends = split(item, "..");
    const auto first = parseNumber<unsigned>(ends.front());
    const auto last = parseNumber<unsigned>(ends.back());
    // Anything but two numbers around one ".." stays a plain value.
    if (ends.size() != 2 || !first || !last) {
        values.emplace_back(item);
        return;
    }
    // The order is tested first, because the unsigned difference would wrap.
    if (*last < *first || *last - *first >= kLongestRange)
        return reporter.error("the range {} must count up, by fewer than {}", item, kLongestRange);
    // Counting steps instead of values lets the loop end even at the largest unsigned number. The
    // first end sets the width: 08..11 pads to two digits, 8..11 does not.
    for (unsigned step = 0; step <= *last - *first; ++step)
        values.push_back(fmt::format("{:0{}}", *first + step, ends.front().size()));
}

std::vector<std::string> readList(std::string_view list, Reporter& reporter)
{
    std::vector<std::string> values;
    while (true) {
        const std::size_t comma = findUnquoted(list, ",");
        appendValues(trim(list.substr(0, comma)), values, reporter);
        if (comma == list.npos)
            return values;
        list.remove_prefix(comma + 1);
    }
}

// Builds all expansions side by side. In "{01..02} x {a,b}" the first pattern makes two
// expansions, and the second completes them as "01 x a" and "02 x b". Quotes do not shield braces
// here.
std::vector<std::string> expandPatterns(std::string_view line, Reporter& reporter)
{
    // One empty expansion to start with, so a line without patterns comes back as it is.
    std::vector<std::string> expansions(1);
    bool isFirstPattern = true;
    for (std::size_t open = line.find('{'); open != line.npos; open = line.find('{')) {
        const std::size_t close = line.find('}', open);
        if (close == line.npos) {
            reporter.error("a '{{' is not closed");
            return {};
        }
        const std::vector<std::string> values = readList(line.substr(open + 1, close - open - 1), reporter);
        if (std::exchange(isFirstPattern, false))
            expansions.resize(values.size());
        if (values.size() != expansions.size())
            reporter.error("the patterns of a line run in step, but have {} and {} values", expansions.size(),
                           values.size());
        // Also keeps the loop below within the expansions when the counts differ.
        if (reporter.failed())
            return {};
        for (std::size_t index = 0; index < values.size(); ++index)
            expansions[index].append(line.substr(0, open)).append(values[index]);
        line.remove_prefix(close + 1);
    }
    for (std::string& expansion : expansions)
        expansion.append(line);
    return expansions;
}

std::vector<Word> readWords(std::string_view line, Reporter& reporter)
{
    if (std::ranges::count(line, '"') % 2 != 0)
        reporter.error("a quote is not closed");
    std::vector<Word> words;
    for (line = trim(line); !line.empty();) {
        // A "|" at the front is found at 0. Taking at least one character makes it a word of its
        // own, so a|b gives three words, and keeps the loop moving.
        const std::string_view word = line.substr(0, std::max<std::size_t>(1, findUnquoted(line, " \t|")));
        // Only a # that stands alone starts a comment, so F#5 stays whole.
        if (word == "#")
            break;
        words.push_back({replaceAll(word, "\"", ""), word.starts_with('"')});
        line = trim(line.substr(word.size()));
    }
    return words;
}

} // namespace

std::vector<Statement> readStatements(const SourceFile& file, Diagnostics& diagnostics)
{
    std::vector<Statement> statements;
    for (const Line& line : joinLines(file.text)) {
        const Origin origin = file.at(line.number);
        Reporter reporter(diagnostics, origin);
        if (!utf8::is_valid(line.text.begin(), line.text.end()))
            reporter.error("this is not UTF-8");
        for (const std::string& expansion : expandPatterns(line.text, reporter)) {
            std::vector<Word> words = readWords(expansion, reporter);
            if (!reporter.failed() && !words.empty())
                statements.push_back({origin, std::move(words)});
        }
    }
    return statements;
}

// The layers are views into the given words, which must outlive them. Neighbouring signs enclose
// an empty layer, and no words at all give one empty layer.
std::vector<Words> splitLayers(Words words)
{
    std::vector<Words> layers;
    std::size_t start = 0;
    // Goes one past the last word, so that the end closes the last layer as a sign would.
    for (std::size_t at = 0; at <= words.size(); ++at) {
        if (at < words.size() && !words[at].is("|"))
            continue;
        layers.push_back(words.subspan(start, at - start));
        start = at + 1;
    }
    return layers;
}

} // namespace packer
