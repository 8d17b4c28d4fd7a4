#pragma once

#include "Game/core/window/QOR_FunctionWindow.h"
#include "Game/partners/data/PartnerIds.h"
#include "Game/partners/evolve/EvolveRules.h"

class QOR_CardLayerRoleUnit;
class QOR_ProgressUnit;

/// Raises a partner's rank by using up other partners, or before every tenth rank awakens it with items. The opener
/// calls `setPartnerData` and pushes it on itself.
class QOR_CardLayerEnhance : public QOR_FunctionWindow {
public:
    QOR_CardLayerEnhance();
    ~QOR_CardLayerEnhance() override;
    static RefPtr<QOR_CardLayerEnhance> create() { return make<QOR_CardLayerEnhance>(); }
    /// The window that exists, or null.
    static QOR_CardLayerEnhance* getInstance();

    void setPartnerData(const RefPtr<QOR_PartnerData>& partner);
    /// The materials in the slots and those ticked in the chooser.
    int getChooseNum() const;

    void onResetWnd() override;

private:
    void onFinishedInitialize() override;

    void updateEvolveUI();
    void updateAwakenUI();
    void updatePartnerUI();

    evolve::Chosen materials() const;
    evolve::Partners candidates() const;
    /// Into the lowest free slot, if there is one.
    void addMaterial(const RefPtr<QOR_PartnerData>& material);
    void removeMaterial(std::size_t slot);
    void clearMaterials();

    /// False, with a toast, when the partner can rise no further.
    bool maxRankCheck() const;
    void onAddMeterial(Node& slotButton);
    void onBtnQuickAddClick();
    void onBtnEvolveClick();
    void onBtnAwakenClick();
    void onShowInfo();

    void openChooser();
    RefPtr<Node> onCreateUnit(const RefPtr<QOR_PartnerData>& candidate);
    void onSelectPartner(bool ticked, QOR_PartnerData& candidate);
    void onCloseSelectPartner();
    void addChooseCard();

    void onConfirmEvolve();
    void onItemsChanged();
    void onEvolveReply(const partner::EvolveReply& reply);
    void onSuccess();

    RefPtr<QOR_PartnerData> m_target;
    u16 m_lastRank = 0;
    std::array<RefPtr<QOR_PartnerData>, evolve::kMostMaterials> m_slots;
    evolve::Chosen m_ticked;

    RefPtr<QOR_CardLayerRoleUnit> m_before;
    RefPtr<QOR_CardLayerRoleUnit> m_after;
    RefPtr<QOR_ProgressUnit> m_progress;
    std::array<RefPtr<Node>, evolve::kMostMaterials> m_slotHolders;
    std::array<RefPtr<Node>, 4> m_awakenHolders;
    RefPtr<Node> m_pNodeEvolve;
    RefPtr<Node> m_pNodeAwaken;
    RefPtr<Label> m_pLabelValue;
    RefPtr<Label> m_pLabelGoldCost;
    RefPtr<Label> m_pLabelLevelNeed;
    RefPtr<Node> m_pNodeLeft;
    RefPtr<Node> m_pNodeRight;
    RefPtr<Node> m_pNodeProgress;
    RefPtr<Sprite> m_pSpriteArrow;
};
