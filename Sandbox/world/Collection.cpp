/*
 * Records the templates a player has owned, by kind, and notifies the player of new ones.
 */
#include "Sandbox/world/Collection.h"

namespace sandbox {
namespace {

namespace push {
enum : MessageId { Collected = 11603 };
}

} // namespace

bool Collection::has(Kind kind, u32 templateId) const
{
    return m_owned.contains(kind) && m_owned.at(kind).contains(templateId);
}

std::vector<u16> Collection::list(Kind kind) const
{
    if (!m_owned.contains(kind))
        return {};
    return {m_owned.at(kind).begin(), m_owned.at(kind).end()};
}

void Collection::add(Kind kind, u16 templateId)
{
    // Inserting a template already held reports false, so repeats send nothing.
    if (m_owned[kind].insert(templateId).second)
        m_player.send(push::Collected, kind, std::vector{templateId});
}

} // namespace sandbox
