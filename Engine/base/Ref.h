#pragma once

#include "Engine/base/Tracked.h"

#include <atomic>
#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

/// Base of counted objects. Make them with `make<T>()` and hold them in `RefPtr<T>`.
class Ref : public Tracked {
public:
    virtual ~Ref();

    int referenceCount() const;

    /// Keeps this object until the loop's current phase ends, whoever lets go of it meanwhile. Main thread only.
    void autorelease() const;
    /// Lets go of everything that `autorelease` kept. The frame loop calls it between its phases.
    static void drainAutoreleasePool();

protected:
    Ref() = default;
    /// A copy is another object, with a count of its own.
    Ref(const Ref& other) : Tracked(other) {}
    Ref& operator=(const Ref&) { return *this; }

private:
    template <class T>
    friend class RefPtr;

    static void retain(const Ref* object);
    static void release(const Ref* object);

    // Starts at one, so that a constructor may hand out references to its object.
    mutable std::atomic<int> m_count = 1;
};

/// Shared ownership of a `Ref`. Functions that keep an object take a `RefPtr`; those that only look take a
/// reference or a plain pointer. `T` may be incomplete wherever the pointer is only held, copied or destroyed.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    template <std::derived_from<Ref> U>
    requires std::convertible_to<U*, T*> RefPtr(U* object) : m_object(object), m_counted(object)
    {
        Ref::retain(m_counted);
    }
    RefPtr(const RefPtr& other) : m_object(other.m_object), m_counted(other.m_counted) { Ref::retain(m_counted); }
    RefPtr(RefPtr&& other) noexcept : m_object(other.m_object), m_counted(other.m_counted)
    {
        other.m_object = nullptr;
        other.m_counted = nullptr;
    }
    template <class U>
    requires std::convertible_to<U*, T*> RefPtr(const RefPtr<U>& other)
        : m_object(other.m_object), m_counted(other.m_counted)
    {
        Ref::retain(m_counted);
    }
    ~RefPtr() { Ref::release(m_counted); }

    RefPtr& operator=(RefPtr other) noexcept
    {
        std::swap(m_object, other.m_object);
        std::swap(m_counted, other.m_counted);
        return *this;
    }

    /// Takes over the reference that a new object starts with.
    static RefPtr adopt(T* created)
    {
        RefPtr result;
        result.m_object = created;
        result.m_counted = created;
        return result;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }

    /// A named pointer passes as a plain one. A temporary does not: its object might go with it.
    operator T*() const& { return m_object; }
    operator T*() const&& = delete;

    template <class U>
    bool operator==(const RefPtr<U>& other) const
    {
        return m_counted == other.m_counted;
    }
    template <class U>
    bool operator==(U* other) const
    {
        return m_object == other;
    }
    bool operator==(std::nullptr_t) const { return m_object == nullptr; }

private:
    template <class U>
    friend class RefPtr;

    T* m_object = nullptr;
    const Ref* m_counted = nullptr;
};

/// Constructs a counted object without initialising it, for a creator that must set something before `init()`.
template <class T, class... Args>
RefPtr<T> construct(Args&&... args)
{
    return RefPtr<T>::adopt(new T(std::forward<Args>(args)...));
}

/// Constructs a counted object and, for a node, runs its `init()`. Null when that fails. A class that declares
/// `using FactoryOnly = void;` is made only by its factory, through `construct`.
template <class T, class... Args>
RefPtr<T> make(Args&&... args)
{
    static_assert(
        !requires { typename T::FactoryOnly; }, "this class is made by its factory");
    RefPtr<T> object = construct<T>(std::forward<Args>(args)...);
    if constexpr (requires { typename T::Initialised; }) {
        if (!static_cast<typename T::Initialised&>(*object).init())
            return nullptr;
    }
    return object;
}

} // namespace engine
