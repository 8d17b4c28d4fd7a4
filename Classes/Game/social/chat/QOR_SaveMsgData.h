#pragma once

#include "Game/core/config/QOR_ClientData.h"

namespace tinyxml2 {
class XMLPrinter;
}

/// A record that is kept in a conversation file: it reads itself from an element and writes itself as one.
class QOR_SaveMsgData : public QOR_ClientData {
public:
    /// Writes one element, with the record in its attributes.
    virtual void saveEmail(tinyxml2::XMLPrinter& printer) const = 0;
};
