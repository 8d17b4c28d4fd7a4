/*
 * Builds the popup for composed equipment or partners, with one unit per result in a single row.
 * createPopup is shared by both kinds: the type of the result selects the createUnit overload, and
 * the caller passes the matching unit size. Results without a known template are dropped, and null
 * is returned when no unit is left or the popup cannot be made.
 */
#include "Game/items/compose/ComposeResults.h"

#include "Game/core/text/LevelTexts.h"
#include "Game/items/data/QOR_ItemTemplateData.h"
#include "Game/partners/card/QOR_NodePartnerCardUnit.h"
#include "Game/partners/data/QOR_PartnerData.h"
#include "Game/partners/data/QOR_PartnerTemplateData.h"

namespace compose {
namespace {

RefPtr<QOR_NodeIconUnit> createUnit(const QOR_RewardEquip& result)
{
    QOR_ItemTemplate* made = findItemTemplate(result.getTypeId());
    const auto unit = made ? QOR_NodeIconUnit::create() : nullptr;
    if (!unit)
        return nullptr;
    const std::string name = made->getNameByRank(result.getRank());
    // A compose ID marks a piece that combines into something else; its name is shown without a
    // level.
    const bool isDebris = made->getComposeID() != 0;
    unit->resetByItemTemplate(made, result.getLevel(), result.getRank());
    unit->setNameText(isDebris ? name : withLevel(result.getLevel(), name));
    unit->setNum(result.getCount());
    return unit;
}

RefPtr<QOR_NodeIconUnit> createUnit(const QOR_RewardPet& result)
{
    QOR_PartnerTemplate* made = findPartnerTemplate(result.getTypeId());
    const auto unit = made ? QOR_NodePartnerCardUnit::create() : nullptr;
    if (!unit)
        return nullptr;
    unit->setTemplate(made);
    unit->setNameText(withLevel(result.getLevel(), QOR_PartnerData::getName(made, result.getRank())));
    return unit;
}

template <class Result>
RefPtr<QOR_LayerIconRewardMore> createPopup(const RefList<Result>& results, Size unitSize)
{
    RefList<QOR_NodeIconUnit> units;
    for (const auto& result : results) {
        if (auto unit = createUnit(*result))
            units.push_back(std::move(unit));
    }
    const auto popup = units.empty() ? nullptr : QOR_LayerIconRewardMore::create();
    if (!popup)
        return nullptr;

    const Size view = popup->getViewSize();
    // A single result has the row to itself, so its name may take the full width of the view.
    if (units.size() == 1)
        units.front()->setNameWidth(view.width);

    const auto row = make<Node>();
    const float width = unitSize.width * float(units.size());
    // Starts half a unit in from the left of a centred row. In a view 600 wide, three units of 100
    // stand at 200, 300 and 400. A row wider than the view starts at its left edge, as max turns
    // the negative margin into 0.
    float x = std::max(view.width - width, 0.0f) / 2 + unitSize.width / 2;
    for (const auto& unit : units) {
        row->addChild(unit);
        unit->setPosition({x, view.height / 2});
        x += unitSize.width;
    }
    // At least as wide as the view, which the centring relies on, and wider when the units need
    // it.
    row->setSize({std::max(view.width, width), view.height});
    popup->setViewContainer(row);
    return popup;
}

} // namespace

RefPtr<QOR_LayerIconRewardMore> createResultPopup(const RefList<QOR_RewardEquip>& results)
{
    const auto popup = createPopup(results, QOR_NodeIconUnit::getNodeSize());
    // Touch is turned off for equipment only; a row of partners keeps the popup's own setting.
    if (popup)
        popup->getScrollView().setTouchEnabled(false);
    return popup;
}

RefPtr<QOR_LayerIconRewardMore> createResultPopup(const RefList<QOR_RewardPet>& results)
{
    return createPopup(results, QOR_NodePartnerCardUnit::getNodeSize());
}

} // namespace compose
