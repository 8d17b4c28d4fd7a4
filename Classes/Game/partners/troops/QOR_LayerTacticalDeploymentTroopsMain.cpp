/*
 * Shows the troop list and carries taps on its rows to the controller. Each of the four replies
 * leads to refresh, which takes the controller's records in reverse order and reloads the table,
 * whose rows createNode builds. Activation is sent at once, while an upgrade or a speed-up first
 * opens a window that asks for confirmation. The rows share their records with the controller and
 * do not copy them.
 */
#include "Game/partners/troops/QOR_LayerTacticalDeploymentTroopsMain.h"

#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/Fitting.h"
#include "Game/partners/troops/QOR_FunctionTacticalDeploymentTroops.h"
#include "Game/partners/troops/QOR_LayerTacticalDeploymentTroopsUnit.h"
#include "Game/partners/troops/QOR_LayerTacticalDeploymentTroopsUpgradeNode.h"
#include "Game/partners/troops/TroopIds.h"
#include "Game/shell/tutorial/QOR_TutorialManager.h"

namespace {

using Troops = QOR_FunctionTacticalDeploymentTroops;
using Unit = QOR_LayerTacticalDeploymentTroopsUnit;
using UpgradeNode = QOR_LayerTacticalDeploymentTroopsUpgradeNode;

} // namespace

QOR_LayerTacticalDeploymentTroopsMain::QOR_LayerTacticalDeploymentTroopsMain()
    : FeatureWindow("res/item_layer_zhenfa.ccbi")
{
    QOR_BIND(m_pScrollNode);
    bindTap("onCloseClicked", [] { enterFunction(FunctionType::Home); });
    onReply(troops::msg::ListReply, &QOR_LayerTacticalDeploymentTroopsMain::onTroopsChanged);
    onReply(troops::msg::ActivateReply, &QOR_LayerTacticalDeploymentTroopsMain::onTroopsChanged);
    onReply(troops::msg::UpgradeReply, &QOR_LayerTacticalDeploymentTroopsMain::onTroopsChanged);
    onReply(troops::msg::SpeedUpReply, &QOR_LayerTacticalDeploymentTroopsMain::onTroopsChanged);
    setTouchMode(engine::TouchMode::Swallow);
}

void QOR_LayerTacticalDeploymentTroopsMain::onFinishedInitialize()
{
    m_source.setUnitSize(Unit::getUnitSize());
    m_source.setCreateUnit([this](const RefPtr<TroopInfo>& record, int index) { return createNode(record, index); });
    NSGameHelper::adjustScrollNode(m_pScrollNode);
    m_table = addTableView(*m_pScrollNode, m_source);
    // The controller may already hold the list, so it is drawn without waiting for a reply. This
    // needs m_table and therefore comes last.
    refresh();
}

void QOR_LayerTacticalDeploymentTroopsMain::onTroopsChanged()
{
    removeLoading();
    refresh();
}

void QOR_LayerTacticalDeploymentTroopsMain::refresh()
{
    const Troops& troops = controller();
    m_shown.assign(troops.getTroops().rbegin(), troops.getTroops().rend());
    // Only zero or nonzero matters here; the kind itself is not compared.
    if (m_lastActedKind != 0)
        m_table->reloadInPlace();
    else
        m_table->reload();
}

RefPtr<Node> QOR_LayerTacticalDeploymentTroopsMain::createNode(const RefPtr<TroopInfo>& record, int index)
{
    const auto unit = Unit::create(record, index == instance<QOR_TutorialManager>().getCellIndex());
    // The table still gets a node for the cell, though an empty one, when the row cannot be made.
    if (!unit)
        return make<Node>();
    const Size size = m_source.getUnitSize();
    // The row is centred on its origin, so it goes to the middle of the cell: a cell of 600 by 200
    // puts it at 300, 100.
    unit->setPosition({size.width / 2, size.height / 2});
    unit->setActivationClicked([this](u32 tdtId) { onActivation(tdtId); });
    unit->setUpgradeClicked([this](const RefPtr<TroopInfo>& chosen) { onUpgrade(chosen); });
    unit->setSpeedUpClicked([this](const RefPtr<TroopInfo>& chosen) { onSpeedUp(chosen); });
    return unit;
}

void QOR_LayerTacticalDeploymentTroopsMain::onActivation(u32 tdtId)
{
    // Set before the request, so that the refresh on its reply finds it. An id of at least
    // kIdsPerKind gives a nonzero kind, and the list then keeps its place.
    m_lastActedKind = tdtId / troops::kIdsPerKind;
    Troops::sendActivation(tdtId);
}

void QOR_LayerTacticalDeploymentTroopsMain::onUpgrade(const RefPtr<TroopInfo>& record)
{
    // onUpgradeOk runs only if the player confirms and the window's check of the coins passes.
    pushWindow(make<UpgradeNode>(record, UpgradeNode::Purpose::Upgrade, [this](u32 tdtId) { onUpgradeOk(tdtId); }));
}

void QOR_LayerTacticalDeploymentTroopsMain::onUpgradeOk(u32 tdtId)
{
    m_lastActedKind = tdtId / troops::kIdsPerKind;
    Troops::sendUpgrade(tdtId);
}

void QOR_LayerTacticalDeploymentTroopsMain::onSpeedUp(const RefPtr<TroopInfo>& record)
{
    pushWindow(make<UpgradeNode>(record, UpgradeNode::Purpose::SpeedUp, &Troops::sendSpeedUp));
}
