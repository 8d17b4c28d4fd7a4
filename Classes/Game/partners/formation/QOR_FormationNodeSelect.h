#pragma once

#include "Game/core/icons/CenteredWidget.h"

class QOR_PartnerData;

/// One of the six icons above the team's cards: a partner, a place to add one, or a lock. It is 96 x 96 and centred
/// on its origin.
class QOR_FormationNodeSelect : public CenteredWidget {
public:
    using ClickCallback = std::function<void(QOR_FormationNodeSelect& icon)>;

    explicit QOR_FormationNodeSelect(ClickCallback onClick = {});

    /// Disabled, it shows the lock and its title, and takes no taps.
    void setEnable(bool enabled);
    void setTitle(const UiText& title) { m_pLabelTitle->setText(title.str()); }
    /// Null leaves the place empty.
    void setPartnerData(QOR_PartnerData* partner);
    void setActivated(bool activated) { m_pNodeSelect->setVisible(activated); }
    void setRedNodeTipVisible(bool visible) { m_pNodeRedTip->setVisible(visible); }

private:
    void onFinishedInitialize() override;
    void onNodeClicked();

    ClickCallback m_onClick;
    RefPtr<Label> m_pLabelTitle;
    RefPtr<Node> m_pPartnerIcon;
    RefPtr<MenuItem> m_pMenuAdd;
    RefPtr<Node> m_pNodeSelect;
    RefPtr<Node> m_pNodeRedTip;
};
