#pragma once

#include "Game/battle/expedition/CrusadeResult.h"
#include "Game/battle/expedition/ExpeditionIds.h"
#include "Game/battle/expedition/QOR_CrusadeCardIofoProtocol.h"
#include "Game/battle/expedition/QOR_CrusadeCardlistProtocol.h"
#include "Game/battle/expedition/QOR_CrusadeListProtocol.h"
#include "Game/core/function/QOR_Function.h"

class QOR_CrusadeChapterData;
class QOR_CrusadeChapterDataSourceEx;

/// The expedition: sends its requests and keeps the replies that its windows show.
class QOR_FunctionCrusade : public QOR_Function {
public:
    static constexpr FunctionType kType = FunctionType::Crusade;

    QOR_FunctionCrusade();
    ~QOR_FunctionCrusade() override;

    /// Null while the registry has none.
    static QOR_FunctionCrusade* getInstance();
    /// Today's state, which each list renews in place. Null until the first has come.
    static QOR_CrusadeListProtocol* today();

    RefPtr<engine::Node> createMainWindow(const std::any& param) override;
    RefPtr<engine::Node> createEntrance() override;
    bool checkList() override;
    void onMsgDeliver(MessageId id, QOR_MsgBuffer& buffer) override;

    /// Null when the table has no map.
    QOR_CrusadeChapterDataSourceEx* getDataSource() const { return m_dataSource.get(); }
    /// The stage whose opponent was last looked at, or null.
    QOR_CrusadeChapterData* getCurChapterData() const { return m_currentChapter; }
    void setCurChapterData(QOR_CrusadeChapterData* chapter);

    const QOR_CrusadeCardIofoProtocol& getOpponent() const { return *m_opponent; }
    const RefList<QOR_CrusadeCardlistProtocol>& getOpponentCards() const { return m_opponentCards; }
    const QOR_CrusadeResetProtocol& getResetReply() const { return m_reset; }
    const QOR_CrusadeBornProtocol& getBornReply() const { return m_born; }
    const QOR_CrusadeOpenProtocol& getOpenReply() const { return m_open; }
    const QOR_CrusadeSetSkipProtocol& getSetSkipReply() const { return m_setSkip; }
    const QOR_CrusadeSkipBattleProtocol& getSkipFightReply() const { return m_skipFight; }
    const QOR_CrusadeGetSkipProtocol& getCollectReply() const { return m_getSkip; }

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

    // The main window hands these two replies over. True for success.
    bool recvCrusadeList(QOR_MsgBuffer& buffer);
    bool recvCrusadeReset(QOR_MsgBuffer& buffer) { return m_reset.readMsgBuffer(buffer); }

private:
    void recvCrusadeBorn(QOR_MsgBuffer& buffer) { m_born.readMsgBuffer(buffer); }
    void recvCrusadeOpen(QOR_MsgBuffer& buffer) { m_open.readMsgBuffer(buffer); }
    void recvCrusadeSetSkip(QOR_MsgBuffer& buffer) { m_setSkip.readMsgBuffer(buffer); }
    void recvCrusadeSkipFight(QOR_MsgBuffer& buffer) { m_skipFight.readMsgBuffer(buffer); }
    void recvCrusadeGetSkip(QOR_MsgBuffer& buffer) { m_getSkip.readMsgBuffer(buffer); }
    void recvCrusadeRoleInfo(QOR_MsgBuffer& buffer);

    std::unique_ptr<QOR_CrusadeChapterDataSourceEx> m_dataSource;
    RefPtr<QOR_CrusadeChapterData> m_currentChapter;

    RefPtr<QOR_CrusadeListProtocol> m_list;
    RefPtr<QOR_CrusadeCardIofoProtocol> m_opponent = make<QOR_CrusadeCardIofoProtocol>();
    RefList<QOR_CrusadeCardlistProtocol> m_opponentCards;
    QOR_CrusadeResetProtocol m_reset;
    QOR_CrusadeBornProtocol m_born;
    QOR_CrusadeOpenProtocol m_open;
    QOR_CrusadeSetSkipProtocol m_setSkip;
    QOR_CrusadeSkipBattleProtocol m_skipFight;
    QOR_CrusadeGetSkipProtocol m_getSkip;
};
