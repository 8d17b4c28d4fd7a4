#pragma once

#include <dlfcn.h>

namespace engine {

/// A shared library opened when it is first needed rather than linked, so that it and the libraries it brings cost
/// the start nothing. Its calls are bound when first made, as the linked libraries' are. It stays open for the rest of
/// the process.
class LateLibrary {
public:
    explicit LateLibrary(const char* file)
        : m_handle(dlopen(file, RTLD_LAZY | RTLD_LOCAL)), m_hasAll(m_handle != nullptr)
    {}

    /// Sets `call` to the library's function `name`, or to null when it has none.
    template <class Call>
    void find(Call& call, const char* name)
    {
        call = m_handle ? reinterpret_cast<Call>(dlsym(m_handle, name)) : nullptr;
        m_hasAll = m_hasAll && call;
    }

    /// Whether it opened and had every function asked of it.
    bool hasAll() const { return m_hasAll; }

private:
    void* m_handle;
    bool m_hasAll;
};

} // namespace engine
