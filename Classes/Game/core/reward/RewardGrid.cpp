/*
 * Fills a scroll view with reward icons in three columns, placing them from the top of a content
 * area as high as all rows together.
 */
#include "Game/core/reward/RewardGrid.h"

#include "Game/core/icons/QOR_NodeIconUnit.h"

void showRewardGrid(ScrollView& view, const RewardList& rewards, float columnStep)
{
    constexpr std::size_t kColumns = 3;
    const Size cell = QOR_NodeIconUnit::getNodeSize();
    // Rounds up: 7 rewards need (7 + 2) / 3 = 3 rows.
    const std::size_t rows = (rewards.size() + kColumns - 1) / kColumns;
    const float height = float(rows) * cell.height;
    view.container().removeAllChildren();
    for (std::size_t index = 0; index < rewards.size(); ++index) {
        const auto icon = QOR_NodeIconUnit::createForReward(*rewards[index]);
        // Places follow the index, so a reward without an icon leaves its cell empty.
        if (!icon)
            continue;
        const std::size_t row = index / kColumns;
        // With a step of 1 and icons 136 wide, the column centres are 68, 204 and 340.
        icon->setPosition(
            {(float(index % kColumns) * columnStep + 0.5f) * cell.width, height - (float(row) + 0.5f) * cell.height});
        view.container().addChild(icon);
    }
    view.setContentSize({view.size().width, height});
    view.scrollToTop();
}
