#include "Engine/base/Ref.h"

#include "Engine/base/Immortal.h"

#include <vector>

namespace engine {
namespace {

std::vector<RefPtr<const Ref>>& pool()
{
    static Immortal<std::vector<RefPtr<const Ref>>> kept;
    return *kept;
}

} // namespace

Ref::~Ref() = default;

int Ref::referenceCount() const
{
    return m_count.load(std::memory_order_relaxed);
}

void Ref::autorelease() const
{
    pool().emplace_back(this);
}

void Ref::drainAutoreleasePool()
{
    // A destructor may put more objects into the pool.
    while (!pool().empty())
        std::exchange(pool(), {});
}

void Ref::retain(const Ref* object)
{
    if (object)
        object->m_count.fetch_add(1, std::memory_order_relaxed);
}

void Ref::release(const Ref* object)
{
    if (!object || object->m_count.fetch_sub(1, std::memory_order_acq_rel) != 1)
        return;
    // Back to one: a reference taken and dropped inside a destructor must not delete the object again.
    object->m_count.store(1, std::memory_order_relaxed);
    object->expire();
    delete object;
}

} // namespace engine
