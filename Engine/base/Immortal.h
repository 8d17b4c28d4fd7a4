#pragma once

namespace engine {

/// Process-wide state that is never destroyed, so that it is still there for whatever goes last at exit.
/// Use it as a function's static.
template <class T>
class Immortal {
public:
    T& operator*() const { return *m_value; }
    T* operator->() const { return m_value; }

private:
    T* m_value = new T();
};

} // namespace engine
