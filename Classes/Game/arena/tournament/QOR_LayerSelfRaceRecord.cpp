/*
 * Lists the player's own matches with a title row above each and plays one on request.
 * onFinishedInitialize prepares the table and sends the request; the reply reaches onSelfRecords,
 * which hands the records to setData.
 */
#include "Game/arena/tournament/QOR_LayerSelfRaceRecord.h"

#include "Game/core/helper/Fitting.h"

using namespace tournament;

QOR_LayerSelfRaceRecord::QOR_LayerSelfRaceRecord()
    : FeatureWindow("res/monsterrace_layer_personalreport.ccbi", Modal::AboveMenu)
{
    QOR_BIND(m_pNodeContainer);
    bindMember("scale9sprite", m_scale9sprite);
    bindClose("onCloseClick");
    onReply(msg::SelfRecordReply, &QOR_LayerSelfRaceRecord::onSelfRecords);
    onReply(msg::ReplayReply, &QOR_LayerSelfRaceRecord::onReplay);
}

void QOR_LayerSelfRaceRecord::onFinishedInitialize()
{
    // The source is set up before the table is made from it, and the request goes last, when the
    // table is ready for setData.
    m_source.setRows(m_items);
    m_source.setReverse(true);
    m_source.setUnitSize(QOR_NodeGroupRecordLive::getNodeSize());
    m_source.setCreateUnit([this](const RaceItem& item, int) {
        return createRaceItemCell(
            item, [this](u64 uid, const std::string& atk, const std::string& def) { onRecrodRequest(uid, atk, def); });
    });
    NSGameHelper::adjustScrollNode(m_pNodeContainer);
    m_table = addTableView(*m_pNodeContainer, m_source);
    showLoading();
    QOR_PerfectRaceInterface::send_race_self_record();
}

// Each record gives two rows, so 3 records make 6. Needs m_table, hence no call before
// onFinishedInitialize.
void QOR_LayerSelfRaceRecord::setData(const RefList<QOR_RaceRecord>& records)
{
    m_items.clear();
    for (const auto& record : records) {
        m_items.emplace_back(roundTitle(record->getStep()));
        m_items.emplace_back(record);
    }
    m_table->reload();
}

// Takes no buffer: the interface parses the same reply in recv_race_self_record, which has to run
// first.
void QOR_LayerSelfRaceRecord::onSelfRecords()
{
    removeLoading();
    setData(controller().getSelfRecords());
}

void QOR_LayerSelfRaceRecord::onReplay(QOR_MsgBuffer& buffer)
{
    removeLoading();
    recv_race_replay(buffer);
}
