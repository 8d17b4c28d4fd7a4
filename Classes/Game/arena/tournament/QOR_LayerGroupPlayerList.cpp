/*
 * Lists the fighters of one group and leads on to that group's records. setGroup() writes the
 * title and calls requestPlayerList(), which takes the players from the controller if it has them
 * and otherwise asks the server. The reply carries no list to this window: recv_race_fight_list()
 * queries the controller again for m_group and redraws.
 */
#include "Game/arena/tournament/QOR_LayerGroupPlayerList.h"

#include "Game/arena/tournament/QOR_NodePerfectRacePlayer.h"
#include "Game/core/helper/Fitting.h"
#include "Game/core/text/Texts.h"
#include "Game/partners/compare/QOR_TeamLayerCompare.h"
#include "Game/partners/formation/QOR_FunctionFormation.h"

using namespace tournament;

QOR_LayerGroupPlayerList::QOR_LayerGroupPlayerList()
    : FeatureWindow("res/monsterrace_layer_teamreport.ccbi", Modal::AboveMenu)
{
    bindMember("node_container", m_nodeContainer);
    bindMember("ttf_grouptitle", m_ttfGroupTitle);
    QOR_BIND(m_pBtnViewRecord);
    QOR_TAP(onViewRaceRecord, onCloseClick);
    onReply(formation::msg::ViewOtherReply, &QOR_LayerGroupPlayerList::recv_team_view);
}

void QOR_LayerGroupPlayerList::onFinishedInitialize()
{
    m_source.setRows(m_players);
    m_source.setUnitSize(QOR_NodePerfectRacePlayer::getNodeSize());
    m_source.setCreateUnit([](const RefPtr<QOR_RaceFighter>& player, int) -> RefPtr<Node> {
        return QOR_NodePerfectRacePlayer::create(player);
    });
    NSGameHelper::adjustScrollNode(m_nodeContainer);
    m_table = addTableView(*m_nodeContainer, m_source, TableView::FillOrder::TopDown);
}

void QOR_LayerGroupPlayerList::setGroup(int group)
{
    // The title is written at once, so its label must already be bound when this is called.
    m_ttfGroupTitle->setText(cutToBytes(fillMsg(text::GroupPlayers, group), 23));
    requestPlayerList(group);
}

void QOR_LayerGroupPlayerList::requestPlayerList(int group)
{
    // Set before the query because the reply handler and the record button both read the group
    // from here.
    m_group = group;
    if (controller().queryFightPlayerListByGroupId(group, m_players))
        return onResetWnd();
    showLoading();
    // Registered just for this request and removed in recv_race_fight_list(), so a list that
    // arrives at another time is not handled here.
    onReply(msg::FightListReply, &QOR_LayerGroupPlayerList::recv_race_fight_list);
    QOR_PerfectRaceInterface::send_race_fight_list(u8(group));
}

void QOR_LayerGroupPlayerList::onResetWnd()
{
    // A group may be set before the table is built; there is nothing to reload then.
    if (m_table)
        m_table->reload();
}

void QOR_LayerGroupPlayerList::recv_race_fight_list()
{
    msgUnRegister(msg::FightListReply);
    removeLoading();
    // If the controller still has no list for the group, the table is left as it was.
    if (controller().queryFightPlayerListByGroupId(m_group, m_players))
        onResetWnd();
}

void QOR_LayerGroupPlayerList::recv_team_view(QOR_MsgBuffer& buffer)
{
    removeLoading();
    QOR_TeamLayerCompare::recv_team_view(buffer, 0, this);
}

void QOR_LayerGroupPlayerList::onViewRaceRecord()
{
    controller().goGroupRecordLayer(m_group);
}

void QOR_LayerGroupPlayerList::onCloseClick()
{
    controller().onEntryClicked(this);
}
