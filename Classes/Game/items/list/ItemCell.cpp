/*
 * Builds the row that kinds of item cell have in common, and gives them helpers for labels,
 * buttons and reporting taps. init makes the frame and then calls loadUI, where a derived cell
 * adds its own parts. showHeading and showDescription fill the row from m_item, which the derived
 * cell must have set by then. Positions are measured from the middle of the row, with y going up.
 */
#include "Game/items/list/ItemCell.h"

#include "Game/core/Theme.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/helper/Holders.h"
#include "Game/core/icons/QOR_ItemNodeIcon.h"
#include "Game/core/tables/QOR_IconDecorationData.h"
#include "Game/core/widgets/QOR_NodeStar.h"
#include "Game/items/data/ItemTraits.h"

namespace {

constexpr Size kFrameSize{600, 138};
constexpr Size kButtonSize{106, 56};
constexpr Color kMainTitleColor = Color::hex(0x3a2608);

} // namespace

bool ItemCell::init()
{
    preLoad();
    setSize(getNodeSize());
    // Must precede loadUI, because it creates the root node that a derived cell adds to.
    loadFrame();
    loadUI();
    return true;
}

void ItemCell::loadFrame()
{
    resetTarget(make<Node>());
    root()->emplaceChild<NineSlice>("ui/row.png")->setSize(kFrameSize);

    m_iconHolder = root()->emplaceChild<Node>();
    m_iconHolder->setPosition({-240, 0});

    m_name = addLabel(*root(), {kTextLeft, 44}, {0, 0.5f}, theme::Text);
    m_name->setFontSize(24);
    m_name->setBold(true);
    m_name->setMaxWidth(290);

    m_starHolder = root()->emplaceChild<Node>();
    m_starHolder->setPosition({210, 45});
    m_starHolder->setScale(0.85f);

    m_description = addLabel(*root(), {kTextLeft, 22}, {0, 1}, theme::Hint);
    m_description->setFontSize(18);
    // Starting at -176, the box ends at 64, just short of the inner button, whose left edge is at
    // 123 - 53 = 70.
    m_description->setBox({240, 84});
}

Label* ItemCell::addLabel(Node& parent, Vec2 position, Vec2 anchor, Color color)
{
    Label* label = parent.emplaceChild<Label>("", 20.0f);
    label->setPosition(position);
    label->setAnchor(anchor);
    label->setTextColor(color);
    return label;
}

Button* ItemCell::addButton(Node& parent, TextId title, Place place, std::string handlerName, Callback handler)
{
    using enum Button::State;
    const bool isMain = place == Place::Outer;

    Button* button = parent.emplaceChild<Button>();
    button->setBackground(Normal, engine::pictures::get(isMain ? "ui/button_main.png" : "ui/button_second.png"));
    button->setBackground(Highlighted,
                          engine::pictures::get(isMain ? "ui/button_main_down.png" : "ui/button_second_down.png"));
    button->setBackground(Disabled, engine::pictures::get("ui/button_off.png"));
    button->setTitleColor(Normal, isMain ? kMainTitleColor : theme::Text);
    button->setTitleColor(Disabled, theme::Hint);
    button->titleLabel().setFontSize(20);
    button->titleLabel().setBold(true);
    button->setTitle(getMsg(title));
    button->setSize(kButtonSize);
    // With a width of 106 the inner button spans 70 to 176 and the outer one 182 to 288, which
    // leaves 6 points between them and keeps both inside the frame's edge at 300.
    button->setPosition({isMain ? 235.0f : 123.0f, -31});
    // The button passes its node to the handler; the wrapper drops it, so callers can give a plain
    // callback.
    button->setHandler(guarded([handler = std::move(handler)](Node&) { handler(); }), std::move(handlerName));
    return button;
}

QOR_ItemNodeIcon& ItemCell::showHeading()
{
    const int stars = item::starOf(*m_item);
    m_name->setText(m_item->getName());
    instance<QOR_IconDecorationData>().setTextColor(m_name, stars);

    QOR_NodeStar::showIn(*m_starHolder, stars);

    // The holder's former icon is replaced, so a reference from an earlier call must not be used
    // after this.
    return *refillWith<QOR_ItemNodeIcon>(*m_iconHolder);
}

void ItemCell::showDescription()
{
    m_description->setText(m_item->getItemTemplate()->getDesc());
}

void ItemCell::report(QOR_ItemSelector::Callback QOR_ItemSelector::*action) const
{
    // On copies, because the callback may refill the cell or the selector.
    if (const auto item = m_item; item && m_selector && m_selector->*action)
        QOR_ItemSelector::Callback{m_selector->*action}(*item);
}
