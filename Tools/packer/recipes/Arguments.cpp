/*
 * Hands out the words of a layer by kind, crossing off those taken so that finish can report a
 * leftover. A wrong or absent argument is reported and replaced by a usable value, so callers can
 * read on without checks.
 */
#include "Tools/packer/recipes/Arguments.h"

#include "Tools/packer/core/Parse.h"

namespace packer {
namespace {

/// The key of a `key=value` word; empty for any other.
std::string_view keyOf(const Word& word)
{
    // Quoted words count as plain values even if they contain an equals sign, and so does a word
    // that starts with one.
    const std::size_t equals = word.quoted ? word.text.npos : word.text.find('=');
    return equals == word.text.npos ? std::string_view() : std::string_view(word.text.data(), equals);
}

} // namespace

Arguments::Arguments(Words words, Reporter& reporter) : m_reporter(reporter)
{
    // Holds addresses only, so the words must outlive this object and the views it gives out.
    for (const Word& word : words)
        m_left.push_back(&word);
}

template <typename Test>
const Word* Arguments::take(Test test)
{
    for (const Word*& word : m_left) {
        // The slot is cleared, not erased, which keeps the order of the rest.
        if (word && test(*word))
            return std::exchange(word, nullptr);
    }
    return nullptr;
}

std::string_view Arguments::value(std::string_view what)
{
    const std::optional<std::string_view> text = optionalValue();
    if (!text)
        m_reporter.error("expected {}", what);
    return text.value_or("");
}

std::optional<std::string_view> Arguments::optionalValue()
{
    // Flags are plain words too, so a flag that may come before an optional value has to be taken
    // first.
    if (const Word* word = take([](const Word& candidate) { return keyOf(candidate).empty(); }))
        return word->text;
    return std::nullopt;
}

std::optional<std::string_view> Arguments::option(std::string_view key)
{
    if (const Word* word = take([key](const Word& candidate) { return keyOf(candidate) == key; }))
        return std::string_view(word->text).substr(key.size() + 1);
    return std::nullopt;
}

float Arguments::number(std::string_view key, float fallback, float lowest, float highest)
{
    const std::optional<std::string_view> text = option(key);
    // The limits apply to written numbers, not to the fallback.
    return text ? toNumber(*text, lowest, highest) : fallback;
}

bool Arguments::flag(std::string_view name)
{
    return take([name](const Word& candidate) { return candidate.is(name); }) != nullptr;
}

void Arguments::finish()
{
    if (const Word* word = take([](const Word&) { return true; }))
        m_reporter.error("unexpected '{}'", word->text);
}

float Arguments::toNumber(std::string_view text, float lowest, float highest)
{
    const std::optional<float> number = parseNumber<float>(text);
    if (number && *number >= lowest && *number <= highest)
        return *number;
    m_reporter.error("expected a number from {} to {}, not '{}'", lowest, highest, text);
    return lowest;
}

} // namespace packer
