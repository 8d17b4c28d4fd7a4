/*
 * Keeps the names that a window expects and answers the layout reader's questions about them. The
 * window registers members and taps first; during the reading, `bindMember` hands nodes to their
 * receivers and `findTapHandler` supplies handlers. `reportMissing` makes sense only after that.
 */
#include "Game/core/window/LayoutBindings.h"

#include <algorithm>

void LayoutBindings::addMember(std::string_view name, Need need, Receiver receiver)
{
    // An optional member starts out as not missing, so it is never reported.
    m_members.push_back({std::string(name), std::move(receiver), need == Need::Required});
}

void LayoutBindings::addTap(std::string_view name, engine::TapHandler handler)
{
    // A subclass binds after its base, and so has the last word.
    m_taps.insert(m_taps.begin(), {std::string(name), std::move(handler)});
}

void LayoutBindings::reportMissing(std::string_view layoutPath) const
{
    for (const Member& member : m_members) {
        if (member.missing)
            engine::log::error("{}: the member {} is missing", layoutPath, member.name);
    }
}

bool LayoutBindings::bindMember(std::string_view name, Node& node)
{
    bool known = false;
    // The loop goes on after a match, because several receivers may wait for the same name.
    for (Member& member : m_members) {
        if (member.name != name)
            continue;
        known = true;
        if (member.receiver(node))
            member.missing = false;
        else
            engine::log::error("the layout member {} is of the wrong kind", name);
    }
    return known;
}

engine::TapHandler LayoutBindings::findTapHandler(std::string_view name)
{
    const auto tap = std::ranges::find(m_taps, name, &Tap::name);
    return tap != m_taps.end() ? tap->handler : nullptr;
}

std::string_view LayoutBindings::takeName(std::string_view& names)
{
    constexpr std::string_view kSeparators = ", ";
    const std::string_view name = names.substr(0, names.find_first_of(kSeparators));
    // From "m_pTitle, m_pIcon" this takes 8 characters and cuts 10, leaving "m_pIcon". After the
    // last name the search finds nothing, and `min` cuts the whole rest.
    names.remove_prefix(std::min(names.find_first_not_of(kSeparators, name.size()), names.size()));
    return name;
}

std::string LayoutBindings::numbered(std::string_view pattern, int number)
{
    return fmt::format(fmt::runtime(pattern), number);
}
