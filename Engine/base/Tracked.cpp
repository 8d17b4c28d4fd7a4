/*
 * Hands out weak tokens to one shared byte, made on first request and dropped to expire them all.
 */
#include "Engine/base/Tracked.h"

namespace engine {

Tracked::Tracked() = default;
Tracked::Tracked(const Tracked&) {}
Tracked::~Tracked() = default;

std::weak_ptr<void> Tracked::life() const
{
    if (!m_life)
        m_life = std::make_shared<char>();
    return m_life;
}

void Tracked::expire() const
{
    m_life.reset();
}

} // namespace engine
