#pragma once

#include "Game/core/window/QOR_MsgWindow.h"
#include "Game/shell/settings/SettingsIds.h"

class QOR_PartnerTemplate;

/// The chooser of the role's face, among the partners that the player has collected.
class QOR_LayerChangeHead : public QOR_MsgWindow {
public:
    QOR_LayerChangeHead();

    void onResetWnd() override;

private:
    void onChangeHeadReply(const settings::ChangeHeadReply& reply);

    void onFinishedInitialize() override;
    /// Lays the faces out in rows from the top.
    void showFaces(const RefList<QOR_PartnerTemplate>& partners);
    static void IconChoosed(const QOR_PartnerTemplate& partner);

    RefPtr<ScrollView> m_view;
    RefPtr<Node> m_pNodeListPic;
    RefPtr<Sprite> m_pRoleCard;
};
