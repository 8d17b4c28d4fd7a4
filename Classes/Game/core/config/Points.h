#pragma once

#include "Game/core/Ui.h"
#include "Game/core/config/QOR_XmlNode.h"
#include "Game/core/helper/Strings.h"

/// An attribute of the form "x,y". A number that is missing is 0.
inline Vec2 readPoint(const QOR_XmlNode& node, const char* attribute)
{
    std::vector<int> values = NSGameHelper::resolvIntValueFromString(node.queryAttributeByName(attribute));
    values.resize(2);
    return {float(values[0]), float(values[1])};
}
