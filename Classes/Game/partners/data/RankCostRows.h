#pragma once

#include "Game/core/config/QOR_ClientData.h"

/// What one rank costs a card of one star.
class QOR_RankCoinData : public QOR_ClientData {
public:
    bool readXmlNode(const QOR_XmlNode& node) override;

    u8 getStar() const { return m_star; }
    u16 getRank() const { return m_rank; }
    i64 getCoin() const { return m_coin; }
    u32 getStarcost() const { return m_starcost; }
    /// The total evolve value at which the rank is reached.
    u32 getGer_starsum() const { return m_gerStarsum; }

private:
    u8 m_star = 0;
    u16 m_rank = 0;
    i64 m_coin = 0;
    u32 m_starcost = 0;
    u32 m_gerStarsum = 0;
};

/// What a card of one star is worth as evolve material.
class QOR_RankStarData : public QOR_ClientData {
public:
    bool readXmlNode(const QOR_XmlNode& node) override;

    u8 getStar() const { return m_star; }
    u32 getEvolveValue() const { return m_evolveValue; }

private:
    u8 m_star = 0;
    u32 m_evolveValue = 0;
};

/// Coins per point of a material's own worth (A) and of the evolve value that has gone into it (B).
class QOR_RankCoinCost : public QOR_ClientData {
public:
    bool readXmlNode(const QOR_XmlNode& node) override;

    i16 getFactorA() const { return m_factorA; }
    i16 getFactorB() const { return m_factorB; }

private:
    i16 m_factorA = 0;
    i16 m_factorB = 0;
};

/// One item that an awakening takes.
class QOR_RankUpCostData : public QOR_ClientData {
public:
    bool readXmlNode(const QOR_XmlNode& node) override;

    u16 getItemTypeID() const { return m_itemTypeId; }
    u32 getNum() const { return m_num; }

private:
    u16 m_itemTypeId = 0;
    u32 m_num = 0;
};

/// The partner level and the items that an awakening needs.
class QOR_RankUpCostCfg : public QOR_ClientData {
public:
    bool readXmlNode(const QOR_XmlNode& node) override;

    u16 getID() const { return m_id; }
    u16 getLevelLimit() const { return m_levelLimit; }
    const RefList<QOR_RankUpCostData>& getItems() const { return m_items; }

private:
    u16 m_id = 0;
    u16 m_levelLimit = 0;
    RefList<QOR_RankUpCostData> m_items;
};
