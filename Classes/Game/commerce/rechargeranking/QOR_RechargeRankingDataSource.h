#pragma once

#include "Game/commerce/rechargeranking/QOR_RechargeRankingData.h"
#include "Game/core/lists/UnitSource.h"

/// The lines of the ranking as cells, the first line of the reply at the top.
class QOR_RechargeRankingDataSource : public RowSource<RefPtr<QOR_RechargeRankingData>> {
public:
    const RefList<QOR_RechargeRankingData>& rows() const override { return m_records; }
    /// Takes the lines in the order of the reply.
    virtual void setDataVector(const RefList<QOR_RechargeRankingData>& records) = 0;

protected:
    RefList<QOR_RechargeRankingData> m_records;
};

/// The players' lines, without the places that nobody holds.
class QOR_RechargeRankingDataSourceInfo : public QOR_RechargeRankingDataSource {
public:
    QOR_RechargeRankingDataSourceInfo();
    void setDataVector(const RefList<QOR_RechargeRankingData>& records) override;
};

/// Every rank's rewards.
class QOR_RechargeRankingDataSourceReward : public QOR_RechargeRankingDataSource {
public:
    QOR_RechargeRankingDataSourceReward();
    void setDataVector(const RefList<QOR_RechargeRankingData>& records) override;
};
