/*
 * Builds a row of reward icons and keeps it centred. The constructor adds the icons, and each
 * setSize works out the width and places them again through setPostionOffset.
 */
#include "Game/core/reward/QOR_LayerIconUnitContainer.h"

#include "Game/core/icons/QOR_NodeIconUnit.h"

#include <algorithm>

QOR_LayerIconUnitContainer::QOR_LayerIconUnitContainer(const RewardList& rewards)
    : m_unitSize(QOR_NodeIconUnit::getNodeSize())
{
    for (const auto& reward : rewards) {
        // A null entry ends the row, so rewards behind it get no icon.
        if (!reward)
            break;
        addChild(QOR_NodeIconUnit::createForReward(*reward));
    }
    // Width 0 gives way to the icons' own width: three icons of 136 make 408.
    QOR_LayerIconUnitContainer::setSize({0, m_unitSize.height});
}

RefPtr<QOR_LayerIconUnitContainer> QOR_LayerIconUnitContainer::create(const RewardList& rewards)
{
    return rewards.empty() ? nullptr : make<QOR_LayerIconUnitContainer>(rewards);
}

void QOR_LayerIconUnitContainer::setSize(Size size)
{
    const float rowWidth = float(children().size()) * m_unitSize.width;
    const float width = std::max(size.width, rowWidth);
    Layer::setSize({width, size.height});
    // Half of the spare width goes to the left: 480 with three icons of 136 leaves 72, so the row
    // starts at 36.
    setPostionOffset((width - rowWidth) / 2);
}

void QOR_LayerIconUnitContainer::setPostionOffset(float left)
{
    Vec2 place = m_unitSize.center() + Vec2{left, 0};
    for (const RefPtr<Node>& unit : children()) {
        unit->setPosition(place);
        place.x += m_unitSize.width;
    }
}
