#pragma once

#include "Game/items/data/QOR_SuitAttribute.h"

/// One step of a suit: the bonuses for wearing so many of its pieces.
class QOR_SuitActivateData : public QOR_ClientData {
public:
    /// False for a step without a bonus.
    bool readXmlNode(const QOR_XmlNode& node) override;

    u16 getNeedAmount() const { return m_needAmount; }
    /// The bonuses in one line.
    std::string getAllSuitAttributeString() const;

private:
    u16 m_needAmount = 0;
    RefList<QOR_SuitAttribute> m_attributes;
};
