#pragma once

#include "Game/core/net/QOR_ServerData.h"

class QOR_XmlNode;

/// One troop at one level: a row of the table, or the server's state of a troop together with its row.
class QOR_LayerTacticalDeploymentTroopsInfo : public QOR_ServerData {
public:
    QOR_LayerTacticalDeploymentTroopsInfo();

    void readMsgBuffer(QOR_MsgBuffer& buffer) override;
    bool readXmlNode(const QOR_XmlNode& node);
    /// Takes the id and all that the table says of `row`, and keeps its own state.
    void setMsgBuffer(const QOR_LayerTacticalDeploymentTroopsInfo& row) { m_row = row.m_row; }

    /// The troop's next level has the next id.
    u32 getTdtID() const { return m_row.tdtId; }
    const std::string& getName() const { return m_row.name; }
    u16 getCurrnetLevel() const { return m_row.level; }
    u16 getUpgradeResourcesType() const { return m_row.upgradeResourcesType; }
    u32 getUpgradeResources() const { return m_row.upgradeResources; }
    u16 getLimitConditionType() const { return m_row.limitConditionType; }
    u32 getLimitConditionValue() const { return m_row.limitConditionValue; }
    const std::string& getIcon() const { return m_row.icon; }
    const std::string& getBonusDescription() const { return m_row.bonusDescription; }
    const std::string& getLimitDescription() const { return m_row.limitDescription; }

    /// Whether the role's level allowed troops when the record was made.
    bool getOpen() const { return m_open; }
    bool getActive() const { return m_active; }
    void setActive(bool active) { m_active = active; }
    /// The server time at which the running upgrade ends; 0 for none.
    u32 getUpgradeTime() const { return m_upgradeTime; }
    void setUpgradeTime(u32 time) { m_upgradeTime = time; }
    /// Of the running upgrade; 0 for none and for one that is over.
    int getSecondsLeft() const;

private:
    struct Row {
        u32 tdtId = 0;
        std::string name;
        u16 level = 0;
        u16 upgradeResourcesType = 0;
        u32 upgradeResources = 0;
        u16 limitConditionType = 0;
        u32 limitConditionValue = 0;
        std::string icon;
        std::string bonusDescription;
        std::string limitDescription;
    };

    Row m_row;
    bool m_open;
    bool m_active = false;
    u32 m_upgradeTime = 0;
};

using TroopInfo = QOR_LayerTacticalDeploymentTroopsInfo;
