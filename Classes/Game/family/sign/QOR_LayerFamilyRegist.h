#pragma once

#include "Game/family/buildings/QOR_FamilyBuildingWindow.h"

class QOR_FamilySignLog;
class QOR_MsgBuffer;

/// The shrine, where members sign in a few times a day within its open hours: the hours, the sign-ins done, the
/// cost of the next, a button that counts down to it, and who signed in lately and what it gave them.
class QOR_LayerFamilyRegist : public QOR_FamilyBuildingWindow {
public:
    QOR_LayerFamilyRegist();

    void onResetWnd() override;
    void tick(float seconds = 0);
    void updateTime();
    void updateRichText();
    void onRegistClicked();

    /// The line of the log for a member's sign-in; a reward of an unknown template is left out.
    static std::string logLine(const QOR_FamilySignLog& log);

protected:
    void onFinishedInitialize() override;

private:
    void onSign(QOR_MsgBuffer& reply);
    void onSignInfo();

    RefPtr<Label> m_pLabelSignTime;
    RefPtr<Label> m_pLabelSignTimes;
    RefPtr<Label> m_pLabelSignCost;
    RefPtr<Button> m_pBtnRegist;
    RefPtr<Label> m_pLabelTips;
    RefPtr<Node> m_pNodeLog;

    RefPtr<ScrollView> m_log;
    u32 m_nextCost = 0;
};
