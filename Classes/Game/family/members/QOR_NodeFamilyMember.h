#pragma once

#include "Game/core/window/QOR_ResWindow.h"
#include "Game/family/guild/QOR_FamilyMemberData.h"
#include "Game/family/guild/QOR_FamilyRequestData.h"

class QOR_FunctionFamily;

/// One line of the member list: a member with the actions that the viewer may take, or a request to join with
/// agree and refuse.
class QOR_NodeFamilyMember : public QOR_ResWindow {
public:
    enum Mode { kMembers = 1, kRequests = 2 };

    QOR_NodeFamilyMember();

    void setFunctionInterface(QOR_FunctionFamily* family) { m_family = family; }
    void setData(const RefPtr<QOR_FamilyMemberData>& member, int mode, int ownTitle);
    void setData(const RefPtr<QOR_FamilyRequestData>& request, int mode, int ownTitle);
    static Size getNodeSize();
    void onResetWnd() override;

private:
    void showMember(const QOR_FamilyMemberData& member);
    void showRequest(const QOR_FamilyRequestData& request);
    void onAddFriendClicked();
    void onSetTitleClicked();
    void onResignClicked();
    void onExitClicked();
    void onAgreeClicked();
    void onRefuseClicked();
    /// Agree or refuse; false for a viewer who may do neither.
    bool answer(Button& pressed);

    RefPtr<Node> m_pNodeSize;
    RefPtr<Sprite> m_pSpriteIcon;
    RefPtr<Label> m_pLableName;
    RefPtr<Label> m_pLableTitle;
    RefPtr<Label> m_pLableLv;
    RefPtr<Label> m_pLablePrower;
    RefPtr<Label> m_pLableLastTime;
    RefPtr<Button> m_pBtnAddFriend;
    RefPtr<Button> m_pBtnManager;
    RefPtr<Button> m_pBtnResign;
    RefPtr<Button> m_pBtnExit;
    RefPtr<Button> m_pBtnAgree;
    RefPtr<Button> m_pBtnRefuse;
    RefPtr<Node> m_pNodeManage;
    RefPtr<Node> m_pNodeSelf;
    RefPtr<Node> m_pNodeOther;
    RefPtr<Node> m_pNodeRequest;

    int m_mode = kMembers;
    int m_ownTitle = 3;
    RefPtr<QOR_FamilyMemberData> m_member;
    RefPtr<QOR_FamilyRequestData> m_request;
    QOR_FunctionFamily* m_family = nullptr;
};
