/*
 * Reads one price row, in which the rank goes by the name `quality`.
 */
#pragma once

#include "Game/core/config/QOR_ClientData.h"

/// The price of enhancing equipment of one star and rank.
class QOR_ItemRankCostCoinData : public QOR_ClientData {
public:
    bool readXmlNode(const QOR_XmlNode& node) override
    {
        node.read("star", m_star);
        node.read("quality", m_rank);
        // Read as 32 bits and widened afterwards, so a price in the file has to fit an `i32`.
        m_coin = node.get<i32>("coin");
        return true;
    }

    u8 getStar() const { return m_star; }
    u16 getRank() const { return m_rank; }
    i64 getCoin() const { return m_coin; }

private:
    u8 m_star = 0;
    u16 m_rank = 0;
    i64 m_coin = 0;
};
