#pragma once

#include "Game/core/icons/CenteredWidget.h"

class QOR_PartnerData;
class QOR_PartnerTemplate;

/// A partner's card picture in the frame of its star grade. It is 240 x 320 and centred on its origin. A tap goes
/// to the nearest `QOR_UnityIconDelegate` around it.
class QOR_NodePartnerCard : public CenteredWidget {
public:
    QOR_NodePartnerCard();

    static RefPtr<QOR_NodePartnerCard> create() { return make<QOR_NodePartnerCard>(); }
    static RefPtr<QOR_NodePartnerCard> createByUid(u64 uid);
    static RefPtr<QOR_NodePartnerCard> createByTid(u16 templateId);

    void setUid(u64 uid);
    void setTid(u16 templateId);
    // These only draw, and leave a tap with nothing to report. False for null.
    bool resetByPetData(const QOR_PartnerData* partner);
    bool resetByTemplate(const QOR_PartnerTemplate* partnerTemplate, u16 rank = 0);
    void setTouchEnable(bool enabled) { m_touchEnabled = enabled; }

    void onResetWnd() override;

private:
    void onCardClicked();

    u64 m_uid = 0;
    u16 m_templateId = 0;
    bool m_touchEnabled = true;
    RefPtr<Sprite> m_pSpriteCard;
    RefPtr<Sprite> m_pSpriteFrame;
};
