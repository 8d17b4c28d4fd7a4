#pragma once

#include "Game/battle/story/QOR_Plot.h"

/// A dialogue, with the stage and the moment that it belongs to.
class QOR_SynopsisItem : public QOR_ClientData {
public:
    bool readXmlNode(const QOR_XmlNode& node) override
    {
        node.read("dungeonID", m_dungeonId);
        node.read("condition", m_condition);
        m_plots = node.readNodesByName<QOR_Plot>("plot");
        return true;
    }

    int getDungeonID() const { return m_dungeonId; }
    int getCondition() const { return m_condition; }
    const RefList<QOR_Plot>& getPlots() const { return m_plots; }

private:
    int m_dungeonId = 0;
    int m_condition = 0;
    RefList<QOR_Plot> m_plots;
};
