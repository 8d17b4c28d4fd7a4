/*
 * Poses as the owner of a layout to learn which members and handlers it asks for. The constructor
 * starts the reading, and the two callbacks fill the lists in the order in which the names come
 * up. The getters then only turn these lists into text, so header and source can be asked for in
 * either order.
 */
#include "Game/shell/developer/CcbWindowResolver.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace {

/// `QOR_ResWindow` binds these itself.
constexpr std::string_view kInheritedMembers[] = {"tutorial", "m_pNodeDialogSize"};

bool isNoted(const auto& properties, std::string_view name)
{
    return std::ranges::find(properties, name, &CcbProperty::getName) != properties.end();
}

std::string declarationsOf(const auto& properties)
{
    std::string code;
    for (const CcbProperty& property : properties)
        property.generalCode(code);
    return code;
}

} // namespace

CcbWindowResolver::CcbWindowResolver(std::string layoutPath) : m_layoutPath(std::move(layoutPath))
{
    // Both lists are already constructed when this body runs, so the callbacks can fill them
    // during the call. The class is final, so no further override could be missed by calling from
    // a constructor.
    engine::readLayout(m_layoutPath, this);
}

bool CcbWindowResolver::bindMember(std::string_view name, engine::Node& node)
{
    // The first node of a name settles the member's type and later ones are dropped, since a class
    // cannot declare the same member twice.
    if (!isNoted(m_members, name) && std::ranges::count(kInheritedMembers, name) == 0)
        m_members.emplace_back(std::string(name), node);
    return false;
}

engine::TapHandler CcbWindowResolver::findTapHandler(std::string_view name)
{
    // Several buttons may name the same handler; noting it again would declare and define the
    // function twice.
    if (!isNoted(m_selectors, name))
        m_selectors.emplace_back(std::string(name));
    return LayoutOwner::findTapHandler(name);
}

std::string CcbWindowResolver::getInheritHeader() const
{
    // The set drops repeated headers and sorts the rest, so the output does not depend on the
    // order of the nodes.
    std::set<std::string_view> headers = {"Game/core/window/QOR_ResWindow.h"};
    for (const CcbAssignedMember& member : m_members)
        headers.insert(member.getHeader());
    // Types that need no header of their own have put an empty entry into the set, which would
    // come out as an include of nothing. With an `EditBox` in the layout two lines remain,
    // `Engine/ui/EditBox.h` and then the window's header.
    headers.erase("");
    return fmt::format("#include \"{}\"\n", fmt::join(headers, "\"\n#include \""));
}

std::string CcbWindowResolver::getMemberString() const
{
    return declarationsOf(m_members);
}

std::string CcbWindowResolver::getSelectorString() const
{
    return declarationsOf(m_selectors);
}

std::string CcbWindowResolver::getHeaderContent(std::string_view className) const
{
    // Doubled braces are the formatter's escape for a single one. Handlers go to the protected
    // part, members to the private one.
    return fmt::format("class {0} : public QOR_ResWindow\n{{\n"
                       "public:\n"
                       "\t{0}();\n"
                       "\tvirtual ~{0}();\n"
                       "\tvirtual void onResetWnd();\n"
                       "\tvirtual void onFinishedInitialize();\n"
                       "protected:\n{1}"
                       "private:\n{2}"
                       "}};\n",
                       className, getSelectorString(), getMemberString());
}

std::string CcbWindowResolver::getCppContent(std::string_view className) const
{
    // The constructor stays open until both loops have added their lines: a member `m_pTitle`
    // becomes `QOR_BIND(m_pTitle);`, and handlers follow as `QOR_TAP`.
    std::string code = fmt::format("{0}::{0}() : QOR_ResWindow(\"{1}\")\n{{\n", className, m_layoutPath);
    for (const CcbAssignedMember& member : m_members)
        code += fmt::format("\tQOR_BIND({});\n", member.getName());
    for (const CcbSelector& selector : m_selectors)
        code += fmt::format("\tQOR_TAP({});\n", selector.getName());
    code += fmt::format("}}\n\n"
                        "{0}::~{0}()\n{{\n}}\n\n"
                        "void {0}::onFinishedInitialize()\n{{\n\n}}\n\n"
                        "void {0}::onResetWnd()\n{{\n\n}}\n\n",
                        className);
    // A second pass, as the bodies must stand outside the constructor. The signature has to match
    // the one that `CcbSelector::generalCode` declares; the parameter's name is commented out
    // because the empty body does not use it.
    for (const CcbSelector& selector : m_selectors)
        code += fmt::format("void {}::{}(Node& /*sender*/)\n{{\n\n}}\n\n", className, selector.getName());
    return code;
}
