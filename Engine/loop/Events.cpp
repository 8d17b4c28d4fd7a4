/*
 * Keeps weak pointers to listeners by event name, while the returned subscription owns the
 * listener, so dropping it is enough to end the listening. Both listen and dispatch get their list
 * from listenersOf, which first sweeps out the expired entries.
 */
#include "Engine/loop/Events.h"

#include "Engine/base/Immortal.h"

#include <map>
#include <string>
#include <vector>

namespace engine::events {
namespace {

using Listeners = std::vector<std::weak_ptr<Listener>>;

Listeners& listenersOf(std::string_view name)
{
    static Immortal<std::map<std::string, Listeners>> byName;
    Listeners& listeners = (*byName)[std::string(name)];
    std::erase_if(listeners, [](const auto& listener) { return listener.expired(); });
    return listeners;
}

} // namespace

Subscription listen(std::string_view name, Listener listener)
{
    auto subscription = std::make_shared<Listener>(std::move(listener));
    listenersOf(name).push_back(subscription);
    return subscription;
}

Subscription listen(std::string_view name, std::function<void()> listener)
{
    return listen(name, Listener([listener = std::move(listener)](const std::any&) { listener(); }));
}

void dispatch(std::string_view name, const std::any& payload)
{
    // Walks a copy, because a listener may call listen or dispatch for the same name and so change
    // the stored list. One added meanwhile waits for the next dispatch.
    for (const auto& entry : Listeners(listenersOf(name))) {
        // Fails for a listener dropped earlier in this round; otherwise it keeps the function
        // alive during its own call.
        if (const auto listener = entry.lock())
            (*listener)(payload);
    }
}

} // namespace engine::events
