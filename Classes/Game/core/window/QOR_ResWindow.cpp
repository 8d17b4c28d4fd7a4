/*
 * Builds a window from a layout and runs it while it is on stage. Constructors register the names
 * they want, and `init` reads the layout, which fills those members, before it adds the blocker
 * and the content and calls `onFinishedInitialize`. Bindings made after the reading therefore come
 * too late. On stage, a window with tutorial nodes is checked by a timer, which also carries out
 * postponed resets.
 */
#include "Game/core/window/QOR_ResWindow.h"

#include "Game/core/Hooks.h"
#include "Game/core/window/QOR_LayerUnTouchable.h"

#include <algorithm>

namespace {

constexpr int kTutorialZ = 100;
constexpr int kBlockerTag = 0;

} // namespace

QOR_ResWindow::QOR_ResWindow(std::string layoutPath, Modal modal) : m_layoutPath(std::move(layoutPath)), m_modal(modal)
{
    QOR_BIND_OPTIONAL(m_pNodeDialogSize);
    // The receiver runs for each node of this name, so the list can hold several.
    bindEach("tutorial", [this](Node& node) {
        node.setZ(kTutorialZ);
        m_tutorialNodes.emplace_back(&node);
    });
}

bool QOR_ResWindow::init()
{
    m_layout.root = loadWindow(m_layoutPath);
    if (!m_layout.root)
        return false;
    m_bindings.reportMissing(m_layoutPath);
    // The size is set before the hooks below, which can then rely on it.
    if (m_sizeNode)
        setSize(m_sizeNode->size());
    // The blocker is added before the content so that it lies beneath it. It comes after the
    // reading because `createBlocker` may need `m_pNodeDialogSize`.
    preLoad();
    addChild(m_layout.root);
    onFinishedInitialize();
    return true;
}

RefPtr<Node> QOR_ResWindow::loadWindow(std::string_view path)
{
    const engine::Layout layout = engine::readLayout(path, &m_bindings);
    // Only the animator is stored here; placing the root is left to the caller.
    m_layout.animator = layout.animator;
    return layout.root;
}

RefPtr<Node> QOR_ResWindow::loadSingleCcb(std::string_view path, QOR_ResWindow* owner,
                                          RefPtr<engine::Animator>* timelines)
{
    // With an owner, the names in this layout fill that window's members and find its tap
    // handlers.
    engine::Layout layout = engine::readLayout(path, owner ? &owner->m_bindings : nullptr);
    if (timelines)
        *timelines = layout.animator;
    return layout.root;
}

void QOR_ResWindow::preLoad()
{
    addChild(createBlocker(), 0, kBlockerTag);
}

RefPtr<Node> QOR_ResWindow::createBlocker()
{
    switch (m_modal) {
    case Modal::FullScreen: return make<QOR_LayerUnTouchable>();
    case Modal::AboveMenu: return QOR_LayerUnTouchable::create1();
    case Modal::BetweenBars: return QOR_LayerUnTouchable::create12();
    case Modal::TapOutsideCloses:
        // The dialog node is optional. Without it no touch counts as outside, and the window does
        // not close this way.
        return QOR_LayerUnTouchable::createModel(m_pNodeDialogSize, guarded([this] { popWindow(); }));
    case Modal::None: break;
    }
    return nullptr;
}

void QOR_ResWindow::onFinishedInitialize()
{
    onResetWnd();
}

void QOR_ResWindow::resetTarget(const RefPtr<Node>& node)
{
    if (!node || node == m_layout.root)
        return;
    // The reference keeps the old root alive until it has been replaced and emptied.
    const RefPtr<Node> old = std::exchange(m_layout.root, node);
    // There is no place to take over when the old root is absent or has moved to another parent.
    if (!old || old->parent() != this) {
        addChild(node);
        return;
    }
    addInPlaceOf(*old, node);
    old->removeAllChildren();
}

void QOR_ResWindow::bindEach(std::string_view name, std::function<void(Node&)> receiver)
{
    // The receiver accepts any kind of node, and a layout without the name is no error.
    m_bindings.addMember(name, LayoutBindings::Need::Optional, [receiver = std::move(receiver)](Node& node) {
        receiver(node);
        return true;
    });
}

void QOR_ResWindow::bindSize(std::string_view name)
{
    // `init` reads this node once, right after the layout, so the call belongs in the constructor.
    bindMember(name, m_sizeNode);
}

void QOR_ResWindow::bindTap(std::string_view name, engine::TapHandler handler)
{
    // A control can be moved out of its window, and so outlive it.
    m_bindings.addTap(name, guarded(std::move(handler)));
}

void QOR_ResWindow::bindTap(std::string_view name, Callback handler)
{
    bindTap(name, [handler = std::move(handler)](Node&) { handler(); });
}

void QOR_ResWindow::bindClose(std::string_view name)
{
    bindTap(name, [this] { popWindow(); });
}

void QOR_ResWindow::popWindow()
{
    // Closing may destroy the window, so the callback is copied first and no member is touched
    // afterwards.
    const Callback onClosed = m_onClosed;
    QOR_Window::popWindow();
    if (onClosed)
        onClosed();
}

void QOR_ResWindow::setDialogCloseCallBack(Callback callback)
{
    m_onClosed = std::move(callback);
}

void QOR_ResWindow::onEnter()
{
    if (m_tutorialNodes.empty())
        return;
    // The first offer is made at once rather than on the timer's first call.
    onCheckTutorial();
    // The tutorial moves on by taps and replies, in frames that come for them.
    startTimer(&QOR_ResWindow::check, Timing::everyFrame().passively());
}

void QOR_ResWindow::onExit()
{
    if (m_layout.animator)
        m_layout.animator->setOnFinished({});
}

void QOR_ResWindow::check(float)
{
    onCheckTutorial();
    // The flag is cleared before the reset, so a `dirtyWindow` from within it counts for the next
    // check. Several calls between two checks lead to one reset.
    if (std::exchange(m_dirty, false))
        onResetWnd();
}

void QOR_ResWindow::dirtyWindow()
{
    // Without tutorial nodes `onEnter` starts no timer, and a flag would never be looked at, so
    // the reset happens now.
    if (m_tutorialNodes.empty())
        onResetWnd();
    else
        m_dirty = true;
}

void QOR_ResWindow::onCheckTutorial()
{
    for (const RefPtr<Node>& node : m_tutorialNodes)
        hooks::offerTutorialNode(*node);
}

Node* QOR_ResWindow::getTutorialNodeByTag(int tag) const
{
    // When several nodes share the tag, the one bound first is returned.
    const auto found = std::ranges::find(m_tutorialNodes, tag, &Node::tag);
    return found != m_tutorialNodes.end() ? found->get() : nullptr;
}
