#pragma once

#include "Game/core/lists/UnitSource.h"
#include "Game/partners/list/QOR_PartnerNodeMain.h"

/// The rows of a partner list. It holds its partners, so the store may drop one while it is still on show.
class QOR_PartnerDataSource : public UnitSource {
public:
    using Callback = QOR_PartnerNodeMain::PartnerCallback;
    using Order = std::function<bool(const QOR_PartnerData& a, const QOR_PartnerData& b)>;

    QOR_PartnerDataSource();

    /// Takes the partners to show; by default all that the player owns.
    virtual void refresh();
    /// By `sortCallBack`.
    void sort();
    void sort(const Order& goesBefore);
    std::size_t cellCount() override { return m_partners.size(); }

    // For the cells that are made from now on.
    void setUsage(int usage) { m_usage = usage; }
    void setUpdateLvCallBack(Callback callback) { m_onLevelUp = std::move(callback); }
    void setEnhanceCallBack(Callback callback) { m_onEvolve = std::move(callback); }
    void setUpgradeCallBack(Callback callback) { m_onStarUp = std::move(callback); }
    void setSelectCallBack(Callback callback) { m_onSelect = std::move(callback); }

protected:
    /// Whether `a` goes before `b`; by default when it is the newer one.
    virtual bool sortCallBack(const QOR_PartnerData& a, const QOR_PartnerData& b) const;
    virtual void initCell(QOR_PartnerNodeMain& cell, const RefPtr<QOR_PartnerData>& partner) const;

    RefList<QOR_PartnerData> m_partners;

private:
    RefPtr<Node> createUnitAt(std::size_t row) override;

    int m_usage = QOR_PartnerNodeMain::kTrain;
    Callback m_onLevelUp;
    Callback m_onEvolve;
    Callback m_onStarUp;
    Callback m_onSelect;
};
