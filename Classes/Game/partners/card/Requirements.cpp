/*
 * Writes a label's text and colours it by whether a need is met; owning exactly enough counts as
 * met, so "3/3" is green.
 */
#include "Game/partners/card/Requirements.h"

#include "Game/core/role/QOR_RoleData.h"

namespace partner {
namespace {

void show(Label& label, std::string_view text, bool met)
{
    label.setText(text);
    label.setTextColor(met ? Color{0, 255, 0} : Color{255, 0, 0});
}

} // namespace

void showRequirement(Label& label, i64 owned, i64 needed)
{
    show(label, fmt::format("{}/{}", owned, needed), owned >= needed);
}

void showCoinCost(Label& label, i64 cost)
{
    show(label, std::to_string(cost), instance<QOR_RoleData>().getCoin() >= cost);
}

} // namespace partner
