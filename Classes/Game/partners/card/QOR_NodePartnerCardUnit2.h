#pragma once

#include "Game/core/icons/CenteredWidget.h"

class QOR_PartnerData;

/// A partner's card picture with a name plate and a level plate that can fade. It is centred on its origin.
class QOR_NodePartnerCardUnit2 : public CenteredWidget {
public:
    QOR_NodePartnerCardUnit2();

    static RefPtr<QOR_NodePartnerCardUnit2> createByData(const RefPtr<QOR_PartnerData>& partner);
    static RefPtr<QOR_NodePartnerCardUnit2> createByUid(u64 uid);

    void setData(const RefPtr<QOR_PartnerData>& partner);
    /// Takes picture and name from the stored partner of that uid. Nothing shows before `setData`.
    void setUid(u64 uid);
    void setShowInfo(bool show);

    void onResetWnd() override;

private:
    RefPtr<QOR_PartnerData> m_partner;
    u64 m_uid = 0;

    RefPtr<Sprite> m_pSpriteCard;
    RefPtr<Label> m_pTTFName;
    RefPtr<Label> m_pTTFLv;
    RefPtr<Node> m_pNodeInfo;
    RefPtr<Node> m_pSpriteBG1;
    RefPtr<Node> m_pSpriteBG2;
};
