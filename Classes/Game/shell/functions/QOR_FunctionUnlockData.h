#pragma once

#include "Game/core/config/QOR_ClientData.h"
#include "Game/core/function/FunctionType.h"

/// The level that opens a named ability, and what the player is told before that.
class QOR_FunctionUnlockData : public QOR_ClientData {
public:
    bool readXmlNode(const QOR_XmlNode& node) override
    {
        node.read("name", m_name);
        node.read("tips", m_tips);
        node.read("level", m_level);
        node.read("functionId", m_functionId);
        return true;
    }

    const std::string& getName() const { return m_name; }
    const std::string& getTips() const { return m_tips; }
    int getLevel() const { return m_level; }
    FunctionType getFunctionID() const { return m_functionId; }

private:
    std::string m_name;
    std::string m_tips;
    int m_level = 0;
    FunctionType m_functionId = FunctionType::None;
};
