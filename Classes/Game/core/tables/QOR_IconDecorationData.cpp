#include "Game/core/tables/QOR_IconDecorationData.h"

#include "Game/core/config/QOR_XmlFile.h"
#include "Game/core/helper/Sprites.h"
#include "Game/core/helper/Strings.h"

#include <algorithm>

bool QOR_IconDecorationData::load()
{
    const auto file = QOR_XmlFile::create("config/battle_card_color.xml");
    m_decorations = file.readNodesByName<QOR_IconDecoration>("Property|item");
    const auto root = file.selectFirst("Property");
    m_sheets = NSGameHelper::splitEx(root ? root->queryAttributeByName("resource") : "", ",");
    return !m_decorations.empty();
}

void QOR_IconDecorationData::destroy()
{
    m_decorations.clear();
}

const QOR_IconDecoration* QOR_IconDecorationData::getIconDecoration(int star) const
{
    const auto found = std::ranges::find(m_decorations, star, &QOR_IconDecoration::getStar);
    return found != m_decorations.end() ? found->get() : nullptr;
}

void QOR_IconDecorationData::loadResource() const
{
    for (const std::string& sheet : m_sheets)
        engine::pictures::addSheet(sheet);
}

bool QOR_IconDecorationData::setFrame(Sprite* sprite, int star,
                                      const std::string& (QOR_IconDecoration::*frame)() const) const
{
    const QOR_IconDecoration* decoration = getIconDecoration(star);
    if (!decoration)
        return false;
    loadResource();
    return NSGameHelper::setSpriteFrame(sprite, (decoration->*frame)());
}

bool QOR_IconDecorationData::setPartnerIconFrame(Sprite* sprite, int star) const
{
    return setFrame(sprite, star, &QOR_IconDecoration::getPartnerIconFrame);
}

bool QOR_IconDecorationData::setItemIconFrame(Sprite* sprite, int star) const
{
    return setFrame(sprite, star, &QOR_IconDecoration::getItemIconFrame);
}

bool QOR_IconDecorationData::setPartnerCircleIconFrame(Sprite* sprite, int star) const
{
    return setFrame(sprite, star, &QOR_IconDecoration::getPartnerCircleFrame);
}

bool QOR_IconDecorationData::setItemCircleIconFrame(Sprite* sprite, int star) const
{
    return setFrame(sprite, star, &QOR_IconDecoration::getItemCircleFrame);
}

bool QOR_IconDecorationData::setPartnerCardFrame(Sprite* sprite, int star) const
{
    return setFrame(sprite, star, &QOR_IconDecoration::getPartnerCardFrame);
}

bool QOR_IconDecorationData::setPartnerRankFrame(Sprite* sprite, int rank, int star) const
{
    const QOR_IconDecoration* decoration = getIconDecoration(star);
    return decoration && NSGameHelper::setSpriteFrame(sprite, decoration->getRankFrame(rank));
}

Color QOR_IconDecorationData::getColorByStar(int star) const
{
    const QOR_IconDecoration* decoration = getIconDecoration(star);
    return decoration ? decoration->getcolor() : engine::color::Black;
}

void QOR_IconDecorationData::setColor(Node* node, int star) const
{
    if (node)
        node->setTint(getColorByStar(star));
}

void QOR_IconDecorationData::setTextColor(Label* label, int star) const
{
    if (label)
        label->setTextColor(getColorByStar(star));
}
