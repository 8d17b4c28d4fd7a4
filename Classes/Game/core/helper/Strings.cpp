/*
 * Cuts texts at a separator and reads comma lists of integers on top of that.
 */
#include "Game/core/helper/Strings.h"

#include "Game/core/text/Numbers.h"

#include <algorithm>

namespace NSGameHelper {

std::vector<std::string> splitEx(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    while (!text.empty()) {
        // Without a further separator, find gives npos, which the minimum turns into the rest of
        // the text. An empty separator takes the whole text as one piece. "a,,b," gives "a", ""
        // and "b".
        const std::size_t end = separator.empty() ? text.size() : std::min(text.find(separator), text.size());
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(std::min(end + separator.size(), text.size()));
    }
    return pieces;
}

std::vector<int> resolvIntValueFromString(std::string_view text, std::size_t max)
{
    std::vector<int> values;
    for (const std::string& piece : splitEx(text, ","))
        values.push_back(toNumber<int>(piece));
    // An empty text has no pieces, so the list grows to one 0 here. The limit is applied last: a
    // max of 0 gives an empty list.
    values.resize(std::min(std::max<std::size_t>(values.size(), 1), max));
    return values;
}

} // namespace NSGameHelper
