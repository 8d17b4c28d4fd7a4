#pragma once

#include "Game/core/config/QOR_ClientData.h"
#include "Game/core/function/FunctionType.h"

/// A feature's row of the function table: the level that opens it, its name and its pictures.
class QOR_FunctionItem : public QOR_ClientData {
public:
    bool readXmlNode(const QOR_XmlNode& node) override;

    FunctionType getFunctionType() const { return m_functionType; }
    u16 getNeedLevel() const { return m_needLevel; }
    const std::string& getFunctionName() const { return m_functionName; }
    const std::string& getDes() const { return m_description; }
    /// The layout of the popup that announces the feature; empty for none.
    const std::string& getActivateCcbi() const { return m_activateCcbi; }

    // The icon and the name plate, open and locked.
    const std::string& getEnableFile() const { return m_enableFile; }
    const std::string& getDisableFile() const { return m_disableFile; }
    const std::string& getNameEnable() const { return m_nameEnable; }
    const std::string& getNameDisable() const { return m_nameDisable; }
    /// The large picture on the world map.
    const std::string& getWorldCard() const { return m_worldCard; }

    /// Whether the player's role has the level.
    bool isLevelReached() const;

private:
    FunctionType m_functionType = FunctionType::None;
    u16 m_needLevel = 0;
    std::string m_functionName;
    std::string m_description;
    std::string m_activateCcbi;
    std::string m_enableFile;
    std::string m_disableFile;
    std::string m_nameEnable;
    std::string m_nameDisable;
    std::string m_worldCard;
};
