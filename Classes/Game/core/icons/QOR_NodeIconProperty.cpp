/*
 * Shows a stat by asking the attribute table for both the icon and the formatted value of its
 * type.
 */
#include "Game/core/icons/QOR_NodeIconProperty.h"

#include "Game/core/helper/Sprites.h"
#include "Game/core/tables/QOR_Attribute.h"

QOR_NodeIconProperty::QOR_NodeIconProperty() : CenteredWidget("res/item_icon_property.ccbi")
{
    bindSize();
    QOR_BIND(m_pAttribute, m_pAttributeIcon);
}

RefPtr<QOR_NodeIconProperty> QOR_NodeIconProperty::create(int type, float value)
{
    const auto property = make<QOR_NodeIconProperty>();
    if (property)
        property->setAttribute(type, value);
    return property;
}

void QOR_NodeIconProperty::setAttribute(int type, float value)
{
    // An empty icon name leaves the former picture in place, while the text below changes
    // regardless.
    NSGameHelper::setSpriteFrame(m_pAttributeIcon, QOR_Attribute::getIconByType(type));
    m_pAttribute->setText(QOR_Attribute::getValueString(type, value));
}
