#pragma once

#include "Game/core/window/FeatureWindow.h"
#include "Game/family/guild/GuildIds.h"

class QOR_FunctionFamily;

/// What the leader or the assistant may do to another member: make an assistant or an administrator, demote,
/// remove from the family.
class QOR_NodeFamilyManage : public FeatureWindow<QOR_FunctionFamily> {
public:
    QOR_NodeFamilyManage();

    void setData(int ownTitle, u32 roleId, int targetTitle);
    void onResetWnd() override;

private:
    void onDone(const guild::TitleReply& reply);
    /// The list beneath says that the title was given, so this closes without a word.
    void onAppointed(const guild::TitleReply& reply);
    void OnAssistClicked();
    void onAdminClicked();
    void onOutgoingClicked();
    void onKickClicked();

    RefPtr<Label> m_pVipTitle;
    RefPtr<Button> m_pAppointedAssist;
    RefPtr<Button> m_pAppointedAdmin;
    RefPtr<Button> m_pBtnResign;
    RefPtr<Button> m_pBtnFire;

    int m_ownTitle = 3;
    u32 m_roleId = 0;
    int m_targetTitle = 3;
};
