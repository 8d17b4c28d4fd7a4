/*
 * Rewrites a source tree into plain elements by walking it with a scope of variables. Each element
 * first has its variables filled in and its conditions decided; then it is unrolled, replaced by a
 * template's body, or copied with its children expanded. A template's body goes through the same
 * walk under a fresh scope that holds only its parameters, so it cannot see its caller's
 * variables. Source tags and definitions are never changed, which lets one definition serve many
 * uses.
 */
#include "Tools/packer/layouts/Expander.h"

#include "Tools/packer/core/Parse.h"

#include <algorithm>
#include <cctype>

namespace packer {
namespace {

// Bounds the nesting of templates, so that one that uses itself ends in an error rather than in
// endless recursion.
constexpr int kDeepestTemplate = 12;
constexpr int kLongestRange = 1000;
constexpr std::string_view kRequired = "required";

// Anything but an empty text and "false" is true, "0" included.
bool isTrue(std::string_view condition)
{
    return !condition.empty() && condition != "false";
}

/// Takes `if` and `unless` from the tag.
bool isWanted(Tag& tag)
{
    const auto wanted = tag.take("if");
    const auto unwanted = tag.take("unless");
    return (!wanted || isTrue(*wanted)) && !(unwanted && isTrue(*unwanted));
}

// An empty value means "not given": a parameter that defaults to "" can thus feed an optional
// attribute, which vanishes when the parameter is left out.
void dropEmptyAttributes(Tag& tag)
{
    std::erase_if(tag.attributes, [](const Tag::Attribute& attribute) { return attribute.value.empty(); });
}

/// "1..7", "7..1" or, padded with zeros, "01..12".
bool appendRange(std::string_view text, std::vector<std::string>& values)
{
    const auto ends = split(text, "..");
    const auto first = parseNumber<short>(ends.front());
    const auto last = parseNumber<short>(ends.back());
    // A lone number such as "7" parses as both ends, so the count of pieces is what tells it from
    // a range. The ends are shorts, so their difference cannot overflow an int.
    if (ends.size() != 2 || !first || !last || std::abs(*last - *first) > kLongestRange)
        return false;
    // The width comes from the first end only: "08..10" gives 08, 09, 10, while "8..10" gives 8,
    // 9, 10.
    const std::size_t width = ends.front().starts_with('0') ? ends.front().size() : 1;
    const int step = *first <= *last ? 1 : -1;
    // The last number is included, so the loop stops one step beyond it, in either direction.
    for (int number = *first; number != *last + step; number += step)
        values.push_back(fmt::format("{:0{}}", number, width));
    return true;
}

std::vector<std::string> listValues(std::string_view list)
{
    std::vector<std::string> values;
    // One "|" anywhere makes it the separator, so that values may contain commas: "a,b|c" is "a,b"
    // and "c". Ranges mix with plain values: "1..3,7" gives 1, 2, 3, 7.
    for (const std::string_view piece : split(list, list.find('|') == list.npos ? "," : "|")) {
        if (!appendRange(trim(piece), values))
            values.emplace_back(trim(piece));
    }
    return values;
}

/// Takes "name" or "{name}" from the front of the text; takes nothing when it starts otherwise.
std::string_view takeVariable(std::string_view& text)
{
    // Braces end a name where letters follow: "${i}px" reads `i`, while "$ipx" reads `ipx`.
    if (const std::size_t close = text.starts_with('{') ? text.find('}') : text.npos; close != text.npos)
        return std::exchange(text, text.substr(close + 1)).substr(1, close - 1);
    if (text.empty() || !std::isalpha(static_cast<unsigned char>(text.front())))
        return {};
    const std::size_t length =
        std::ranges::find_if_not(text, [](unsigned char c) { return std::isalnum(c); }) - text.begin();
    return std::exchange(text, text.substr(length)).substr(0, length);
}

/// Hands the attributes that are not parameters to the template's first element. Styles add to its own.
void passThrough(Tag& call, Tag& target)
{
    // Attributes passed as empty must go first, or they would overwrite what the template's
    // element sets.
    dropEmptyAttributes(call);
    // The caller's styles are put last because later styles win.
    for (auto& [name, value] : call.attributes)
        target.set(name, name == "style" ? fmt::format("{} {}", target.get(name), value) : std::move(value));
}

} // namespace

struct Expander::Scope {
    /// Holds the variables as its attributes.
    Tag variables;
    /// Inside a template: its outermost use, and the user's children until a slot takes them.
    const Origin* usedAt = nullptr;
    // Shared by every scope copied from this one, so whichever slot comes first empties it for
    // all.
    std::vector<Tag>* slot = nullptr;
    // Counts nested templates only; repeats leave it as it is.
    int depth = 0;
};

Expander::Expander(const Library& library, Diagnostics& diagnostics) : m_library(library), m_diagnostics(diagnostics) {}

std::vector<Tag> Expander::expand(const Tag& tag)
{
    std::vector<Tag> out;
    expand(tag, {}, out);
    return out;
}

void Expander::expand(const Tag& source, const Scope& scope, std::vector<Tag>& out)
{
    // What comes out of a template bears the position of its outermost use, so later errors point
    // at the user's line. An unknown variable is instead reported where it is written.
    Tag tag{source.name, scope.usedAt ? *scope.usedAt : source.origin};
    for (const auto& [name, value] : source.attributes)
        tag.attributes.push_back({name, substitute(value, scope, source.origin)});
    // Decided before the children are expanded, so nothing below an unwanted element is looked at.
    if (!isWanted(tag))
        return;

    if (tag.name == "repeat") {
        repeat(tag, source, scope, out);
    } else if (tag.name == "slot" && scope.slot) {
        // The children were already expanded in the caller's scope and are moved as they are. A
        // second slot finds nothing left.
        std::ranges::move(std::exchange(*scope.slot, {}), std::back_inserter(out));
    } else if (tag.name == "use") {
        // Expanding these in the caller's scope lets them use its variables, and lets a slot among
        // them hand an outer template's children on to this one.
        tag.children = expandChildren(source, scope);
        use(std::move(tag), scope, out);
    } else {
        if (tag.name == "control")
            tag.name = tag.take("kind").value_or("item");
        dropEmptyAttributes(tag);
        tag.children = expandChildren(source, scope);
        out.push_back(std::move(tag));
    }
}

std::vector<Tag> Expander::expandChildren(const Tag& source, const Scope& scope)
{
    std::vector<Tag> children;
    for (const Tag& child : source.children)
        expand(child, scope, children);
    return children;
}

void Expander::repeat(const Tag& lists, const Tag& source, const Scope& scope, std::vector<Tag>& out)
{
    std::vector<std::vector<std::string>> values;
    for (const Tag::Attribute& list : lists.attributes)
        values.push_back(listValues(list.value));
    // The lists advance together, so a shorter one would be read past its end.
    if (values.empty() || std::ranges::any_of(values, [&](auto& list) { return list.size() != values[0].size(); })) {
        m_diagnostics.error(lists.origin, "<repeat> needs lists of equal length, such as i=\"1..3\" name=\"a,b,c\"");
        return;
    }

    // A copy keeps the loop variables from leaking out to later siblings; one with the same name
    // as an outer variable hides it.
    Scope inner = scope;
    for (std::size_t round = 0; round < values[0].size(); ++round) {
        for (std::size_t list = 0; list < values.size(); ++list)
            inner.variables.set(lists.attributes[list].name, values[list][round]);
        for (const Tag& child : source.children)
            expand(child, inner, out);
    }
}

void Expander::use(Tag call, const Scope& scope, std::vector<Tag>& out)
{
    const std::string name = call.take("template").value_or("");
    const Tag* definition = m_library.findTemplate(name);
    if (!definition) {
        m_diagnostics.error(call.origin, "unknown template \"{}\"", name);
        return;
    }
    // Uses at depths 0 to 12 pass; one at 13 is refused.
    if (scope.depth > kDeepestTemplate) {
        m_diagnostics.error(call.origin, "template \"{}\" uses itself", name);
        return;
    }

    // The scope points into `call`, which outlives the expansion of the body below.
    Scope inner{{}, &call.origin, &call.children, scope.depth + 1};
    for (const auto& [parameter, fallback] : definition->attributes) {
        // Taking the parameters out leaves in `call` just the attributes to pass through. One
        // given as empty still counts as given and overrides the fallback.
        const auto given = call.take(parameter);
        if (!given && fallback == kRequired) {
            m_diagnostics.error(call.origin, "template \"{}\" needs {}=\"...\"", name, parameter);
            return;
        }
        inner.variables.set(parameter, given.value_or(fallback));
    }

    std::vector<Tag> body = expandChildren(*definition, inner);
    // There is no first element to receive the remaining attributes and children, so they are
    // dropped.
    if (body.empty())
        return;
    passThrough(call, body.front());
    // Without a slot, the children go into the first element as well.
    std::ranges::move(call.children, std::back_inserter(body.front().children));
    std::ranges::move(body, std::back_inserter(out));
}

// Inserted values are not searched again, so a "$" inside a variable's value stays text. So does a
// "$" that no name follows, as in "5$".
std::string Expander::substitute(std::string_view text, const Scope& scope, const Origin& origin)
{
    std::string result;
    for (std::size_t sign = text.find('$'); sign != text.npos; sign = text.find('$')) {
        result += text.substr(0, sign);
        text.remove_prefix(sign + 1);
        const std::string_view name = takeVariable(text);
        if (name.empty())
            result += '$';
        else if (const std::string* value = scope.variables.find(name))
            result += *value;
        else
            m_diagnostics.error(origin, "unknown variable ${}", name);
    }
    return result += text;
}

} // namespace packer
