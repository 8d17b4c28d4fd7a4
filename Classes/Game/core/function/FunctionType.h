#pragma once

/// Names a feature everywhere: in the registry, the tables, the entrances and the tutorial.
enum class FunctionType : int {
    None = -1,
    Home = 101,
    Formation = 102,
    /// The campaign.
    Absolved = 103,
    /// The bag.
    StoreHouse = 104,
    Friend = 105,
    Compose = 201,
    Shop = 202,
    /// Summons.
    Toy = 203,
    World = 205,
    StoreHouseEquip = 206,
    Sign = 301,
    Activity = 302,
    VipGift = 303,
    RechargeShop = 304,
    ChangeCoin = 305,
    Gift = 306,
    LevelRush = 307,
    ActivityLogin = 308,
    RechargeRanking = 309,
    ActivityFortuneCat = 310,
    ActivityEgg = 311,
    ActivityFund = 312,
    UnlockPreview = 313,
    Partner = 401,
    Task = 402,
    Mail = 403,
    HandBook = 404,
    Dinner = 405,
    TacticalDeploymentTroops = 406,
    Family = 407,
    Ranking = 408,
    /// The month card.
    AprCard = 409,
    CheckCase = 501,
    WorldBoss = 502,
    /// The arena.
    Pvp = 503,
    /// The tournament.
    PerfectRace = 504,
    BattleCoin = 505,
    TrainerRoad = 506,
    /// The expedition.
    Crusade = 507,
    ItemShop = 1202,
    BadgeShop = 1207,
    TreasureShop = 1209,
    Chat = 1901,
    BattleDaily = 2200,
    Achievement = 2206,
};
