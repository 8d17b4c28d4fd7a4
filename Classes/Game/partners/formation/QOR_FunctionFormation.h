#pragma once

#include "Game/core/function/QOR_Function.h"
#include "Game/partners/formation/QOR_TeamPartner.h"

#include <array>

class QOR_FormationLayerAdjust;
class QOR_FormationLayerSelectItem;
class QOR_FormationLayerSelectPartner;
class QOR_UpgradeLayerMain;
enum class ItemType : u8;

/// Holds the player's team of six, keeps it in step with the server and sends the requests that change it.
class QOR_FunctionFormation : public QOR_Function {
public:
    static constexpr FunctionType kType = FunctionType::Formation;
    /// Entry k is position k + 1; null for an empty position.
    using Team = std::array<RefPtr<QOR_TeamPartner>, formation::kPositionCount>;

    QOR_FunctionFormation();

    void onLoading() override { send_partner_pos_list(); }
    void onDestroy() override { m_team = {}; }
    RefPtr<engine::Node> createMainWindow(const std::any& param) override;
    RefPtr<engine::Node> createEntrance() override;
    /// The position screen.
    RefPtr<QOR_FormationLayerAdjust> createTeamSetting();
    RefPtr<QOR_FormationLayerSelectPartner> createSelectPartnerWindow(u8 pos);
    RefPtr<QOR_FormationLayerSelectItem> createSelectEquipWindow(ItemType type);
    RefPtr<QOR_UpgradeLayerMain> createUpgradeWindow();

    const Team& getTeam() const { return m_team; }
    /// Null for a position that is empty or does not exist.
    QOR_TeamPartner* getTeamMemberByPos(int pos) const;
    QOR_TeamPartner* getTeamMemberByPartnerUid(u64 uid) const;
    /// 0 for a partner outside the team.
    u8 getPartnerPosByPartnerUid(u64 uid) const;
    u64 getFightPower() const;
    u8 getPartnerCount() const;
    /// The first empty position; 0 when the team is full.
    u8 getEmptyPos() const;
    /// Whether that card, or a star upgrade of it, stands in the team.
    bool checkInTeamByType(u32 typeId) const { return checkInTeamByType(typeId, m_team); }
    static bool checkInTeamByType(u32 typeId, const Team& team);
    bool partnerHasEquip(u64 uid, u32 typeId) const;

    /// Whether the bag has a free item for an empty equip position: that one of a slot, any of the slot at
    /// `index` (from 0), or any in the team.
    static bool checkEquipOpAvailable(const QOR_TeamPartner& slot, int equipPos);
    bool checkEquipOpAvailable(int index) const;
    bool checkEquipOpAvailable() const;

    void partnerUpByPartnerUid(u8 pos, u64 uid);
    bool exchangePartnerPos(u8 a, u8 b);
    bool equipDownByItemUid(u8 pos, u64 itemUid);

    static void send_partner_standup(u8 pos, u64 uid);
    static void send_partner_move_pos(u8 a, u8 b);
    static void send_partner_pos_list();
    static void send_partner_view_other_dtl(u32 roleId, u16 value = 0);
    static void send_ger_up_star_preview(u64 uid);
    static void send_ger_up_star(u64 uid, const RefList<QOR_PartnerData>& materials);
    static void send_partner_onekey_equip(u64 uid);
    static void send_item_auto_reinforce(const QOR_TeamPartner& slot, u64 uid);

private:
    void onStandUp(const formation::StandUpReply& reply);
    void onMove(const formation::MoveReply& reply);
    void onTeamReply(QOR_MsgBuffer& buffer);
    void onFightPower(QOR_MsgBuffer& buffer);

    Team m_team;
};
