/*
 * Places the table's stages and boxes on the layout's numbered anchors and derives each one's
 * state from the controller's current stage and its status. SetProcess() creates the nodes once,
 * and onResetWnd() then only updates them, finding them again by their tag.
 */
#include "Game/battle/road/QOR_TrainerRoadLayerMap.h"

#include "Game/battle/road/QOR_FunctionTrainerRoad.h"
#include "Game/battle/road/QOR_TrainerRoadConfigure.h"
#include "Game/battle/road/QOR_TrainerRoadNodeBox.h"
#include "Game/battle/road/QOR_TrainerRoadNodePass.h"
#include "Game/core/config/QOR_Singleton.h"

namespace {

constexpr int kPlaceTag = 22;

template <class Place, class Row>
void addPlaces(std::span<const RefPtr<Node>> anchors, const RefList<Row>& rows, const QOR_TrainerRoadProcess& process)
{
    for (std::size_t index = 0; index < std::min(anchors.size(), rows.size()); ++index)
        anchors[index]->addChild(make<Place>(rows[index], process), 0, kPlaceTag);
}

// The controller stores one status, for the current stage; the others follow from their ids. With
// stage 105 current, 104 counts as passed and 106 as not passed.
ERoadDungeonStatus statusOf(int stageId, const QOR_FunctionTrainerRoad& progress)
{
    if (stageId == progress.getCurID())
        return progress.getStatus();
    return stageId < progress.getCurID() ? ERoadDungeonStatus::Passed : ERoadDungeonStatus::NotPassed;
}

// A box can be opened only behind the current stage, once that is passed but not yet rewarded.
// Boxes further down count as opened already.
ERoadBoxStatus boxBehind(ERoadDungeonStatus stage, bool current)
{
    if (stage == ERoadDungeonStatus::NotPassed)
        return ERoadBoxStatus::Locked;
    return current && stage != ERoadDungeonStatus::Rewarded ? ERoadBoxStatus::Openable : ERoadBoxStatus::Opened;
}

} // namespace

QOR_TrainerRoadLayerMap::QOR_TrainerRoadLayerMap(QOR_FunctionTrainerRoad* controller)
    : QOR_ResWindow("res/road_layer_map.ccbi"), m_controller(controller)
{
    bindSize();
    bindMembers("D{}", m_stageAnchors, 0);
    bindMembers("B{}", m_boxAnchors, 0);
}

void QOR_TrainerRoadLayerMap::SetProcess(QOR_TrainerRoadProcess process)
{
    // Stored first, because the nodes keep a reference to this member and not to the argument.
    m_process = std::move(process);
    const auto& table = instance<QOR_TrainerRoadConfigure>();
    addPlaces<QOR_TrainerRoadNodePass>(m_stageAnchors, table.getDungeons(), m_process);
    addPlaces<QOR_TrainerRoadNodeBox>(m_boxAnchors, table.getBox(), m_process);
}

void QOR_TrainerRoadLayerMap::onResetWnd()
{
    const QOR_FunctionTrainerRoad* progress = m_controller.get();
    if (!progress)
        return;
    for (std::size_t index = 0; index < m_stageAnchors.size(); ++index) {
        const int stageId = road::kFirstStageId + int(index);
        const bool current = stageId == progress->getCurID();
        const ERoadDungeonStatus status = statusOf(stageId, *progress);
        // An anchor beyond the table's last row has no such child, so the cast guards against
        // null.
        if (auto* stage = engine::as<QOR_TrainerRoadNodePass>(m_stageAnchors[index]->childByTag(kPlaceTag))) {
            stage->setStatus(status, current);
            // The node keeps the stage's place on the map; the anchor's own position is relative
            // to it.
            if (current)
                m_activated = m_stageAnchors[index]->parent();
        }
        if (auto* box = engine::as<QOR_TrainerRoadNodeBox>(m_boxAnchors[index]->childByTag(kPlaceTag)))
            box->setStatus(boxBehind(status, current));
    }
}
