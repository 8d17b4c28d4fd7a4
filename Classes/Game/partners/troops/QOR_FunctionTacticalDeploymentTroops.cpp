/*
 * Keeps the player's troop records and the table of troop levels, and turns four kinds of server
 * reply into changes of those records. A list reply reads the table and replaces the records,
 * joining each to its row by id; the activation, upgrade and speed-up replies then edit the
 * records in place. The send methods only ask, so nothing changes here until the reply comes.
 */
#include "Game/partners/troops/QOR_FunctionTacticalDeploymentTroops.h"

#include "Game/core/config/QOR_XmlFile.h"
#include "Game/core/helper/Lookup.h"
#include "Game/partners/troops/QOR_LayerTacticalDeploymentTroopsMain.h"
#include "Game/partners/troops/QOR_TacticalDeploymentTroopsNodeEntrance.h"
#include "Game/partners/troops/TroopIds.h"

QOR_FunctionTacticalDeploymentTroops::QOR_FunctionTacticalDeploymentTroops() : QOR_Function(kType)
{
    onReply(troops::msg::ListReply, &QOR_FunctionTacticalDeploymentTroops::readTacticalDeploymentTroopsData);
    onReply(troops::msg::ActivateReply, &QOR_FunctionTacticalDeploymentTroops::readTacticalDeploymentTroopsActive);
    onReply(troops::msg::UpgradeReply, &QOR_FunctionTacticalDeploymentTroops::readTacticalDeploymentTroopsTime);
    onReply(troops::msg::SpeedUpReply, &QOR_FunctionTacticalDeploymentTroops::readTacticalDeploymentTroopsSpeedUp);
}

RefPtr<Node> QOR_FunctionTacticalDeploymentTroops::createMainWindow(const std::any&)
{
    return makeWindow<QOR_LayerTacticalDeploymentTroopsMain>();
}

RefPtr<Node> QOR_FunctionTacticalDeploymentTroops::createEntrance()
{
    return makeWindow<QOR_TacticalDeploymentTroopsNodeEntrance>();
}

void QOR_FunctionTacticalDeploymentTroops::onLoading()
{
    sendTacticalDeploymentTroopsData();
}

void QOR_FunctionTacticalDeploymentTroops::onRoleLevelUp(int level)
{
    // Only new records see that the level has opened them.
    if (level >= troops::kOpeningRoleLevel)
        sendTacticalDeploymentTroopsData();
    QOR_Function::onRoleLevelUp(level);
}

void QOR_FunctionTacticalDeploymentTroops::sendTacticalDeploymentTroopsData()
{
    sendRequest(troops::msg::List);
}

void QOR_FunctionTacticalDeploymentTroops::sendActivation(u32 tdtId)
{
    sendRequest(troops::msg::Activate, tdtId);
}

void QOR_FunctionTacticalDeploymentTroops::sendUpgrade(u32 tdtId)
{
    sendRequest(troops::msg::Upgrade, tdtId);
}

void QOR_FunctionTacticalDeploymentTroops::sendSpeedUp(u32 tdtId)
{
    sendRequest(troops::msg::SpeedUp, tdtId);
}

const TroopInfo* QOR_FunctionTacticalDeploymentTroops::findRow(u32 tdtId) const
{
    return findBy(m_rows, &TroopInfo::getTdtID, tdtId);
}

// With a running upgrade, a record of id 204 at level 4 gives row 203 at level 3. The level check
// rejects a lower id that belongs to another troop; then, or when there is no such row, the record
// itself is returned. The result may refer into m_rows, which a later list reply replaces, so it
// should not be kept.
const TroopInfo& QOR_FunctionTacticalDeploymentTroops::levelReached(const TroopInfo& troop) const
{
    if (troop.getUpgradeTime() == 0)
        return troop;
    const TroopInfo* before = findRow(troop.getTdtID() - 1);
    return before && before->getCurrnetLevel() + 1 == troop.getCurrnetLevel() ? *before : troop;
}

void QOR_FunctionTacticalDeploymentTroops::load()
{
    // A failed or empty read keeps the rows from an earlier load.
    if (auto rows = readRows<TroopInfo>("config/zhenfa.xml", "roleZhenFa|uintZhenFa"); !rows.empty())
        m_rows = std::move(rows);
}

void QOR_FunctionTacticalDeploymentTroops::readTacticalDeploymentTroopsData(QOR_MsgBuffer& reply)
{
    load();
    // Without rows the records would have no names, levels or costs, so the old list stays and the
    // reply is left unread.
    if (m_rows.empty())
        return;
    m_troops = reply.readList<TroopInfo>();
    for (const auto& record : m_troops) {
        if (const TroopInfo* row = findRow(record->getTdtID()))
            record->setMsgBuffer(*row);
        // A nonzero end time is what marks an upgrade as running, so one that has already passed
        // is cleared before anything tests it.
        if (record->getSecondsLeft() == 0)
            record->setUpgradeTime(0);
    }
}

void QOR_FunctionTacticalDeploymentTroops::readTacticalDeploymentTroopsActive(QOR_MsgBuffer& reply)
{
    const auto tdtId = reply.next<u32>();
    // Setting the flag on every record switches the former troop off in the same pass, which keeps
    // at most one id active.
    for (const auto& record : m_troops)
        record->setActive(record->getTdtID() == tdtId);
}

void QOR_FunctionTacticalDeploymentTroops::readTacticalDeploymentTroopsTime(QOR_MsgBuffer& reply)
{
    const auto tdtId = reply.next<u32>();
    const auto endTime = reply.next<u32>();
    if (tdtId == 0 || endTime == 0)
        return QOR_ResWindow::showMessage(troops::text::UpgradeRefused);

    // The reply names the id from before the upgrade. The record moves on to id + 1 at once, and
    // that new id is the one a later speed-up sends.
    TroopInfo* record = findBy(m_troops, &TroopInfo::getTdtID, tdtId);
    const TroopInfo* next = findRow(tdtId + 1);
    if (!record || !next)
        return;
    record->setMsgBuffer(*next);
    record->setUpgradeTime(endTime);
    QOR_ResWindow::showMessage(troops::text::UpgradeStarted);
}

void QOR_FunctionTacticalDeploymentTroops::readTacticalDeploymentTroopsSpeedUp(QOR_MsgBuffer& reply)
{
    const auto tdtId = reply.next<u32>();
    if (tdtId == 0)
        return QOR_ResWindow::showMessage(troops::text::SpeedUpRefused);
    // The record took the new level's row when the upgrade started, so clearing the end time is
    // all that finishes it.
    if (TroopInfo* record = findBy(m_troops, &TroopInfo::getTdtID, tdtId))
        record->setUpgradeTime(0);
    QOR_ResWindow::showMessage(troops::text::SpedUp);
}
