/*
 * Arranges the children in rows, in the order they were added. It sets its own size first, because
 * the places are measured down from its top.
 */
#include "Game/core/reward/QOR_LayerIconUnitContainerEx.h"

#include <algorithm>

void QOR_LayerIconUnitContainerEx::adjust(float width, Size unitSize)
{
    const int count = int(children().size());
    const int columns = unitSize.isEmpty() ? 1 : std::max(1, int(width / unitSize.width));
    const int perRow = std::min(count, columns);
    // Rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    setSize({width, float(rows) * unitSize.height});

    for (int index = 0; const RefPtr<Node>& unit : children()) {
        // perRow is 0 only without children, and then this loop does not run.
        const auto [row, column] = std::div(index++, perRow);
        // Two children in a width of 480 stand at 120 and 360.
        unit->setPosition(
            {(float(column) + 0.5f) * width / float(perRow), size().height - (float(row) + 0.5f) * unitSize.height});
    }
}
