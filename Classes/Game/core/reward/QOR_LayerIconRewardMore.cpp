#include "Game/core/reward/QOR_LayerIconRewardMore.h"

#include <algorithm>

namespace {

/// As a part of the screen's height.
constexpr float kMostGrowth = 0.2f;

} // namespace

QOR_LayerIconRewardMore::QOR_LayerIconRewardMore(std::string layoutPath) : RewardPopup(std::move(layoutPath))
{
    QOR_BIND(m_pScaleBk, m_pScaleTitle);
}

void QOR_LayerIconRewardMore::onFinishedInitialize()
{
    RewardPopup::onFinishedInitialize();
    // While the frame is hidden no tap counts as outside, so a hasty second tap cannot dismiss the rewards unseen.
    m_pNodeDialogSize->setVisible(false);
}

void QOR_LayerIconRewardMore::onEnter()
{
    RewardPopup::onEnter();
    animator()->setOnFinished([this] { m_pNodeDialogSize->setVisible(true); });
}

void QOR_LayerIconRewardMore::setContainerWidthAdjustSize(const RefPtr<Node>& grid)
{
    const float layoutHeight = getViewSize().height - m_growth;
    setGrowth(std::min(grid->size().height - layoutHeight, kMostGrowth * engine::screenSize().height));
    showGrid(grid, m_growth < 0);
}

void QOR_LayerIconRewardMore::setGrowth(float growth)
{
    const float change = growth - m_growth;
    for (Node* part : std::initializer_list<Node*>{m_pNodeScroll, &getScrollView(), m_pScaleBk, m_pNodeDialogSize})
        part->setSize({part->size().width, part->size().height + change});
    for (Node* part : std::initializer_list<Node*>{m_pScaleTitle, m_pMenuClose})
        part->setY(part->position().y + change);

    // The popup grows at its top, but shrinks from its bottom.
    root()->setY(root()->position().y + std::min(m_growth, 0.0f) - std::min(growth, 0.0f));
    m_growth = growth;
}
