#pragma once

#include "Game/battle/road/RoadPlace.h"
#include "Game/core/config/QOR_XmlNode.h"

/// A stage of the trainer road.
class QOR_TrainerRoadDungeon : public RoadPlace {
public:
    bool readXmlNode(const QOR_XmlNode& node) override
    {
        node.read("hid", m_picture);
        node.read("name", m_name);
        node.read("battlebg", m_background);
        return RoadPlace::readXmlNode(node);
    }

    /// The picture of the stage's master.
    const std::string& getHid() const { return m_picture; }
    const std::string& getName() const { return m_name; }
    /// Empty for the battlefield's own picture.
    const std::string& getBattleBG() const { return m_background; }

private:
    std::string m_picture;
    std::string m_name;
    std::string m_background;
};
