#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

/// A callback that does nothing once `life` has expired.
template <class Callback>
struct Guarded {
    std::weak_ptr<void> life;
    Callback callback;

    template <class... Args, class = std::invoke_result_t<const Callback&, Args...>>
    void operator()(Args&&... args) const
    {
        if (!life.expired())
            callback(std::forward<Args>(args)...);
    }
};

/// An object whose end others can notice: the target of weak handles and of callbacks that may outlive it.
/// Main thread only.
class Tracked {
public:
    /// Wraps `callback` so that it does nothing once this object is gone:
    /// `http::get(url, guarded([this](const http::Response& reply) { ... }))`.
    template <class Callback>
    Guarded<Callback> guarded(Callback callback) const
    {
        return {life(), std::move(callback)};
    }

    /// A token that expires with this object.
    std::weak_ptr<void> life() const;

protected:
    Tracked();
    /// A copy is another object, with a life of its own.
    Tracked(const Tracked&);
    Tracked& operator=(const Tracked&) { return *this; }
    ~Tracked();

    /// Expires the tokens ahead of the destructors, so that nobody reaches a half-destroyed object.
    void expire() const;

private:
    mutable std::shared_ptr<void> m_life;
};

/// A pointer that does not own its object and turns null when the object goes.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : m_object(object), m_life(object ? object->life() : std::weak_ptr<void>()) {}

    T* get() const { return m_life.expired() ? nullptr : m_object; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* m_object = nullptr;
    std::weak_ptr<void> m_life;
};

} // namespace engine
