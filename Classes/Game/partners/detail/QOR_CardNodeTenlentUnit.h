#pragma once

#include "Game/core/window/QOR_ResWindow.h"

class QOR_PartnerDestiny;

/// One bond: the partner or item that it needs, and what it gives. It is dim until activated.
class QOR_CardNodeTenlentUnit : public QOR_ResWindow {
public:
    QOR_CardNodeTenlentUnit();

    void setData(const QOR_PartnerDestiny& destiny);
    void activate();

private:
    void showNeededPartner(u16 templateId);
    void showNeededItem(u16 templateId);

    RefPtr<Label> m_pLabelTenlentName;
    RefPtr<Label> m_pLabelTenlentEffective;
    RefPtr<Label> m_pLabelTenlentDesc;
    RefPtr<Node> m_pNodeIcon;
};
