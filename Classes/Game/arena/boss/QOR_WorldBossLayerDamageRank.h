#pragma once

#include "Game/arena/boss/QOR_PlayerBattleInfo.h"
#include "Game/core/window/QOR_ResWindow.h"

#include <array>

/// The first eleven of a damage list of the world boss, with each one's share of the boss.
class QOR_WorldBossLayerDamageRank : public QOR_ResWindow {
public:
    static constexpr std::size_t kRows = 11;

    QOR_WorldBossLayerDamageRank();

    void setTitle(const std::string& text);
    /// With `previous`, the first row is the best of the last boss and the others follow from rank 1.
    void setData(const RefList<QOR_PlayerBattleInfo>& list, bool previous, u64 bossMaxHp);

private:
    void onFinishedInitialize() override;
    static void safeReset(const QOR_PlayerBattleInfo* entry, Label& name, Label& damage, u64 bossMaxHp,
                          const std::string& rankText);

    RefPtr<Node> m_pNodeMenu;
    RefPtr<Label> m_pLabelTitle;
    std::array<RefPtr<Label>, kRows> m_names;
    std::array<RefPtr<Label>, kRows> m_damages;
};
