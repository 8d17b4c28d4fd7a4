/*
 * Turns the names that a layout uses into declarations for a generated class. A bound node is
 * compared with a table of classes when its property is constructed, and the type name and header
 * found there stay with it; a handler needs nothing but its name. `generalCode` appends to the
 * caller's string, so the declarations of several properties run on in one text.
 */
#include "Game/shell/developer/CcbProperty.h"

#include "Engine/gfx/ParticleEmitter.h"
#include "Engine/ui/EditBox.h"
#include "Game/core/Ui.h"

#include <algorithm>

namespace {

struct NodeKind {
    bool (*matches)(const Node*);
    std::string_view typeName;
    /// Empty when every window has it already.
    std::string_view header = {};
};

template <class T>
bool is(const Node* node)
{
    return dynamic_cast<const T*>(node) != nullptr;
}

/// Each class comes before its bases, and the last one matches everything.
constexpr NodeKind kKinds[] = {
    {is<engine::GradientLayer>, "engine::GradientLayer"},
    {is<engine::ColorLayer>, "engine::ColorLayer"},
    {is<NineSlice>, "NineSlice"},
    {is<Label>, "Label"},
    {is<Sprite>, "Sprite"},
    {is<ScrollView>, "ScrollView"},
    {is<Menu>, "Menu"},
    {is<engine::EditBox>, "engine::EditBox", "Engine/ui/EditBox.h"},
    {is<Button>, "Button"},
    {is<MenuItem>, "MenuItem"},
    {is<engine::ParticleEmitter>, "engine::ParticleEmitter", "Engine/gfx/ParticleEmitter.h"},
    {is<engine::Layer>, "engine::Layer"},
    {is<Node>, "Node"},
};

} // namespace

CcbAssignedMember::CcbAssignedMember(std::string name, const Node& node) : CcbProperty(std::move(name))
{
    // The search needs no test for the end, because the `Node` row matches whatever is left. A
    // node whose own class has no row takes the first row that names one of its bases.
    const NodeKind& kind = *std::ranges::find_if(kKinds, [&](const NodeKind& each) { return each.matches(&node); });
    // Both views point to literals of the constant table, so they stay valid after the node is
    // gone.
    m_typeName = kind.typeName;
    m_header = kind.header;
}

void CcbAssignedMember::generalCode(std::string& code) const
{
    code += fmt::format("    RefPtr<{}>\t{}\t = nullptr;\n", m_typeName, getName());
}

void CcbSelector::generalCode(std::string& code) const
{
    code += fmt::format("    void {}(Node& sender);\n", getName());
}
