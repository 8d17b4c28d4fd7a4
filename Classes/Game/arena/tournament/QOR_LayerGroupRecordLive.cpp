/*
 * Follows the group stage live: entering the window tells the server, and each fight it then
 * reports is appended to the list and redrawn. If nothing is being fought when the transition
 * ends, the window hands over to the history of m_groupId. Subclasses can swap the rows through
 * tableSource() and the handling of a fight through recv_race_new_fight(), while the layout, the
 * replay callback and the closing stay here.
 */
#include "Game/arena/tournament/QOR_LayerGroupRecordLive.h"

#include "Game/core/helper/Fitting.h"
#include "Game/core/text/Texts.h"

using namespace tournament;

QOR_LayerGroupRecordLive::QOR_LayerGroupRecordLive() : FeatureWindow("res/gui_kingrace_going.ccbi", Modal::AboveMenu)
{
    bindMember("node_container", m_nodeContainer);
    bindMember("label_group", m_labelGroup);
    QOR_BIND(m_pResultLabel);
    QOR_TAP(onCloseClick);
    onReply(msg::NewFight, &QOR_LayerGroupRecordLive::recv_race_new_fight);
    onReply(msg::ReplayReply, &QOR_RaceRecordDelegate::recv_race_replay);
}

void QOR_LayerGroupRecordLive::onFinishedInitialize()
{
    m_source.setRows(m_items);
    m_source.setReverse(true);
    m_source.setUnitSize(QOR_NodeGroupRecordLive::getNodeSize());
    m_source.setCreateUnit([this](const RaceItem& item, int) { return createRaceItemCell(item, replayer()); });
    const float height = m_nodeContainer->size().height;
    NSGameHelper::adjustScrollNode(m_nodeContainer);
    m_pResultLabel->setText("");
    m_pResultLabel->setPosition(m_pResultLabel->position() - Vec2{0, m_nodeContainer->size().height - height});
    // Goes through the virtual tableSource(), so a subclass's rows are shown rather than m_source.
    m_table = addTableView(*m_nodeContainer, tableSource());
    m_labelGroup->setText(QOR_PerfectRaceInterface::getStatusString(controller().getStep()));
}

QOR_NodeGroupRecordLive::Replay QOR_LayerGroupRecordLive::replayer()
{
    return [this](u64 uid, const std::string& atk, const std::string& def) { onRecrodRequest(uid, atk, def); };
}

void QOR_LayerGroupRecordLive::onEnter()
{
    FeatureWindow::onEnter();
    QOR_PerfectRaceInterface::send_race_enter();
}

void QOR_LayerGroupRecordLive::onTransitionFinished()
{
    FeatureWindow::onTransitionFinished();
    // A zero delay leaves from a timer, so the window is not replaced while its own transition
    // callback is still running.
    if (!controller().getIsLiving())
        startTimer(&QOR_LayerGroupRecordLive::leaveWhenOver, Timing::after(0));
}

void QOR_LayerGroupRecordLive::leaveWhenOver()
{
    controller().goGroupRecordLayer(m_groupId);
}

void QOR_LayerGroupRecordLive::onCloseClick()
{
    controller().onEntryClicked(this);
}

void QOR_LayerGroupRecordLive::onResetWnd()
{
    // Guards calls made before onFinishedInitialize() has built the table.
    if (!m_table)
        return;
    m_table->reload();
    m_table->setOffset({0, 0});
}

void QOR_LayerGroupRecordLive::recv_race_new_fight(QOR_MsgBuffer& buffer)
{
    constexpr std::size_t kKept = 10;
    const auto record = make<QOR_RaceRecord>();
    buffer.readFields(*record);
    m_groupId = record->getGroupId();
    if (m_groupId > kGroups || !record->isWellFormed())
        return;
    // The last step is shared by all windows of this kind, so one opened in the middle of a round
    // adds no title until a fight of another step comes in.
    if (record->getStep() != s_lastLiveStep) {
        s_lastLiveStep = record->getStep();
        m_items.emplace_back(roundTitle(record->getStep()));
    }
    m_items.emplace_back(record);
    // Step 1 decides the group, but a record without rounds has no result to announce yet.
    if (record->getStep() == 1 && record->getRounds() != 0) {
        const std::string winner = record->getLatestAtkWon() ? record->getLatestAtkName() : record->getLatestDefName();
        m_pResultLabel->setText(fillMsg(text::GroupWinnerLive, winner, m_groupId));
    }
    if (m_items.size() > kKept)
        m_items.erase(m_items.begin());
    onResetWnd();
}
