#pragma once

#include "Game/core/window/FeatureWindow.h"
#include "Game/partners/list/QOR_PartnerDataSource.h"

class QOR_FunctionPartner;
class QOR_PartnerLayerMain;

/// The partner feature's window: all the player's partners, the team and the best on top, each with buttons to
/// level it up, evolve it and upgrade its stars.
class QOR_PartnerLayerStore : public FeatureWindow<QOR_FunctionPartner> {
public:
    QOR_PartnerLayerStore();

    bool init() override;
    void onResetWnd() override;

    /// Whether `a` goes before `b`, and so lower in the list, which fills from the bottom.
    static bool sortPartners(const QOR_PartnerData& a, const QOR_PartnerData& b);

private:
    void onFinishedInitialize() override;
    void onUpdateClicked(QOR_PartnerData& partner);
    void onEnhanceClicked(QOR_PartnerData& partner);
    void onUpgradeClicked(QOR_PartnerData& partner);

    QOR_PartnerDataSource m_source;
    RefPtr<QOR_PartnerLayerMain> m_list;
};
