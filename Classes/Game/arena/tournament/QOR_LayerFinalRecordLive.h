#pragma once

#include "Game/arena/tournament/QOR_LayerGroupRecordLive.h"

#include <variant>

/// The rounds of the final bracket as the server reports them, one more shown every moment.
class QOR_LayerFinalRecordLive : public QOR_LayerGroupRecordLive {
public:
    using Item = std::variant<RefPtr<QOR_RaceRoundRecord>, std::string>;

    QOR_LayerFinalRecordLive();

protected:
    void recv_race_new_fight(QOR_MsgBuffer& buffer) override;
    engine::TableSource& tableSource() override { return m_rounds; }

private:
    void star();
    void tickRuningSchedule();

    std::vector<Item> m_items;
    QOR_TableViewDataSource<Item> m_rounds;
    std::size_t m_shown = 0;
    bool m_started = false;
};
