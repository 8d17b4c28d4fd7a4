#pragma once

#include "Engine/base/Geometry.h"
#include "Game/battle/expedition/ExpeditionIds.h"
#include "Game/core/config/QOR_ClientData.h"

#include <string>

/// A stage of the expedition as the table places and names it.
class QOR_CrusadeChapterData : public QOR_ClientData {
public:
    bool readXmlNode(const QOR_XmlNode& node) override;

    int getChapterId() const { return m_id; }
    /// The stage's battle number, from 1.
    int getIndex() const { return m_index; }
    expedition::StageType getType() const { return m_type; }
    const std::string& getName() const { return m_name; }
    int getIcon() const { return m_icon; }
    /// In percent of the page.
    engine::Vec2 getLocation() const { return m_location; }
    /// Empty for the battlefield's own picture.
    const std::string& getBattleBG() const { return m_battleBackground; }

    engine::Vec2 positionOn(engine::Size page) const;

private:
    int m_id = 0;
    int m_index = 0;
    int m_icon = 0;
    std::string m_name;
    expedition::StageType m_type = expedition::StageType::Battle;
    std::string m_battleBackground;
    engine::Vec2 m_location;
};
