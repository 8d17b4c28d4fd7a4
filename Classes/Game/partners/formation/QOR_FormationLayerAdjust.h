#pragma once

#include "Game/core/window/FeatureWindow.h"
#include "Game/partners/formation/FormationIds.h"

class QOR_FormationNodeAdjustPartner;
class QOR_FunctionFormation;

/// The position screen: the player drags the team's cards between the six positions, and fills the empty ones.
class QOR_FormationLayerAdjust : public FeatureWindow<QOR_FunctionFormation> {
public:
    QOR_FormationLayerAdjust();

    void onResetWnd() override { resetUnlockIndroduce(); }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    using Card = QOR_FormationNodeAdjustPartner;
    template <class T>
    using PerPosition = std::array<RefPtr<T>, formation::kPositionCount>;

    void onFinishedInitialize() override;
    void installPartners();
    void addPartner(u8 pos);
    static void movePartner(u8 from, u8 to);
    void exchangePos(u8 from, u8 to);
    /// Lets every card glide to its position.
    void adjustPartnerPos();
    void resetUnlockIndroduce();
    /// The position, other than `from`, that a card dropped at that point goes to; 0 for none.
    u8 dropTarget(Vec2 world, u8 from) const;

    void onAddClicked(Node& sender);
    void onCloseClicked();
    void onMoveReply(const formation::MoveReply& reply);
    void onStandUpReply(const formation::StandUpReply& reply);

    RefPtr<Node> m_cardLayer;
    RefList<Card> m_cards;
    RefPtr<Card> m_dragged;

    RefPtr<Label> m_pLabelPower;
    PerPosition<Label> m_introductions;
    PerPosition<MenuItem> m_addItems;
    PerPosition<Node> m_places;
};
