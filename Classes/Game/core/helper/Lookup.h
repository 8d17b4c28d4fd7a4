#pragma once

#include "Game/core/Types.h"

#include <functional>

/// The first record whose `key` gives `wanted`, or null: `findBy(m_mails, &QOR_MailData::getUID, uid)`.
template <class T, class Key, class Value>
T* findBy(const RefList<T>& records, Key key, const Value& wanted)
{
    for (const RefPtr<T>& record : records) {
        if (std::invoke(key, *record) == wanted)
            return record.get();
    }
    return nullptr;
}
