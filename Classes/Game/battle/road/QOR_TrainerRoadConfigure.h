#pragma once

#include "Game/battle/road/QOR_TrainerRoadDungeon.h"
#include "Game/battle/road/QOR_TrainerRoadRewardBox.h"
#include "Game/core/config/QOR_NativeData.h"

/// The trainer road's table: the stages and the boxes of all its pages, each in file order.
class QOR_TrainerRoadConfigure : public QOR_NativeData {
public:
    bool load() override;
    void destroy() override {}

    const RefList<QOR_TrainerRoadDungeon>& getDungeons() const { return m_stages; }
    const RefList<QOR_TrainerRoadRewardBox>& getBox() const { return m_boxes; }

private:
    RefList<QOR_TrainerRoadDungeon> m_stages;
    RefList<QOR_TrainerRoadRewardBox> m_boxes;
};
