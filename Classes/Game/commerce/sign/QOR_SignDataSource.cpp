/*
 * Feeds the sign-in list with one cell per day, turning a cell's index into a sign-in day; the
 * controller is held by reference and must outlive the source.
 */
#include "Game/commerce/sign/QOR_SignDataSource.h"

#include "Game/commerce/sign/QOR_FunctionSign.h"
#include "Game/commerce/sign/QOR_SignNodeItemView.h"

QOR_SignDataSource::QOR_SignDataSource(const QOR_FunctionSign& controller, int startDay)
    : m_controller(controller), m_startDay(startDay)
{
    setUnitSize(QOR_SignNodeItemView::getUnitSize());
}

std::size_t QOR_SignDataSource::cellCount()
{
    return sign::kShownDays;
}

RefPtr<Node> QOR_SignDataSource::createUnitAt(std::size_t index)
{
    const auto cell = make<QOR_SignNodeItemView>();
    if (!cell)
        return make<Node>();
    // With a start day of 5, index 2 shows day 7.
    cell->setData(m_controller.getLoginReward(int(index) + m_startDay), int(index));
    return cell;
}
