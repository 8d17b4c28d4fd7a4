#pragma once

#include "Game/arena/titles/QOR_TitleData.h"
#include "Game/core/config/QOR_NativeData.h"

class QOR_TitleReward;

/// The table of arena titles and their rewards.
class QOR_TitleManager : public QOR_NativeData {
public:
    bool load() override;
    void destroy() override;

    /// Null for an unknown id.
    QOR_TitleData* getTitleDataByID(u8 id) const;

private:
    RefList<QOR_TitleData> m_titles;
    RefList<QOR_TitleReward> m_rewards;
};
