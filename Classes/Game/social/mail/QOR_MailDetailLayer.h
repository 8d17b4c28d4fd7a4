#pragma once

#include "Game/core/window/FeatureWindow.h"
#include "Game/social/mail/QOR_MailData.h"

class QOR_FunctionMail;

/// An opened mail: its title, its body and its rewards. Confirming draws the rewards, or deletes a mail without any.
class QOR_MailDetailLayer : public FeatureWindow<QOR_FunctionMail> {
public:
    using MailCallback = std::function<void(const RefPtr<QOR_MailData>& mail)>;

    QOR_MailDetailLayer();

    void setMailData(const RefPtr<QOR_MailData>& mail);
    void setCommitCallBack(MailCallback callback) { m_onCommit = std::move(callback); }
    void setCloseCallBack(MailCallback callback) { m_onClose = std::move(callback); }
    bool hasRewards() const { return m_hasRewards; }

private:
    void onFinishedInitialize() override;
    void onCloseClick();
    void onComitClicked();

    RefPtr<QOR_MailData> m_mail;
    MailCallback m_onCommit;
    MailCallback m_onClose;
    bool m_hasRewards = false;
    RefPtr<ScrollView> m_body;
    RefPtr<ScrollView> m_rewards;

    RefPtr<Node> m_pNodeContent;
    RefPtr<Node> m_pMailTitle;
    RefPtr<Node> m_pNodeRewardList;
    RefPtr<Button> m_pBtnCommit;
    RefPtr<Label> m_pLabelTitle;
    /// The heading over the rewards, and what a letter without any says in their place.
    RefPtr<Node> m_pNodeRewards;
    RefPtr<Node> m_pNodeNoRewards;
};
