#pragma once

#include "Game/core/window/QOR_MsgWindow.h"
#include "Game/shell/settings/SettingsIds.h"

/// The window behind the header's face: the role's particulars, the ways to change its face and name, and the
/// settings.
class QOR_RoleInformationLayer : public QOR_MsgWindow {
public:
    QOR_RoleInformationLayer();

    static void SendRoleChangeHead(u32 head);
    static void SendRoleChangeName(const std::string& name);

    void onResetWnd() override;

private:
    void onFinishedInitialize() override;
    void onChangeHeadReply(const settings::ChangeHeadReply& reply);
    void onRenameReply();
    void showName();
    void updataExp();
    void initUnits();
    void onChangeHeadClicked();
    void onChangeNameClikced();
    /// The privileges of the VIP levels.
    void onVipClick();
    void onGiftCodeReply(QOR_MsgBuffer& reply);

    RefPtr<ScrollView> m_view;
    RefPtr<Label> m_pRoleName;
    RefPtr<Label> m_pRoleLevel;
    RefPtr<Label> m_pRoleExp;
    RefPtr<Label> m_pRoleVip;
    RefPtr<Sprite> m_pRoleCard;
    RefPtr<Node> m_pPanel;
};
