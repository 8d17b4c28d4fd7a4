/*
 * Dresses the heading of an item: one grade drives both the row of stars and the name's colour,
 * and a level becomes a caption unless it is 0.
 */
#include "Game/items/detail/ItemHeading.h"

#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/tables/QOR_IconDecorationData.h"
#include "Game/core/text/LevelTexts.h"
#include "Game/core/widgets/QOR_NodeStar.h"

void item::showGrade(Node& holder, Label& name, u8 stars)
{
    QOR_NodeStar::showIn(holder, stars, QOR_NodeStar::Alignment::Left);
    instance<QOR_IconDecorationData>().setTextColor(&name, stars);
}

std::string item::levelTitle(u16 level)
{
    return level == 0 ? std::string() : levelCaption(level);
}
