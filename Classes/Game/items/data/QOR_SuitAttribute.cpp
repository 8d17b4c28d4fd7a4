/*
 * Words a suit bonus by looking its type up in a table that gives the text and a divisor for the
 * value.
 */
#include "Game/items/data/QOR_SuitAttribute.h"

#include "Game/core/text/Texts.h"

#include <algorithm>

namespace {

constexpr std::size_t kTextBytes = 63;

struct Wording {
    i32 type;
    TextId text;
    i32 divisor = 1;
};

// Types 17 to 20 have no row and so give an empty text.
constexpr Wording kWordings[] = {
    {1, 10554},       {2, 10555},       {3, 10556},  {4, 10558},  {5, 10557},       {6, 10559},
    {7, 10560},       {8, 10561},       {9, 10562},  {10, 10563}, {11, 10564, 25},  {12, 10565},
    {13, 10566, 100}, {14, 10567, 100}, {15, 10568}, {16, 10569}, {21, 10570, 100}, {22, 10571, 100},
};

} // namespace

bool QOR_SuitAttribute::readXmlNode(const QOR_XmlNode& node)
{
    node.read("type", m_type);
    node.read("value", m_value);
    return true;
}

// The division is in whole numbers: a value of 250 for type 13 shows as 250 / 100 = 2, and 50 for
// type 11 as 50 / 25 = 2.
std::string QOR_SuitAttribute::getAttrDescribe() const
{
    const Wording* wording = std::ranges::find(kWordings, m_type, &Wording::type);
    if (wording == std::end(kWordings))
        return {};
    // These texts write a percent sign as "%%".
    return cutToBytes(formatSafely(fillMsg(wording->text, m_value / wording->divisor)), kTextBytes);
}
