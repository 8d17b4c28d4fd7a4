#pragma once

#include "Game/core/window/QOR_FunctionWindow.h"
#include "Game/partners/list/QOR_PartnerDataSource.h"

class QOR_PartnerLayerMain;

/// The partner feature's window: all the player's partners, the team and the best on top, each with buttons to
/// level it up, evolve it and upgrade its stars.
class QOR_PartnerLayerStore : public QOR_FunctionWindow {
public:
    QOR_PartnerLayerStore();

    bool init() override;
    void onResetWnd() override;
    void onMsgDeliver(MessageId id, QOR_MsgBuffer& buffer) override;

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
