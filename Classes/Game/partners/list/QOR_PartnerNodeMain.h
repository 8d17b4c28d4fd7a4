#pragma once

#include "Game/core/window/QOR_ResWindow.h"

class QOR_PartnerData;

/// One row of a partner list: icon, name, stars, attack and HP, and the buttons of the list's purpose. It is
/// 608 x 164 and centred on its origin.
class QOR_PartnerNodeMain : public QOR_ResWindow {
public:
    using PartnerCallback = std::function<void(Node* cell, QOR_PartnerData& partner)>;

    // The bits of the usage.
    /// Buttons to level up, evolve and upgrade stars.
    static constexpr int kTrain = 2;
    /// One button that picks this partner.
    static constexpr int kSelect = 4;
    /// A tick box, to pick several.
    static constexpr int kChoose = 8;

    QOR_PartnerNodeMain();

    static RefPtr<QOR_PartnerNodeMain> create(bool isTutorialTarget = false);
    /// A row for `QOR_SelectLayerList`, placed in the middle of its cell.
    static RefPtr<QOR_PartnerNodeMain> createForChooser(const RefPtr<QOR_PartnerData>& partner, int usage);
    static Size getNodeSize() { return nodeSizeOf<QOR_PartnerNodeMain>(); }

    void setData(const RefPtr<QOR_PartnerData>& partner);
    void setUsage(int usage);
    void enableSelectButton(bool enabled) { m_pBtnSelect->setEnabled(enabled); }
    void setSelectLabelString(const UiText& title) { m_pBtnSelect->setTitle(title.str()); }
    void setSelectedChoose(bool chosen) { m_pSpriteChoose->setVisible(chosen); }

    void setUpdateLvCallBack(PartnerCallback callback) { m_onLevelUp = std::move(callback); }
    void setEnhanceCallBack(PartnerCallback callback) { m_onEvolve = std::move(callback); }
    void setUpgradeCallBack(PartnerCallback callback) { m_onStarUp = std::move(callback); }
    void setSelectCallBack(PartnerCallback callback) { m_onSelect = std::move(callback); }
    /// The callback gets the cell when the tick was set, and null when it was taken away.
    void setSelectChooseBack(PartnerCallback callback) { m_onChoose = std::move(callback); }

    void onResetWnd() override;

private:
    void showIcon();
    void report(const PartnerCallback& callback, Node* cell);
    void reportTutorialStep(const PartnerCallback& callback);
    void onSelectChooseClicked();

    RefPtr<QOR_PartnerData> m_partner;
    PartnerCallback m_onLevelUp;
    PartnerCallback m_onEvolve;
    PartnerCallback m_onStarUp;
    PartnerCallback m_onSelect;
    PartnerCallback m_onChoose;

    RefPtr<Label> m_pLabelName;
    RefPtr<Label> m_pLabelAttack;
    RefPtr<Label> m_pLabelHp;
    RefPtr<Node> m_pNodeIcon;
    RefPtr<Node> m_pNodeBattle;
    RefPtr<Node> m_pNodeStar;
    RefPtr<Sprite> m_pSpriteUpgradeLevel;
    RefPtr<Node> m_pNodeNomal;
    RefPtr<Node> m_pNodeSelect;
    RefPtr<Node> m_pNodeChoose;
    RefPtr<Button> m_pBtnSelect;
    RefPtr<Sprite> m_pSpriteChoose;
};
