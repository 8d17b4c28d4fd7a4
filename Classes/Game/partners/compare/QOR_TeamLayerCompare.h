#pragma once

#include "Game/battle/record/QOR_FightRole.h"
#include "Game/battle/record/QOR_PartnerDetail.h"
#include "Game/core/lists/QOR_SelectUnitDataSource.h"
#include "Game/core/window/QOR_MsgWindow.h"

/// The two sides of a battle next to each other; a tap on a fighter opens its owner's lineup. Fill it with the
/// setters, then call `reload`.
class QOR_TeamLayerCompare : public QOR_MsgWindow {
public:
    using CloseCallback = std::function<void(QOR_TeamLayerCompare& window)>;

    /// Opens the lineup of a `formation::msg::ViewOtherReply` on `parent`, at a display index. The reply goes to
    /// every window that has registered it, so only the one that asked should call this.
    static void recv_team_view(QOR_MsgBuffer& reply, u8 displayIndex, Node* parent);
    /// The same at the last partner of that template, or else at the first partner.
    static void recv_team_view_byTid(QOR_MsgBuffer& reply, u32 templateId, Node* parent);

    QOR_TeamLayerCompare();
    static RefPtr<QOR_TeamLayerCompare> create() { return make<QOR_TeamLayerCompare>(); }

    void setDetail(const QOR_FightRole& attacker, const QOR_FightRole& defender);
    void setAtkPartners(RefList<QOR_PartnerDetail> partners);
    void setDefPartners(RefList<QOR_PartnerDetail> partners);
    void setRecordDetail(bool attackerWon);
    void reload();
    /// Runs in place of closing the window.
    void setCloseCallBack(CloseCallback callback) { m_onClose = std::move(callback); }
    /// The template of the fighter that was tapped last.
    u32 getShowPartner() const { return m_showPartner; }

private:
    void onViewOther(QOR_MsgBuffer& buffer);

    /// One column of the window.
    struct Side {
        u64 roleId = 0;
        QOR_SelectUnitDataSource<RefPtr<QOR_PartnerDetail>> source;
        RefPtr<TableView> table;
        RefPtr<Node> container;
        RefPtr<Label> name;
        RefPtr<Label> level;
        RefPtr<Label> power;

        void show(const QOR_FightRole& owner);
    };

    void bindSide(Side& side, std::string_view name);
    void onFinishedInitialize() override;
    RefPtr<Node> createUnit(const Side& side, const QOR_PartnerDetail& fighter);
    void onPartnerClicked(const Side& side, u32 templateId);
    void onCloseClick();

    Side m_attacker;
    Side m_defender;
    CloseCallback m_onClose;
    u32 m_showPartner = 0;
    bool m_awaitsLineup = false;
    RefPtr<Node> m_pNodeAtkWin;
    RefPtr<Node> m_pNodeAtkLose;
};
