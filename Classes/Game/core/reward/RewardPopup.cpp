/*
 * Shows rewards as icons in a scroll view. onFinishedInitialize creates that view, so it must have
 * run before setRewardData fills it. A row goes straight into the view; a grid goes through the
 * virtual setContainerWidthAdjustSize, where a subclass can fit the popup to it, and showGrid then
 * picks the scroll direction.
 */
#include "Game/core/reward/RewardPopup.h"

#include "Game/core/Hooks.h"
#include "Game/core/audio/QOR_SystemAudio.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/icons/QOR_NodeIconUnit.h"
#include "Game/core/reward/QOR_LayerIconUnitContainer.h"
#include "Game/core/reward/QOR_LayerIconUnitContainerEx.h"

namespace {

constexpr std::size_t kIconsInOneRow = 3;
constexpr std::size_t kIconsInTwoRows = 6;

} // namespace

RewardPopup::RewardPopup(std::string layoutPath) : QOR_ResWindow(std::move(layoutPath), Modal::TapOutsideCloses)
{
    QOR_BIND(m_pNodeScroll, m_pMenuClose);
    QOR_TAP(onCommitClicked);
    bindClose("onCloseClick");
}

void RewardPopup::onFinishedInitialize()
{
    m_scrollView = m_pNodeScroll->emplaceChild<ScrollView>(m_pNodeScroll->size(), engine::Direction::Horizontal);
}

void RewardPopup::onEnter()
{
    QOR_ResWindow::onEnter();
    // Clears the flag as it reads it, so entering again stays silent.
    if (std::exchange(m_soundPending, false))
        instance<QOR_SystemAudio>().playSound(sound::Reward);
}

bool RewardPopup::setRewardData(const RewardList& rewards, bool asGrid)
{
    if (rewards.empty())
        return false;
    if (!asGrid) {
        const auto row = QOR_LayerIconUnitContainer::create(rewards);
        // A short row is centred in the view, and a long one grows past it and can be scrolled.
        row->setSize(getViewSize());
        setViewContainer(row);
        return true;
    }
    const auto grid = make<QOR_LayerIconUnitContainerEx>();
    for (const auto& reward : rewards) {
        // A null entry ends the grid.
        if (!reward)
            break;
        grid->addChild(createRewardIcon(*reward));
    }
    // Must follow the loop, since it places only the children present, and precede the next call,
    // which reads the grid's height.
    grid->adjust(m_pNodeScroll->size().width, QOR_NodeIconUnit::getNodeSize());
    setContainerWidthAdjustSize(grid);
    return true;
}

RefPtr<Node> RewardPopup::createRewardIcon(const QOR_RewardData& reward)
{
    return QOR_NodeIconUnit::createForReward(reward);
}

void RewardPopup::setContainerWidthAdjustSize(const RefPtr<Node>& grid)
{
    showGrid(grid, grid->size().height < getViewSize().height);
}

void RewardPopup::showGrid(const RefPtr<Node>& grid, bool isLow)
{
    setViewContainer(grid);
    m_scrollView->setDirection(isLow ? engine::Direction::Horizontal : engine::Direction::Vertical);
    // Counts the icons actually added. A low grid scrolls from 4 icons on, a high one from 7.
    m_scrollView->setTouchEnabled(grid->children().size() > (isLow ? kIconsInOneRow : kIconsInTwoRows));
    if (!isLow)
        m_scrollView->scrollToTop();
}

void RewardPopup::onCommitClicked()
{
    hooks::tutorialStepDone();
    popWindow();
}
