/*
 * Loads a layout from a path or from bytes and remembers its named nodes. Both ways meet in
 * `load`, which passes the window as the layout's owner, so that `bindMember` collects the nodes
 * for `getNodeByName`.
 */
#include "Game/core/window/QOR_CustomWindow.h"

#include <algorithm>

RefPtr<QOR_CustomWindow> QOR_CustomWindow::create(std::string_view path)
{
    const auto window = make<QOR_CustomWindow>();
    return window->setWindowRes(path) ? window : nullptr;
}

RefPtr<QOR_CustomWindow> QOR_CustomWindow::createWithData(std::string_view bytes)
{
    const auto window = make<QOR_CustomWindow>();
    return window->setWindowCCBData(bytes) ? window : nullptr;
}

bool QOR_CustomWindow::setWindowRes(std::string_view path)
{
    return load(engine::readLayout, path);
}

bool QOR_CustomWindow::setWindowCCBData(std::string_view bytes)
{
    return load(engine::readLayoutBytes, bytes);
}

bool QOR_CustomWindow::load(engine::Layout (*read)(std::string_view, engine::LayoutOwner*), std::string_view source)
{
    // This must come before the reading, which fills the list again. The old content is gone even
    // when the new layout cannot be read.
    m_members.clear();
    removeAllChildren();
    m_layout = read(source, this);
    addChild(m_layout.root);
    return m_layout.root != nullptr;
}

bool QOR_CustomWindow::bindMember(std::string_view name, Node& node)
{
    // Names may repeat; the lookup finds the one bound first.
    m_members.push_back({std::string(name), &node});
    return true;
}

Node* QOR_CustomWindow::getNodeByName(std::string_view name) const
{
    const auto found = std::ranges::find(m_members, name, &QOR_MemberPair::name);
    return found != m_members.end() ? found->node.get() : nullptr;
}

void QOR_CustomWindow::onExit()
{
    // An animation that ends after the window has left must not call back into it.
    if (m_layout.animator)
        m_layout.animator->setOnFinished({});
}
