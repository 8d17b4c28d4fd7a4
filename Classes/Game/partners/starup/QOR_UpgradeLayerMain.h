#pragma once

#include "Game/core/window/QOR_FunctionWindow.h"
#include "Game/partners/data/QOR_PartnerData.h"

class QOR_UpgradeData;

/// The star upgrade: shows a partner beside the card that it would become, and the copies, stones, coins and level
/// that this takes. The opener calls `setPartnerData` and pushes it on itself.
class QOR_UpgradeLayerMain : public QOR_FunctionWindow {
public:
    QOR_UpgradeLayerMain();
    static RefPtr<QOR_UpgradeLayerMain> create() { return make<QOR_UpgradeLayerMain>(); }

    /// Asks the server for the preview; the window fills when that comes.
    void setPartnerData(const RefPtr<QOR_PartnerData>& partner);
    /// Runs after a team member has been upgraded, with its new uid.
    void setPartnerUpdateCallback(std::function<void(u64 uid)> callback) { m_onTeamChanged = std::move(callback); }
    /// Runs after every upgrade, and not on closing.
    void setOncloseCallBack(std::function<void(QOR_PartnerData&)> callback) { m_onUpgraded = std::move(callback); }
    /// Offers the other partners in place of this one.
    void onLeftCardClicked();

    void onResetWnd() override;

private:
    void onPreviewReply(QOR_MsgBuffer& reply);
    void onStarUpReply(QOR_MsgBuffer& reply);
    /// The nodes that show one of the two cards.
    struct Side {
        RefPtr<Node> root;
        RefPtr<Label> attack;
        RefPtr<Label> hp;
        RefPtr<Label> level;
        RefPtr<Node> stars;
        RefPtr<Sprite> card;
        RefPtr<Label> name;
        RefPtr<Node> step;
    };

    void bindSide(Side& side, std::string_view suffix);

    static void setRoleDetail(const Side& side, const QOR_PartnerData& partner);
    void showPreview();
    void showLastForm();
    void setRoleDetailOther();
    void showNeededCards(const QOR_UpgradeData& upgrade);
    void showNeededStones(const QOR_UpgradeData& upgrade);
    /// Null when the table has no row for the partner.
    const QOR_UpgradeData* findUpgrade() const;
    RefList<QOR_PartnerData> candidatesFor(const QOR_UpgradeData& upgrade) const;

    RefPtr<Node> onCreateUnit(const RefPtr<QOR_PartnerData>& partner);
    void onSelectPartner(QOR_PartnerData& partner);

    void onUpgradeClicked();
    void askBeforeUpgrade(const RefList<QOR_PartnerData>& materials);
    void send_ger_up_star(const RefList<QOR_PartnerData>& materials);
    static void send_ger_up_star_preview(u64 uid);
    void recv_ger_up_star_preview(QOR_MsgBuffer& reply);
    void recv_ger_up_star(QOR_MsgBuffer& reply);
    void replacePartner(const RefPtr<QOR_PartnerData>& upgraded);

    RefPtr<QOR_PartnerData> m_partner;
    RefPtr<QOR_PartnerData> m_preview;
    bool m_upgrading = false;
    std::function<void(u64)> m_onTeamChanged;
    std::function<void(QOR_PartnerData&)> m_onUpgraded;

    Side m_left;
    Side m_right;
    RefPtr<Node> m_pNodeRequirements;
    RefPtr<Node> m_pPartnerNode1;
    RefPtr<Node> m_pItemNode1;
    RefPtr<Label> m_pCurrentProccess;
    RefPtr<Label> m_pNeedItemDetails;
    RefPtr<Label> m_pNeedLevelDetails;
    RefPtr<Label> m_pCostStarNum;
    RefPtr<Label> m_pLabelMaterial;
    RefPtr<Label> m_pLabelInborn;
    RefPtr<Button> m_pBtnEnterFunction;
};
