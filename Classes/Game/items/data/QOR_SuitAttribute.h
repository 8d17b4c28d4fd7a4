#pragma once

#include "Game/core/config/QOR_ClientData.h"

/// One bonus of a suit.
class QOR_SuitAttribute : public QOR_ClientData {
public:
    bool readXmlNode(const QOR_XmlNode& node) override;

    i32 getType() const { return m_type; }
    i32 getValue() const { return m_value; }
    /// "Attack +120"; empty for an unknown type.
    std::string getAttrDescribe() const;

private:
    i32 m_type = 0;
    i32 m_value = 0;
};
