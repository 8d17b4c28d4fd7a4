#pragma once

#include "Game/core/icons/QOR_NodeIconUnit.h"

/// An icon unit that shows its partner as a card. It is 160 x 248 and centred on its origin.
class QOR_NodePartnerCardUnit : public QOR_NodeIconUnit {
public:
    QOR_NodePartnerCardUnit() : QOR_NodeIconUnit("res/card_node_3.ccbi") {}

    static RefPtr<QOR_NodePartnerCardUnit> create() { return make<QOR_NodePartnerCardUnit>(); }
    static RefPtr<QOR_NodePartnerCardUnit> createByUid(u64 uid);
    static RefPtr<QOR_NodePartnerCardUnit> createByTid(u32 templateId);
    static Size getNodeSize() { return nodeSizeOf<QOR_NodePartnerCardUnit>(); }

    void setTemplate(QOR_PartnerTemplate* partnerTemplate) { resetByPetTemplate(partnerTemplate); }

private:
    RefPtr<Node> createPartnerNode(QOR_PartnerData* owned, QOR_PartnerTemplate* partnerTemplate, u16 rank) override;
};
