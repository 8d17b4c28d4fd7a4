#pragma once

#include "Game/core/Ui.h"
#include "Game/core/config/QOR_ClientData.h"

/// What the rows of the trainer road's table share.
class RoadPlace : public QOR_ClientData {
public:
    bool readXmlNode(const QOR_XmlNode& node) override;

    int getId() const { return m_id; }
    Vec2 getLocation() const { return m_location; }

private:
    int m_id = 0;
    Vec2 m_location;
};
