#pragma once

#include "Game/core/icons/QOR_IconNodeBase.h"
#include "Game/partners/card/QOR_PartnerAblity.h"

/// The icon of an owned partner or a partner template, with the face and the shimmer of its shape; a tap opens its
/// card. It is 96 x 96 and centred on its origin.
class QOR_PartnerNodeIcon : public QOR_IconNodeBase, public QOR_PartnerAblity {
public:
    using TemplateHandler = std::function<void(QOR_PartnerNodeIcon&, QOR_PartnerTemplate&, u16 level, u16 rank)>;
    using DataHandler = std::function<void(QOR_PartnerNodeIcon&, QOR_PartnerData&)>;

    static RefPtr<QOR_PartnerNodeIcon> create() { return make<QOR_PartnerNodeIcon>(); }

    /// Replaces both handlers; either may be empty. An owned partner prefers the second.
    void setIconClicked(TemplateHandler onTemplate, DataHandler onData);
    /// True leaves only the face.
    void hidePartnerBG(bool hidden);
    void attachShapEffect(u16 rank);
    void removeShapEffect();

    void onResetWnd() override;

private:
    static void onPartnerTemplateClicked(QOR_PartnerNodeIcon& icon, QOR_PartnerTemplate& partnerTemplate, u16 level,
                                         u16 rank);
    static void onPartnerDataClicked(QOR_PartnerNodeIcon& icon, QOR_PartnerData& partner);

    void onRefresh() override { onResetWnd(); }
    void invokeIconClick() override;

    TemplateHandler m_onTemplateClicked = onPartnerTemplateClicked;
    DataHandler m_onDataClicked = onPartnerDataClicked;
};
