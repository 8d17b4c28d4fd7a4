#pragma once

#include "Game/core/window/QOR_ResWindow.h"
#include "Game/partners/troops/QOR_LayerTacticalDeploymentTroopsInfo.h"

/// Asks whether to pay for a troop's upgrade, or for ending the running one at once.
class QOR_LayerTacticalDeploymentTroopsUpgradeNode : public QOR_ResWindow {
public:
    enum class Purpose { Upgrade, SpeedUp };
    using Confirm = std::function<void(u32 tdtId)>;

    QOR_LayerTacticalDeploymentTroopsUpgradeNode(RefPtr<TroopInfo> record, Purpose purpose, Confirm onConfirm);

    bool getIsSpeedUp() const { return m_purpose == Purpose::SpeedUp; }
    void onResetWnd() override;

private:
    void showCost(const std::string& text);
    void showLevels();
    void countDown();
    /// One gold for each minute that has begun.
    u32 speedUpPrice() const;
    void confirm();

    RefPtr<TroopInfo> m_record;
    Purpose m_purpose;
    Confirm m_onConfirm;

    /// The level or the time left, and the cost.
    RefPtr<Label> m_pLabelInfo1;
    RefPtr<Label> m_pLabelInfo2;
    /// The next level's name, the present bonus and the next one.
    RefPtr<Label> m_pLabelInfo3;
    RefPtr<Label> m_pLabelInfo4;
    RefPtr<Label> m_pLabelInfo6;
    RefPtr<Button> m_pBtnUpgrade;
    RefPtr<Button> m_pBtnSpeedUp;
    /// By resource type, from 1.
    std::array<RefPtr<Node>, 3> m_resourceIcons;
};
