#pragma once

#include "Game/core/window/QOR_MsgWindow.h"
#include "Game/partners/card/QOR_PartnerAblity.h"

/// The card window's table of sixteen attributes. Those of a team member come from the server, which counts its
/// equipment and bonds; the others follow from the template.
class QOR_CardNodeProperty : public QOR_MsgWindow, public QOR_PartnerAblity {
public:
    QOR_CardNodeProperty();

    void setAttributes(const RefList<QOR_Attribute>& attributes);
    void setAttributesByRank(const RefList<QOR_Attribute>& attributes, u16 level, u16 rank);

    void onResetWnd() override;

private:
    void onDetailReply(QOR_MsgBuffer& buffer);

    void onRefresh() override { onResetWnd(); }
    void showValue(u8 type, std::string_view value);

    std::array<RefPtr<Label>, 16> m_values;
};
