#pragma once

#include "Engine/base/Immortal.h"

#include <memory>

/// The one instance of a table or store, made on first use. One that is still there at exit is not destroyed.
template <class T>
class QOR_Singleton {
public:
    QOR_Singleton() = delete;

    static T* getInstance()
    {
        if (!slot())
            slot() = std::make_unique<T>();
        return slot().get();
    }

    /// Null before the first use, and from the moment `destroyInstance` begins.
    static T* getInstanceIfAlive() { return slot().get(); }

    static void destroyInstance() { slot().reset(); }

private:
    static std::unique_ptr<T>& slot()
    {
        static engine::Immortal<std::unique_ptr<T>> instance;
        return *instance;
    }
};

template <class T>
T& instance()
{
    return *QOR_Singleton<T>::getInstance();
}

template <class T>
T* instanceIfAlive()
{
    return QOR_Singleton<T>::getInstanceIfAlive();
}
