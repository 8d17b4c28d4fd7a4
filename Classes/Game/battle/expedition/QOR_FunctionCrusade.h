#pragma once

#include "Game/battle/expedition/ExpeditionIds.h"
#include "Game/battle/expedition/QOR_CrusadeListProtocol.h"
#include "Game/core/function/QOR_Function.h"

class QOR_CrusadeChapterData;
class QOR_CrusadeChapterDataSourceEx;

/// The expedition: sends its requests and keeps today's state, which its windows show.
class QOR_FunctionCrusade : public QOR_Function {
public:
    static constexpr FunctionType kType = FunctionType::Crusade;

    QOR_FunctionCrusade();
    ~QOR_FunctionCrusade() override;

    /// Today's state, which each list renews in place. Null until the first has come.
    static QOR_CrusadeListProtocol* today();

    RefPtr<engine::Node> createMainWindow(const std::any& param) override;
    RefPtr<engine::Node> createEntrance() override;
    bool checkList() override;

    /// Null when the table has no map.
    QOR_CrusadeChapterDataSourceEx* getDataSource() const { return m_dataSource.get(); }
    /// The stage whose opponent was last looked at, or null.
    QOR_CrusadeChapterData* getCurChapterData() const { return m_currentChapter; }
    void setCurChapterData(QOR_CrusadeChapterData* chapter);

    static void SendCrusadeList();
    static void sendCrusadeFight(u16 battleId);
    static void sendCrusadeReward(u16 battleId, expedition::Prize prize);
    static void sendCrusadeReset();
    static void SendCrusadeBorn();
    static void SendCrusadeOpern();
    static void SendCrusadeCardInfo(u32 roleId);
    static void sendCrusadeSetSkip(bool allow);
    static void sendCrusadeSkipFight(u16 battleId);
    static void sendCrusadeGetSkip();

private:
    void onList(QOR_MsgBuffer& buffer);

    std::unique_ptr<QOR_CrusadeChapterDataSourceEx> m_dataSource;
    RefPtr<QOR_CrusadeChapterData> m_currentChapter;

    RefPtr<QOR_CrusadeListProtocol> m_list;
};
