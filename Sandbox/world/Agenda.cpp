#include "Sandbox/world/Agenda.h"

#include <map>

namespace sandbox {
namespace {

struct Agenda {
    /// By the time at which they are due.
    std::multimap<u32, std::function<void()>> tasks;
};

} // namespace

void later(World& world, u32 seconds, std::function<void()> task)
{
    world.state<Agenda>().tasks.emplace(world.now() + seconds, std::move(task));
}

void runDueTasks(World& world)
{
    auto& tasks = world.state<Agenda>().tasks;
    while (!tasks.empty() && tasks.begin()->first <= world.now())
        tasks.extract(tasks.begin()).mapped()();
}

} // namespace sandbox
