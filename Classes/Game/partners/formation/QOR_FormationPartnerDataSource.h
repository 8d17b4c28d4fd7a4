#pragma once

#include "Game/partners/list/QOR_PartnerDataSource.h"

/// The partners outside the team, the best on top, each with a button that picks it.
class QOR_FormationPartnerDataSource : public QOR_PartnerDataSource {
public:
    QOR_FormationPartnerDataSource() { setUsage(QOR_PartnerNodeMain::kSelect); }

    void refresh() override;

private:
    bool sortCallBack(const QOR_PartnerData& a, const QOR_PartnerData& b) const override;
};
