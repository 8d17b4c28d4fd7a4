#pragma once

#include <memory>
#include <utility>

namespace engine {

/// An object whose end others can notice: the target of weak handles and of callbacks that may outlive it.
/// Main thread only.
class Tracked {
public:
    /// Wraps `callback` so that it does nothing once this object is gone:
    /// `http::get(url, guarded([this](const http::Response& reply) { ... }))`.
    template <class Callback>
    auto guarded(Callback callback) const
    {
        return [life = life(), callback = std::move(callback)]<class... Args>(Args&&... args)
            -> std::enable_if_t<std::is_invocable_v<const Callback&, Args...>> {
            if (!life.expired())
                callback(std::forward<Args>(args)...);
        };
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
