/*
 * Cuts, trims and rewrites text; `split` and `trim` return views into the caller's text, which
 * must outlive them, while `replaceAll` returns a new string.
 */
#include "Tools/packer/core/Parse.h"

namespace packer {

std::vector<std::string_view> split(std::string_view text, std::string_view separator)
{
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    // The rest after the last separator always counts, so even an empty text gives one piece and
    // callers may use front() and back() unchecked.
    pieces.push_back(text);
    return pieces;
}

std::string_view trim(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result(text);
    // Searching on behind the inserted text keeps a `to` that contains `from` from being replaced
    // again.
    for (std::size_t at = result.find(from); at != result.npos; at = result.find(from, at + to.size()))
        result.replace(at, from.size(), to);
    return result;
}

} // namespace packer
