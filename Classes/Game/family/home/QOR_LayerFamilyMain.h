#pragma once

#include "Game/core/window/FeatureWindow.h"
#include "Game/family/guild/GuildIds.h"
#include "Game/family/notice/FamilyNoticeField.h"

#include <array>

class QOR_FunctionFamily;

/// The guild home of a member: the family's emblem, name and figures, its notice, its buildings, and the doors to
/// the members, the requests, other families, the chat, the rules and the board. What these open is shown in the
/// window's sub-window holder, one at a time.
class QOR_LayerFamilyMain : public FeatureWindow<QOR_FunctionFamily> {
public:
    static constexpr int kBuildingCount = 6;

    QOR_LayerFamilyMain();
    ~QOR_LayerFamilyMain() override;

    void onResetWnd() override;

    /// Shows the window in the holder, in place of the one shown before.
    void addSubLayer(const RefPtr<Node>& window);
    void resetView();
    void reloadBuilding();
    /// The guild battle's windows, by stage.
    void enterFamilyBattleResult();
    void enterFamilyBattleSign();
    void enterFamilyBattleMain();

    Node* getControlNode() const { return m_pNodeControl.get(); }

protected:
    void onFinishedInitialize() override;
    void onEnter() override;

private:
    void onHomeClicked();
    void onChatClicked();
    void onRuleClick();
    void onMemberClicked();
    void onRequestClicked();
    void onOtherFamilyClicked();
    void onMenuBoardClicked();
    void onSendNoitceClicked();
    void onNoticeReply(const guild::NoticeReply& reply);
    void onBuildUpReply(const guild::BuildUpReply& reply);
    void onBoardReply(const guild::BoardReply& reply);
    void onLogReply();
    void onBoardPart(int bit);
    void onBattleInfo();
    void onChanged();
    void onFiguresChanged();
    void onKicked();
    void onRequests();
    void onContribution();
    void showRemoved();
    bool mayEditNotice() const;
    void showRequestBadge();

    std::array<RefPtr<Node>, kBuildingCount> m_buildingHolders;
    RefPtr<Sprite> m_pSpriteAvatar;
    RefPtr<Label> m_pLableFamilyName;
    RefPtr<Label> m_pLableContribution;
    RefPtr<Label> m_pLableMember;
    RefPtr<Label> m_pLableActivePoint;
    RefPtr<Node> m_pNodeNative;
    RefPtr<Node> m_pBtSendNotice;
    RefPtr<Node> m_pNodeSub;
    RefPtr<Node> m_pNodeControl;
    RefPtr<Node> m_pNodeMsgCount;
    RefPtr<Node> m_pNodeNotice;

    FamilyNoticeField m_notice;
    int m_boardMask = 0;
    bool m_removed = false;
};
