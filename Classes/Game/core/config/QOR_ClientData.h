#pragma once

#include "Game/core/config/QOR_XmlNode.h"

/// Base of a row that is read from a configuration file.
class QOR_ClientData : public engine::Ref {
public:
    /// False for a row that is not to be kept.
    virtual bool readXmlNode(const QOR_XmlNode& node) = 0;
};
