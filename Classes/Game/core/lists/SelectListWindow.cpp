/*
 * Lays out a page with the selected unit, if there is one, above a table of the other rows. The
 * derived class supplies rows and units through units, hasSelection and createSelectedUnit. A
 * reload first places the selected unit, then gives the table the height that is left and refills
 * it.
 */
#include "Game/core/lists/SelectListWindow.h"

#include "Game/core/helper/Fitting.h"
#include "Game/core/lists/UnitSource.h"

namespace {

constexpr int kSelectedUnitTag = 1;

} // namespace

SelectListWindow::SelectListWindow() : QOR_FunctionAblity("res/select_layer_list.ccbi", Modal::FullScreen)
{
    QOR_BIND(m_pNodeContainer, m_pLabelTitle, m_pLabelCount, m_pChooseNum, m_pLabelChoose);
    QOR_TAP(onCloseClicked);
}

void SelectListWindow::onFinishedInitialize()
{
    NSGameHelper::adjustScrollNode(m_pNodeContainer);
    m_table = addTableView(*m_pNodeContainer, units());
    listen(kChosenCountEvent, [this](const std::any& payload) {
        // The pointer form of any_cast gives null for a payload that is not an int, which is then
        // ignored instead of throwing.
        if (const int* count = std::any_cast<int>(&payload))
            showChosenCount(*count);
    });
}

void SelectListWindow::setTitle(const UiText& title)
{
    m_pLabelTitle->setText(title.str());
}

void SelectListWindow::setChooseVisible(bool visible)
{
    m_pLabelChoose->setVisible(visible);
    m_pChooseNum->setVisible(visible);
}

void SelectListWindow::showChosenCount(int count)
{
    m_pChooseNum->setText(fmt::format("{}/10", count));
}

void SelectListWindow::reloadData(bool fromTop)
{
    m_pLabelCount->setText(fmt::format("数量:{}", units().cellCount() + (hasSelection() ? 1 : 0)));
    const Size room = m_pNodeContainer->size();
    // A unit that brings margins of its own may be wider than the room.
    const float width = std::max(room.width, units().getUnitSize().width);
    m_table->setSize({width, room.height - showSelectedUnit()});
    // Negative for a wide unit, so that it overhangs evenly: room 600 and width 640 give -20.
    m_table->setX((room.width - width) / 2);
    if (fromTop)
        m_table->reload();
    else
        NSGameHelper::reloadTableViewNoChangePos(m_table);
}

float SelectListWindow::showSelectedUnit()
{
    // Done even without a selection, or the unit of an earlier reload would stay.
    m_pNodeContainer->removeChildByTag(kSelectedUnitTag);
    const RefPtr<Node> unit = hasSelection() ? createSelectedUnit() : nullptr;
    if (!unit)
        return 0;
    m_pNodeContainer->addChild(unit, 0, kSelectedUnitTag);
    units().processSelectUnit(*unit);
    const Size size = units().getUnitSize();
    unit->setPosition({m_pNodeContainer->size().width / 2, m_pNodeContainer->size().height - size.height / 2});
    return size.height;
}

void SelectListWindow::onCloseClicked()
{
    // A copy, so that the running callback survives if it replaces the stored one.
    if (const CloseCallback callback = m_onClose ? m_onClose : m_onSecondClose)
        callback(*this);
    else
        popWindow();
}
