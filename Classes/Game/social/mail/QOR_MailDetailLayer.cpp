/*
 * Shows one mail and reports how the player leaves it. setMailData fills two scroll views made
 * during initialization, so it must come after that, and picks the button text by whether there
 * are rewards. The window sends nothing itself: both buttons hand the mail to a callback, if one
 * is set, and then close the window.
 */
#include "Game/social/mail/QOR_MailDetailLayer.h"

#include "Game/core/helper/Sprites.h"
#include "Game/core/reward/QOR_LayerIconUnitContainer.h"
#include "Game/core/text/Texts.h"
#include "Game/core/widgets/QOR_RichText.h"
#include "Game/social/mail/MailIds.h"

using namespace mail;

QOR_MailDetailLayer::QOR_MailDetailLayer() : FeatureWindow("res/mail_layer_reward.ccbi", Modal::FullScreen)
{
    QOR_BIND(m_pNodeContent, m_pMailTitle, m_pNodeRewardList, m_pBtnCommit, m_pLabelTitle);
    QOR_BIND_OPTIONAL(m_pNodeRewards, m_pNodeNoRewards);
    QOR_TAP(onCloseClick, onComitClicked);
}

void QOR_MailDetailLayer::onFinishedInitialize()
{
    m_rewards = m_pNodeRewardList->emplaceChild<ScrollView>(m_pNodeRewardList->size(), engine::Direction::Horizontal);
    m_body = m_pNodeContent->emplaceChild<ScrollView>(m_pNodeContent->size());
}

void QOR_MailDetailLayer::setMailData(const RefPtr<QOR_MailData>& mail)
{
    m_mail = mail;
    if (!mail)
        return;
    const auto text = make<QOR_RichText>(m_pNodeContent->size().width);
    text->setRichText(mail->getContent());
    m_body->setContainer(text);
    // Lines the top of the text up with the top of the view. A text of 500 in a view of 300 gets
    // -200, and a short one of 100 gets 200.
    m_body->setOffset({0, m_body->size().height - text->size().height});
    m_pLabelTitle->setText(mail->getTitle());

    const RewardList rewards = mail->GetRewards();
    m_hasRewards = !rewards.empty();
    if (m_hasRewards) {
        if (const auto icons = QOR_LayerIconUnitContainer::create(rewards)) {
            icons->setSize(m_rewards->size());
            m_rewards->setContainer(icons);
        }
    }
    // With 4 rewards the strip stays fixed; from 5 on it can be dragged.
    m_rewards->setTouchEnabled(rewards.size() > kRewardsInView);
    if (m_pNodeRewards)
        m_pNodeRewards->setVisible(m_hasRewards);
    if (m_pNodeNoRewards)
        m_pNodeNoRewards->setVisible(!m_hasRewards);
    NSGameHelper::setControlButtonTitleAllState(m_pBtnCommit,
                                                NSGameHelper::getMsg(m_hasRewards ? text::Draw : text::Delete));
}

void QOR_MailDetailLayer::onCloseClick()
{
    if (m_onClose)
        m_onClose(m_mail);
    popWindow();
}

void QOR_MailDetailLayer::onComitClicked()
{
    if (m_onCommit)
        m_onCommit(m_mail);
    popWindow();
}
