#pragma once

// Music and sound types share one range of numbers: the rows of config/description/BGM.xml.

namespace music {
inline constexpr int Home = 0;
inline constexpr int Battle = 1;
inline constexpr int Victory = 2;
inline constexpr int Defeat = 3;
inline constexpr int Login = 7;
inline constexpr int BossBattle = 8;
inline constexpr int ArenaBattle = 19;
} // namespace music

namespace sound {
inline constexpr int Click = 4;
inline constexpr int Summon = 5;
inline constexpr int SummonMany = 6;
inline constexpr int PartnerLevelUp = 9;
inline constexpr int Evolve = 10;
inline constexpr int Strengthen = 11;
inline constexpr int Enhance = 12;
inline constexpr int Compose = 13;
inline constexpr int Reward = 17;
inline constexpr int LevelUp = 20;
} // namespace sound
