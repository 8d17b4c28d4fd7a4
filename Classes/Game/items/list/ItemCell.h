#pragma once

#include "Game/core/icons/CenteredWidget.h"
#include "Game/items/data/QOR_ItemData.h"
#include "Game/items/list/QOR_ItemSelector.h"

class QOR_ItemNodeIcon;

/// What the item cell and the debris cell share: a framed row with an item's icon, name and stars. It is built in
/// code, and drawn around its origin; the frame leaves 20 points free at either side.
class ItemCell : public CenteredWidget {
public:
    static Size getNodeSize() { return {640, 146}; }

    bool init() override;

    QOR_ItemData* getItemData() const { return m_item; }
    /// The selector must live as long as the cell is on stage. Null makes the buttons do nothing.
    void setSelector(const QOR_ItemSelector* selector) { m_selector = selector; }
    /// Moves the cell to the middle of the table cell that is to hold it.
    void centerInRow() { setPosition({size().width / 2, size().height / 2}); }

protected:
    enum class Place { Inner, Outer };

    static constexpr float kTextLeft = -176;
    static constexpr float kTextRight = 286;
    /// The line between the stars and the buttons.
    static constexpr float kNoteY = 13;

    ItemCell() : CenteredWidget({}) {}

    /// Adds what is particular to the kind of cell.
    virtual void loadUI() = 0;

    static Label* addLabel(Node& parent, Vec2 position, Vec2 anchor, Color color);
    /// The outer button, at the row's end, is the main one.
    Button* addButton(Node& parent, TextId title, Place place, std::string handlerName, Callback handler);

    /// Draws the name and the stars, and gives a new, empty icon.
    QOR_ItemNodeIcon& showHeading();
    void showDescription();
    /// Calls that callback of the selector with the item.
    void report(QOR_ItemSelector::Callback QOR_ItemSelector::*action) const;

    RefPtr<QOR_ItemData> m_item;
    const QOR_ItemSelector* m_selector = nullptr;

private:
    void loadFrame();

    RefPtr<Label> m_name;
    RefPtr<Label> m_description;
    RefPtr<Node> m_starHolder;
    RefPtr<Node> m_iconHolder;
};
