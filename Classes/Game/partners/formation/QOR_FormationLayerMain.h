#pragma once

#include "Game/core/window/FeatureWindow.h"
#include "Game/partners/data/QOR_PartnerTemplate.h"
#include "Game/partners/formation/QOR_FunctionFormation.h"

class QOR_FormationNodeSelect;

/// The team screen: a strip of cards, and for the card on show its values, bonds and equipment, with the buttons
/// that improve it. In guest mode it shows another player's lineup, read-only.
///
/// Icons and cards stand without gaps, so they go by a slot's display index and not by its position.
class QOR_FormationLayerMain : public FeatureWindow<QOR_FunctionFormation> {
public:
    using Team = QOR_FunctionFormation::Team;

    QOR_FormationLayerMain();

    bool getGuestMode() const { return m_guestMode; }
    void setGuestMode(bool guest);
    /// Shows another player's lineup, from its first slot.
    void setPartners(const Team& team);

    /// Takes over the controller's lineup, unless it shows a guest's, and lays out the cards anew.
    void syncData();
    void setShowPartner(int displayIndex);
    /// Null while no card is on show.
    QOR_TeamPartner* getShownSlot() const { return m_shown; }
    int getPartnerCount() const;

    void goSelectPartner(u8 position);
    void goSelectEquip(u8 equipPos);

    void onResetWnd() override;

private:
    template <class T>
    using PerPosition = std::array<RefPtr<T>, formation::kPositionCount>;
    template <class T>
    using PerEquip = std::array<RefPtr<T>, formation::kEquipPositionCount>;

    void onFinishedInitialize() override;
    void addPositionIcon(int position);
    RefList<QOR_TeamPartner> filledSlots() const;
    QOR_PartnerData* shownPartner() const;

    void rebuildCards();
    void scrollToPartner(const QOR_TeamPartner& slot);
    /// Pages count from 1.
    void scrollToPos(int page);
    float restingOffset(int displayIndex) const;
    void scrollViewDidScroll();
    void activateIcon(int displayIndex);

    void resetPartner();
    void resetDetail();
    void resetDestinies(const QOR_PartnerTemplate& kind);
    void resetEquips();
    bool setEquipData(Node& holder, const QOR_ItemData* piece) const;
    void resetPartnerIcons();

    void onPartnerIconClicked(const Node& icon);
    void onCloseClicked();
    void onCardClicked();
    void onCardTeamSkillClicked();
    void onEquipClicked(Node& sender);
    void onPartnerReplaceClicked();
    void onOnekeyEquipClicked();
    void onEnhanceAutoClicked();
    void onLevelUpClicked();
    void onEnhanceClicked();
    void onUpgradeClicked();
    void onAdjustFormationClicked();
    void onPartnerEnhanceClicked();
    void requestAutoReinforce();

    /// Every reply pauses the screen a moment; a guest's screen takes none further.
    bool takeReply();
    void onTeamChanged();
    void onMoveReply();
    void onChainStep(QOR_MsgBuffer& buffer);
    void onPowerGained(QOR_MsgBuffer& buffer);
    void onStandUpReply(const formation::StandUpReply& reply);
    void onOnekeyEquipReply(QOR_MsgBuffer& reply);
    void onAutoReinforceReply(QOR_MsgBuffer& reply);

    Team m_team;
    RefPtr<QOR_TeamPartner> m_shown;
    bool m_guestMode = false;

    PerPosition<QOR_FormationNodeSelect> m_icons;
    RefPtr<ScrollView> m_strip;

    RefPtr<Label> m_pLabelEnhance;
    RefPtr<Label> m_pLabelRoleName;
    RefPtr<Node> m_pNodeStar;
    RefPtr<Node> m_pNodeBattleType;
    RefPtr<Sprite> m_pSpriteUpgradeLevel;
    RefPtr<Node> m_pNodeCard;
    RefPtr<Label> m_pLabelHp;
    RefPtr<Label> m_pLabelAtk;
    RefPtr<Label> m_pLabelPower;
    RefPtr<Label> m_pLabelGuest;
    RefPtr<Node> m_pNodeDuixing;
    RefPtr<Menu> m_pMenuFunction;
    PerPosition<Node> m_iconHolders;
    PerEquip<Node> m_equipHolders;
    PerEquip<Label> m_equipNames;
    PerEquip<Node> m_redPoints;
    std::array<RefPtr<Label>, QOR_PartnerTemplate::kDestinySlots> m_destinies;
};
