/*
 * Shows the past matches of one group and fetches them page by page as the list is scrolled.
 * selectGroup() clears the state and asks for the first page; recv_race_history() appends each
 * page, with a title where a new step begins; createCell() asks for the next page when a row near
 * the end is built. m_pending, m_recordsRead and m_complete together decide whether another page
 * may be requested.
 */
#include "Game/arena/tournament/QOR_LayerGroupHistoryRecord.h"

#include "Game/core/helper/Fitting.h"
#include "Game/core/text/Texts.h"

using namespace tournament;

QOR_LayerGroupHistoryRecord::QOR_LayerGroupHistoryRecord()
    : FeatureWindow("res/monsterrace_layer_report1.ccbi", Modal::AboveMenu)
{
    bindMember("node_container", m_nodeContainer);
    bindMember("ttf_grouptitle", m_ttfGroupTitle);
    QOR_BIND(m_pResultLabel);
    bindTap("onPreRecordClicked", [] { QOR_PerfectRaceInterface::onPreRecordClicked(); });
    bindTap("onRuleClicked", [this] { pushWindow(controller().createRuleDialog()); });
    bindTap("onGroupRecordClicked", [this] { controller().onGroupRecordClicked(); });
    QOR_TAP(onGruopClicked, onCloseClick);
    onReply(msg::HistoryReply, &QOR_LayerGroupHistoryRecord::recv_race_history);
    onReply(msg::ReplayReply, &QOR_LayerGroupHistoryRecord::onReplay);
}

void QOR_LayerGroupHistoryRecord::onFinishedInitialize()
{
    m_source.setRows(m_items);
    m_source.setReverse(true);
    m_source.setUnitSize(QOR_NodeGroupRecordLive::getNodeSize());
    m_source.setCreateUnit(std::bind_front(&QOR_LayerGroupHistoryRecord::createCell, this));
    const float height = m_nodeContainer->size().height;
    NSGameHelper::adjustScrollNode(m_nodeContainer);
    m_pResultLabel->setText("");
    // Moves the label down by as much as the container grew: from 400 to 500 high means 100 lower.
    // The old height must therefore be read before adjustScrollNode().
    m_pResultLabel->setPosition(m_pResultLabel->position() - Vec2{0, m_nodeContainer->size().height - height});
    m_table = addTableView(*m_nodeContainer, m_source);
    m_pResultLabel->setOutline(kOutlineRed, 1);
    m_ttfGroupTitle->setOutline(engine::color::Black, 2);
    onResetWnd();
}

void QOR_LayerGroupHistoryRecord::selectGroup(int group)
{
    if (group < 0 || group > kGroups)
        return;
    m_group = group;
    m_reset = true;
    // Added to, not set to 1, because a page of the previous group may still be on its way. With
    // two replies due, the first lowers the count to 1 and paging stays blocked until the second
    // arrives.
    ++m_pending;
    m_recordsRead = 0;
    m_complete = false;
    m_items.clear();
    m_pResultLabel->setText("");
    QOR_PerfectRaceInterface::send_race_history(u8(group), 0, kHistoryPage);
    onResetWnd();
}

void QOR_LayerGroupHistoryRecord::onGruopClicked(Node& sender)
{
    if (sender.tag() >= 1 && sender.tag() <= kGroups)
        selectGroup(sender.tag());
}

void QOR_LayerGroupHistoryRecord::onCloseClick()
{
    controller().onEntryClicked(this);
}

void QOR_LayerGroupHistoryRecord::onResetWnd()
{
    m_ttfGroupTitle->setText(m_group >= 1 && m_group <= kGroups ? getMsg(TextId(text::GroupNames + m_group)) : "");
    if (m_table)
        m_table->reload();
}

RefPtr<Node> QOR_LayerGroupHistoryRecord::createCell(const RaceItem& item, int index)
{
    // The lowest rows are the latest; the next page follows them.
    constexpr int kRowsBeforeEnd = 19;
    const int cell = int(m_items.size()) - 1 - index;
    // The size cancels out, so the first test holds for index 0 to 18. With 60 items, index 18
    // gives cell 41, which is just 60 - 19.
    if (cell >= int(m_items.size()) - kRowsBeforeEnd && m_pending == 0 && !m_complete) {
        m_pending = 1;
        QOR_PerfectRaceInterface::send_race_history(u8(m_group), m_recordsRead, kHistoryPage);
    }
    return createRaceItemCell(
        item, [this](u64 uid, const std::string& atk, const std::string& def) { onRecrodRequest(uid, atk, def); });
}

void QOR_LayerGroupHistoryRecord::onReplay(QOR_MsgBuffer& buffer)
{
    removeLoading();
    recv_race_replay(buffer);
}

void QOR_LayerGroupHistoryRecord::recv_race_history(QOR_MsgBuffer& buffer)
{
    removeLoading();
    // Every page lowers the count, even one of a group no longer shown, or paging would stop for good.
    m_pending = std::max(m_pending - 1, 0);
    // The reply brings the step its first record is compared with, so a round that runs on from
    // the page before gets no second title.
    buffer.readFields(m_lastStep);
    if (buffer.next<u8>() != m_group)
        return;
    auto records = buffer.readList<QOR_RaceRecord>();
    // Counted before malformed records are dropped, because this is the position the next request
    // starts from. Five records with one malformed still advance it by five.
    m_recordsRead = u16(m_recordsRead + records.size());
    m_complete = records.size() < kHistoryPage;
    std::erase_if(records, [](const auto& record) { return !record->isWellFormed(); });
    for (const auto& record : records) {
        // With a last step of 2, records of steps 2, 3 and 3 get one title, before the first 3.
        if (record->getStep() == m_lastStep + 1) {
            if (record->getStep() == 1 && record->getRounds() != 0) {
                std::string leader;
                std::string other;
                record->getName(leader, other);
                m_pResultLabel->setText(fillMsg(text::GroupWinner, leader));
            }
            m_items.emplace_back(roundTitle(record->getStep()));
        }
        m_items.emplace_back(record);
        m_lastStep = record->getStep();
    }
    if (m_reset) {
        m_table->reload();
        m_reset = false;
        return;
    }
    const Vec2 offset = m_table->offset();
    m_table->reload();
    m_table->setOffset(offset - Vec2{0, float(records.size()) * m_source.getUnitSize().height});
}
