/*
 * Declares the list row for one troop, which shares its record with the owner. The owner makes it
 * with create and then sets the callbacks; a tap whose callback is unset reports nothing.
 */
#pragma once

#include "Game/core/window/QOR_ResWindow.h"
#include "Game/partners/troops/QOR_LayerTacticalDeploymentTroopsInfo.h"

/// A row of the troop list, centred on its origin. It counts a running upgrade down.
class QOR_LayerTacticalDeploymentTroopsUnit : public QOR_ResWindow {
public:
    using IdCallback = std::function<void(u32 tdtId)>;
    using RecordCallback = std::function<void(const RefPtr<TroopInfo>&)>;

    QOR_LayerTacticalDeploymentTroopsUnit();
    // Null when the row cannot be made. Otherwise the record is already set and drawn.
    static RefPtr<QOR_LayerTacticalDeploymentTroopsUnit> create(const RefPtr<TroopInfo>& record, bool isTutorialTarget);
    static Size getUnitSize() { return nodeSizeOf<QOR_LayerTacticalDeploymentTroopsUnit>(); }

    // Replaces the record and redraws the whole row.
    void setUnitData(const RefPtr<TroopInfo>& record);
    void setActivationClicked(IdCallback callback) { m_onActivation = std::move(callback); }
    // This and the speed-up callback get the whole record, as the confirmation needs its cost and
    // end time; activation needs only the id.
    void setUpgradeClicked(RecordCallback callback) { m_onUpgrade = std::move(callback); }
    void setSpeedUpClicked(RecordCallback callback) { m_onSpeedUp = std::move(callback); }

    void onResetWnd() override;

private:
    void resetUpgrade();
    void resetActivation();
    void countDown();

    void onActivationClicked();
    void report(const RecordCallback& callback) const;

    // Null until setUnitData. Taps and the timer read it, so it has to be set before either can
    // happen; create sees to that.
    RefPtr<TroopInfo> m_record;
    IdCallback m_onActivation;
    RecordCallback m_onUpgrade;
    RecordCallback m_onSpeedUp;

    RefPtr<Label> m_pLabelName;
    RefPtr<Label> m_pLabelLevel;
    RefPtr<Label> m_pLabelUnlock;
    RefPtr<Label> m_pLabelDescription;
    RefPtr<Label> m_pLabelLimitOpen;
    RefPtr<Label> m_pResourcesValue;
    RefPtr<Node> m_pResourcesInfo;
    RefPtr<Label> m_pTime;
    RefPtr<Button> m_pBtnUpgrade;
    RefPtr<Button> m_pBtnActivation;
    RefPtr<Button> m_pBtnSpeedUp;
    RefPtr<Sprite> m_pZhenFaIcon;
    RefPtr<Node> m_pSpActivation;
};
