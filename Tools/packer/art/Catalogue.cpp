/*
 * Stores macros and pictures by name and reads a picture's recipe when it is first asked for.
 * Reading may ask for other pictures in turn, so each entry carries a state that both reveals
 * cycles and keeps the result for later users. Definitions must all be in before the first picture
 * is requested, or a valid name could be reported as unknown.
 */
#include "Tools/packer/art/Catalogue.h"

#include "Tools/packer/art/LayerReader.h"
#include "Tools/packer/core/Parse.h"

#include <algorithm>

namespace packer {
namespace {

constexpr int kLargestSide = 2048;

std::optional<Extent> readExtent(std::string_view text)
{
    const std::vector<std::string_view> sides = split(text, "x");
    // A side that is not a number becomes 0 and is refused below. A lone `4` would serve as both
    // sides, which is why the number of parts is checked as well.
    const Extent extent{parseNumber<int>(sides.front()).value_or(0), parseNumber<int>(sides.back()).value_or(0)};
    const auto [shorter, longer] = std::minmax(extent.width, extent.height);
    return sides.size() == 2 && shorter > 0 && longer <= kLargestSide ? std::optional(extent) : std::nullopt;
}

/// Where one parameter's name begins another's, the longer is meant.
std::optional<std::size_t> parameterAt(std::string_view text, const std::vector<std::string>& parameters)
{
    std::optional<std::size_t> best;
    for (std::size_t index = 0; index < parameters.size(); ++index) {
        if (text.starts_with(parameters[index]) && (!best || parameters[index].size() > parameters[*best].size()))
            best = index;
    }
    return best;
}

} // namespace

std::vector<Word> Macro::expand(const std::vector<std::string_view>& values) const
{
    std::vector<Word> words = body;
    for (Word& word : words) {
        for (std::size_t at = word.text.find('$'); at != word.text.npos; at = word.text.find('$', at)) {
            const auto index = parameterAt(std::string_view(word.text).substr(at + 1), parameters);
            if (index) {
                // A value such as `=` or `a|b` at the start of a word would look like syntax, so
                // the word is marked as quoted. In `size=$s` the value does not come first, and
                // the word keeps its mark as it was.
                word.quoted |= at == 0 && values[*index].find_first_of("=|") != std::string_view::npos;
                word.text.replace(at, 1 + parameters[*index].size(), values[*index]);
            }
            // Continues behind the inserted value, so a `$` inside it is not expanded again. A `$`
            // that starts no known parameter stays in the text.
            at += index ? values[*index].size() : 1;
        }
    }
    return words;
}

void Catalogue::defineMacro(const Statement& statement)
{
    const std::vector<Word>& words = statement.words;
    const auto equals = std::ranges::find_if(words, [](const Word& word) { return word.is("="); });
    // The first `=` must come after the keyword and the name, so at index 2 or later. Whatever
    // stands between the name and the `=` is a parameter.
    if (equals == words.end() || equals - words.begin() < 2)
        return m_diagnostics.error(statement.origin, "expected: macro NAME PARAMETER... = LAYERS");
    const std::string& name = words[1].text;
    if (LayerReader::isBuiltIn(name))
        return m_diagnostics.error(statement.origin, "'{}' is a kind of layer and cannot name a macro", name);

    Macro macro{statement.origin, {}, {equals + 1, words.end()}};
    for (auto parameter = words.begin() + 2; parameter != equals; ++parameter)
        macro.parameters.push_back(parameter->text);
    // On a duplicate the first definition stays in force, and the error names the place where it
    // was made.
    const auto [known, added] = m_macros.try_emplace(name, std::move(macro));
    if (!added)
        m_diagnostics.error(statement.origin, "the macro '{}' is already defined at {}", name,
                            known->second.origin.toString());
}

void Catalogue::definePicture(Statement statement)
{
    // The output store refuses a name that is defined twice.
    std::string name = statement.words.front().text;
    // The name is copied out beforehand because the statement that holds it is moved here.
    m_pictures.try_emplace(std::move(name), Entry{std::move(statement)});
}

const Macro* Catalogue::findMacro(std::string_view name) const
{
    const auto macro = m_macros.find(name);
    return macro == m_macros.end() ? nullptr : &macro->second;
}

std::shared_ptr<const Picture> Catalogue::picture(std::string_view name, Reporter& user)
{
    const auto found = m_pictures.find(name);
    if (found == m_pictures.end()) {
        user.error("there is no picture '{}'", name);
        return nullptr;
    }
    Entry& entry = found->second;
    // For `a 4x4 picture a`, reading a asks for a again while its state is still Reading. The
    // inner call reports the cycle and returns the null that the entry still holds, which ends the
    // recursion.
    if (entry.state == State::Reading)
        user.error("'{}' is made from itself", name);
    if (entry.state == State::Unread) {
        entry.state = State::Reading;
        entry.picture = readPicture(entry.statement);
        // A failed recipe also counts as read, so later users get null without its errors being
        // repeated.
        entry.state = State::Read;
    }
    return entry.picture;
}

std::shared_ptr<const Picture> Catalogue::readPicture(const Statement& statement)
{
    Reporter reporter(m_diagnostics, statement.origin);
    const Words words = statement.words;
    // An alias shares the other picture itself, including its size and fingerprint.
    if (words.size() == 3 && words[1].is("="))
        return picture(words[2].text, reporter);

    const std::optional<Extent> extent = words.size() > 2 ? readExtent(words[1].text) : std::nullopt;
    if (!extent) {
        reporter.error("expected: NAME WIDTHxHEIGHT LAYERS, with sides from 1 to {}", kLargestSide);
        return nullptr;
    }
    Picture result{*extent};
    result.fingerprint.add(words[1].text);
    // The reader receives the fingerprint by reference to add what the layers use, so the result
    // may be moved only after this call.
    result.painter = LayerReader(*this, result.fingerprint, reporter).readLayers(words.subspan(2));
    return reporter.failed() ? nullptr : std::make_shared<const Picture>(std::move(result));
}

} // namespace packer
