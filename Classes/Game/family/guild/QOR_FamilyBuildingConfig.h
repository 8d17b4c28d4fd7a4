/*
 * Reads a building's id, picture and level costs from the configuration and answers what a level
 * costs.
 */
#pragma once

#include "Game/core/config/QOR_ClientData.h"

#include <map>

/// A building of the guild home and what each of its levels costs.
class QOR_FamilyBuildingConfig : public QOR_ClientData {
public:
    bool readXmlNode(const QOR_XmlNode& node) override
    {
        node.read("id", m_id);
        node.read("pic", m_pic);
        // A level listed twice keeps the later cost.
        for (const QOR_XmlNode& level : node.select("level"))
            m_costs[level.get<int>("lv")] = level.get<int>("cost");
        return true;
    }

    const std::string& getBuildIcon() const { return m_pic; }
    int getID() const { return m_id; }
    /// 0 past the last level.
    int getCostByLv(int level) const
    {
        // The cast turns a negative level into a huge number, so one test covers both ends: with 5
        // rows, -1 and 6 both give 0. It compares with the number of rows, which relies on levels
        // numbered without gaps.
        if (unsigned(level) > m_costs.size())
            return 0;
        const auto found = m_costs.find(level);
        return found == m_costs.end() ? 0 : found->second;
    }
    int getLevelCount() const { return int(m_costs.size()); }

private:
    int m_id = 0;
    std::string m_pic;
    std::map<int, int> m_costs;
};
