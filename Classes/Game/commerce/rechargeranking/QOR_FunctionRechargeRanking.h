/*
 * Declares the controller that holds the last ranking reply for the icon and both windows, which
 * reach it as their target function or through s_instance.
 */
#pragma once

#include "Game/commerce/rechargeranking/QOR_RechargeRankingData.h"
#include "Game/core/function/QOR_Function.h"

/// The timed ranking of the gold that players recharged, with the rewards of the ranks.
class QOR_FunctionRechargeRanking : public QOR_Function {
public:
    static constexpr FunctionType kType = FunctionType::RechargeRanking;

    QOR_FunctionRechargeRanking();
    ~QOR_FunctionRechargeRanking() override;

    static QOR_FunctionRechargeRanking* getInstance() { return s_instance; }

    RefPtr<engine::Node> createMainWindow(const std::any& param) override;
    RefPtr<engine::Node> createEntrance() override;
    void onLoading() override { send_recharge_ranking_info_for_all(); }
    bool getIsOpened() override { return checkOpen(); }

    /// From the beginning to the end, both included.
    bool checkOpen() const;
    const RefList<QOR_RechargeRankingData>& getRanking() const { return m_ranking; }
    // m_own starts as an empty record of rank 0, so this can be read before the first reply.
    const QOR_RechargeRankingData& getOwnRecord() const { return *m_own; }
    u32 getBeginTime() const { return m_begin; }
    u32 getEndTime() const { return m_end; }

    static void send_recharge_ranking_info_for_all();

private:
    void onRanking(QOR_MsgBuffer& reply);

    // Set by the constructor and cleared by the destructor, so callers of getInstance() must
    // expect null.
    static inline QOR_FunctionRechargeRanking* s_instance = nullptr;

    RefList<QOR_RechargeRankingData> m_ranking;
    RefPtr<QOR_RechargeRankingData> m_own = make<QOR_RechargeRankingData>();
    // Compared with the server's clock in checkOpen(); the difference to m_end is counted down in
    // seconds.
    u32 m_begin = 0;
    u32 m_end = 0;
};
