/*
 * Stretches laid-out nodes to the height of the screen, and sets what a scrolling view shows and
 * where it stands.
 */
#include "Game/core/helper/Fitting.h"

#include <algorithm>

namespace NSGameHelper {

bool adjustScrollNode(Node* node)
{
    constexpr float kDesignHeight = 960;
    if (!node)
        return false;
    // On a screen 1136 high, a node 500 high becomes 676. Each call adds the difference again, so
    // a node must be fitted only once.
    node->setSize({node->size().width, node->size().height + engine::screenSize().height - kDesignHeight});
    return true;
}

bool AutoScale9Sprite(NineSlice* sprite)
{
    return adjustScrollNode(sprite);
}

void PreProcessNode(Node* node, std::string_view name)
{
    PreReadScale9Sprite(node, name);
}

void PreReadScale9Sprite(Node* node, std::string_view name)
{
    if (name.starts_with("scale9sprite"))
        AutoScale9Sprite(engine::as<NineSlice>(node));
}

bool showFromTop(ScrollView& view, const RefPtr<Node>& content)
{
    if (!content)
        return false;
    view.setContainer(content);
    view.scrollToTop();
    return true;
}

void reloadTableViewNoChangePos(TableView* table)
{
    if (!table)
        return;
    const Vec2 old = table->offset();
    const float oldHeight = table->contentSize().height;
    table->reload();
    const float height = table->contentSize().height;
    // This is the offset that shows the first row, negative only when the rows overflow. The
    // distance from it is kept: in a view 400 high, growth from 1000 to 1100 turns an offset of
    // -300 into -400, both 300 from the top.
    const float topOffset = table->size().height - height;
    if (topOffset >= 0 || old.y < topOffset - 1)
        return;
    // An offset above 0 would leave a gap under the last row.
    table->setOffset({old.x, old.y > 0 ? 0 : std::min(0.0f, old.y + oldHeight - height)});
}

} // namespace NSGameHelper
