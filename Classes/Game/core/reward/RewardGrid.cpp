#include "Game/core/reward/RewardGrid.h"

#include "Game/core/icons/QOR_NodeIconUnit.h"

void showRewardGrid(ScrollView& view, const RewardList& rewards, float columnStep)
{
    constexpr std::size_t kColumns = 3;
    const Size cell = QOR_NodeIconUnit::getNodeSize();
    const float height = float((rewards.size() + kColumns - 1) / kColumns) * cell.height;
    view.container().removeAllChildren();
    for (std::size_t index = 0; index < rewards.size(); ++index) {
        const auto icon = QOR_NodeIconUnit::createForReward(*rewards[index]);
        if (!icon)
            continue;
        icon->setPosition({(float(index % kColumns) * columnStep + 0.5f) * cell.width,
                           height - (float(index / kColumns) + 0.5f) * cell.height});
        view.container().addChild(icon);
    }
    view.setContentSize({view.size().width, height});
    view.scrollToTop();
}
