#include "Game/commerce/task/QOR_FunctionTask.h"
#include "Game/commerce/task/QOR_TaskLayerMain.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gtest/gtest.h>

namespace {

TEST(Tasks, Smoke)
{
    Pilot player(Start::Veteran);
    player.open(FunctionType::Task);
    player.window<QOR_TaskLayerMain>();
    player.shot("tasks_daily");
    player.tap("onWeekTaskClicked");
    player.shot("tasks_week");
    player.tap("onCloseClicked");
    player.open(FunctionType::Achievement);
    player.shot("feats");
    player.tap("onComplateClicked");
    player.shot("feats_finished");
}

} // namespace
