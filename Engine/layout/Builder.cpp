/*
 * Builds a layout instance in two passes. The first goes down the elements, makes and places their
 * nodes and records each with its element and parent size in m_built. Sizes pass from parent to
 * child, except that a row, column or grid may take its own from its children. The second pass
 * walks m_built to shrink stretched nodes, gather the animation tracks and then connect members,
 * tap handlers and embedded layouts.
 */
#include "Engine/layout/Builder.h"

#include "Engine/base/Log.h"
#include "Engine/layout/Arrange.h"
#include "Engine/layout/Nodes.h"
#include "Engine/layout/Score.h"
#include "Engine/scene/Scenes.h"
#include "Engine/ui/ScrollView.h"

#include <algorithm>

namespace engine::layout {
namespace {

/// The height for which stretched nodes are sized; the game adds what the screen has beyond it.
constexpr float kDesignHeight = 960;

/// Keeps its layout's animator, and lets it run while on stage.
class Root : public Node {
public:
    // The animator is reference-counted and can outlive the root, for instance through the Layout
    // that build() returns, so its time has to stop here too.
    ~Root() override { setOnStage(false); }
    void setAnimator(RefPtr<Animator> animator) { m_animator = std::move(animator); }

protected:
    void onEnter() override { setOnStage(true); }
    void onExit() override { setOnStage(false); }

private:
    void setOnStage(bool onStage)
    {
        // The animator arrives only at the end of build(), and until then there is nothing to
        // tell.
        if (m_animator)
            m_animator->setOnStage(onStage);
    }

    RefPtr<Animator> m_animator;
};

// A node or menu without position, size or screen is a mere group: it takes the parent's size and
// corner, so its children lie as if they were directly in the parent.
bool coversParent(const Element& element)
{
    return (element.kind == Kind::Node || element.kind == Kind::Menu) && !element.has(Attr::At) &&
           !element.has(Attr::Size) && !element.has(Attr::Screen);
}

/// Whether the node's position is its bottom-left corner, as the game expects of whatever spans the screen.
bool isPlacedByCorner(const Element& element)
{
    return coversParent(element) || element.has(Attr::Screen) || element.kind == Kind::Layer ||
           element.kind == Kind::Fill || element.kind == Kind::Gradient;
}

// An explicit size wins over the screen's. An empty result is not a zero size: it lets makeNode()
// leave the node with the size it has by itself.
std::optional<Size> sizeOf(const Element& element, Size parentSize)
{
    if (const auto* size = element.find<Measure>(Attr::Size)) {
        const auto [width, height] = size->within(parentSize);
        return Size{width, height};
    }
    if (element.has(Attr::Screen))
        return screenSize();
    return coversParent(element) ? std::optional(parentSize) : std::nullopt;
}

void setCommonAttributes(Node& node, const Element& element, Vec2 defaultAnchor)
{
    node.setAnchor(element.get(Attr::Anchor, defaultAnchor));
    node.setIgnoresAnchor(isPlacedByCorner(element));
    node.setTag(element.get(Attr::Tag, Node::kNoTag));
    node.setZ(element.get(Attr::Z, 0));
    node.setVisible(element.get(Attr::Visible, true));
    node.setScale(element.get(Attr::Scale, Vec2{1, 1}));
    node.setRotation(element.get(Attr::Rotation, 0.0f));
    node.setOpacity(std::uint8_t(element.get(Attr::Opacity, 255)));
    node.setTint(element.get(Attr::Tint, color::White));
    // The fallback is the node's own setting, so a kind that clips by itself goes on doing so
    // unless the layout says otherwise.
    node.setClipsChildren(element.get(Attr::Clip, node.clipsChildren()));
}

// Needs the final anchor and size, so it runs after setCommonAttributes() and after the node's
// children are in. Without a position, the anchor doubles as a fraction of the parent: a centred
// node in a parent of 400 by 300 goes to (200, 150).
void place(Node& node, const Element& element, Size parentSize)
{
    Vec2 position = element.get(Attr::At, Measure{node.anchor(), {}}).within(parentSize);
    // Here the position means the corner, so the anchor's share of the node's own size is taken
    // off: a node as large as its parent ends at (0, 0), not at the middle.
    if (isPlacedByCorner(element))
        position -= Measure{node.anchor(), {}}.within(node.size());
    node.setPosition(position);
}

// On a screen 1136 high, a node of 1136 shrinks by the 176 beyond the design height and becomes
// 960.
void leaveRoomToStretch(Node& node)
{
    node.setSize({node.size().width, node.size().height - (screenSize().height - kDesignHeight)});
}

// Only attributes that hold keys become tracks. The duration can grow but never shrink: a stated 2
// seconds stays with a track of 1.5, and becomes 3 with a track of 3.
void addTracks(Timeline& timeline, const Element& track, Node& node, Size parentSize)
{
    for (const auto& [property, value] : track.attributes) {
        if (const auto* keys = std::get_if<Keys>(&value))
            timeline.duration =
                std::max(timeline.duration, timeline.tracks.emplace_back(node, property, *keys, parentSize).duration());
    }
}

} // namespace

// The name is viewed, not copied, so its text must outlive the builder.
Builder::Builder(std::shared_ptr<const Element> source, std::string_view name, LayoutOwner* owner, Embedder embedder)
    : m_source(std::move(source)), m_name(name), m_owner(owner), m_embedder(std::move(embedder))
{}

Layout Builder::build()
{
    const Element& element = *m_source;
    const auto root = make<Root>();
    m_built.push_back({&element, root, screenSize()});
    root->setSize(sizeOf(element, screenSize()).value_or(Size{}));
    setCommonAttributes(*root, element, isPlacedByCorner(element) ? anchor::Center : anchor::BottomLeft);
    if (element.has(Attr::At))
        place(*root, element, screenSize());
    fill(*root, element, root->size());
    // Shrinking waits until the tree is filled, so that children are sized and placed for the full
    // height.
    for (const Built& built : m_built) {
        if (built.element->get(Attr::Stretched, false))
            leaveRoomToStretch(*built.node);
    }

    // Everything has its place by now, so the tracks and the owner see the finished tree.
    const auto animator = make<Animator>(compose());
    root->setAnimator(animator);
    for (const Built& built : m_built)
        connect(*built.element, *built.node);
    return {root, animator};
}

// Returns the node with its children but not yet placed, since fill() and fillInOrder() place it
// in different ways. Recording it before going down keeps parents ahead of their children in
// m_built.
RefPtr<Node> Builder::buildNode(const Element& element, Size parentSize)
{
    const RefPtr<Node> node = makeNode(element, sizeOf(element, parentSize));
    m_built.push_back({&element, node, parentSize});
    setCommonAttributes(*node, element, anchor::Center);

    // An arranged node may not know its size yet, so its children also need the parent's. In a
    // scroll view, children go into the container and relate to the content's size, not to the
    // visible part.
    if (arrangesChildren(element.kind))
        fillInOrder(*node, element, parentSize);
    else if (const auto* view = element.kind == Kind::Scroll ? as<ScrollView>(node) : nullptr)
        fill(view->container(), element, view->contentSize());
    else
        fill(*node, element, node->size());
    return node;
}

void Builder::fill(Node& node, const Element& element, Size size)
{
    for (const Element& child : element.children) {
        // Timelines, tracks and animations are children too; compose() collects them later.
        if (!isNode(child.kind))
            continue;
        const RefPtr<Node> built = buildNode(child, size);
        place(*built, child, size);
        node.addChild(built);
    }
}

void Builder::fillInOrder(Node& node, const Element& element, Size parentSize)
{
    const Size given = node.size();
    // A side that is still 0 depends on the children, so their relative sizes go by the parent's
    // side instead: 0 by 80 within 640 by 960 gives 640 by 80.
    const Size reference{given.width > 0 ? given.width : parentSize.width,
                         given.height > 0 ? given.height : parentSize.height};
    std::vector<Built> children;
    std::vector<Size> sizes;
    for (const Element& child : element.children) {
        if (!isNode(child.kind))
            continue;
        children.push_back({&child, buildNode(child, reference)});
        sizes.push_back(children.back().node->bounds().size);
    }

    const Arrangement arrangement = arrange(element, given, sizes);
    node.setSize(arrangement.size);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const RefPtr<Node>& child = children[i].node;
        // The lane decides the place, so only the points of a child's position count, as a shift;
        // its fraction is ignored.
        const Vec2 nudge = children[i].element->get(Attr::At, Measure{}).points;
        // Moves the child by the distance from its bounds to the corner, which works for any
        // anchor: with bounds starting at -20 and a corner at 100, it moves by 120.
        child->setPosition(child->position() + arrangement.corners[i] - child->bounds().origin + nudge);
        node.addChild(child);
    }
}

// All timelines are made before any track is read, because a track names its timeline and may
// stand anywhere in the tree. This also keeps the pointers from find() valid, as the list no
// longer grows by then.
std::unique_ptr<Score> Builder::compose() const
{
    auto score = std::make_unique<Score>(Score{m_source});
    for (const Element& child : m_source->children) {
        if (child.kind != Kind::Timeline)
            continue;
        score->timelines.push_back({std::string(child.text(Attr::Name)), std::string(child.text(Attr::Next)),
                                    child.get(Attr::Duration, 0.0f), child.get(Attr::Loop, false)});
        // When several timelines ask to play by themselves, the last one wins.
        if (child.get(Attr::Autoplay, false))
            score->autoplay = child.text(Attr::Name);
    }

    for (const auto& [element, node, parentSize] : m_built) {
        for (const Element& child : element->children) {
            Timeline* timeline = nullptr;
            if (child.kind == Kind::Track)
                timeline = score->find(child.text(Attr::Timeline));
            else if (child.kind == Kind::Animate)
                timeline = &score->decorations.emplace_back(Timeline{.loops = child.get(Attr::Loop, true)});
            // A track whose timeline is not found is passed over.
            if (timeline)
                addTracks(*timeline, child, *node, parentSize);
        }
    }
    return score;
}

void Builder::connect(const Element& element, Node& node) const
{
    if (m_owner && element.has(Attr::Member))
        m_owner->bindMember(element.text(Attr::Member), node);
    // With -1, the embedded layout lies behind the node's own children, whose default is 0.
    if (element.kind == Kind::Embed)
        node.addChild(m_embedder(element.text(Attr::LayoutFile)), -1);

    // Without an owner, the control gets an empty handler and no error is logged, but still learns
    // the name. The cast is unchecked, so a tap name belongs only on elements whose node is a
    // Control.
    if (const auto* name = element.find<std::string>(Attr::Tap)) {
        TapHandler handler = m_owner ? m_owner->findTapHandler(*name) : TapHandler();
        if (m_owner && !handler)
            log::error("layout \"{}\": its owner has no handler \"{}\"", m_name, *name);
        static_cast<Control&>(node).setHandler(std::move(handler), *name);
    }
}

} // namespace engine::layout
