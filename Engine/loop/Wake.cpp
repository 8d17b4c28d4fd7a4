#include "Engine/loop/Wake.h"

#include "Engine/base/Immortal.h"

#include <mutex>

namespace engine::loop {
namespace {

/// Called under its lock, so that whoever replaces it knows that it has returned.
class Waker {
public:
    void set(std::function<void()> waker)
    {
        const std::lock_guard lock(m_mutex);
        m_waker = std::move(waker);
    }

    void call()
    {
        const std::lock_guard lock(m_mutex);
        if (m_waker)
            m_waker();
    }

private:
    std::mutex m_mutex;
    std::function<void()> m_waker;
};

Waker& waker()
{
    static Immortal<Waker> instance;
    return *instance;
}

} // namespace

void wake()
{
    waker().call();
}

void setWaker(std::function<void()> waker)
{
    loop::waker().set(std::move(waker));
}

} // namespace engine::loop
