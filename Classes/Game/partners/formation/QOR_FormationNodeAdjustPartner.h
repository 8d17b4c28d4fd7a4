#pragma once

#include "Game/core/icons/CenteredWidget.h"

class QOR_PartnerData;

/// A partner's card on the position screen. It is 176 x 216 and centred on its origin; the screen does the dragging.
class QOR_FormationNodeAdjustPartner : public CenteredWidget {
public:
    QOR_FormationNodeAdjustPartner();

    void setData(const RefPtr<QOR_PartnerData>& partner);
    u8 getPos() const { return m_pos; }
    void setPos(u8 pos) { m_pos = pos; }

    bool isTouched(Vec2 world) const { return m_pSpriteCard->containsWorldPoint(world); }
    void setWorldPostionWithDuration(Vec2 world, float seconds);

    void onResetWnd() override;

private:
    void onFinishedInitialize() override;

    RefPtr<QOR_PartnerData> m_partner;
    u8 m_pos = 0;

    RefPtr<Sprite> m_pSpriteFrame;
    RefPtr<Sprite> m_pSpriteCard;
    RefPtr<Node> m_pNodeDetail;
    RefPtr<Label> m_pLabelName;
    RefPtr<Label> m_pLabelTitle;
    RefPtr<Node> m_pNodeStar;
};
