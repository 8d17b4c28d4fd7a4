#pragma once

#include "Game/core/window/QOR_ResWindow.h"
#include "Game/social/mail/QOR_MailReward.h"

/// One day of the sign-in window: the day, its reward, and whether it has been signed.
class QOR_SignNodeItemView : public QOR_ResWindow {
public:
    /// Measured on a cell without a reward.
    static Size getUnitSize();

    QOR_SignNodeItemView();

    /// The day's place in the list: 0 is today.
    void setData(const RefPtr<QOR_MailReward>& reward, int index);
    void onResetWnd() override;

private:
    void onFinishedInitialize() override;

    RefPtr<QOR_MailReward> m_reward;
    int m_index = 0;

    RefPtr<Label> m_pLabelTime;
    RefPtr<Node> m_pNodePos;
    RefPtr<Node> m_pNodeSigned;
    RefPtr<Node> m_pNodeNotSign;
};
