/*
 * Asks for the unread count on construction, then keeps the entrance's flag in step with the
 * mailbox, on each count reply and on a repeating timer. A tap is reported to the tutorial before
 * the base class handles it.
 */
#include "Game/social/mail/QOR_NodeMailEntrance.h"

#include "Game/shell/tutorial/QOR_TutorialManager.h"
#include "Game/shell/tutorial/TutorialIds.h"
#include "Game/social/mail/QOR_FunctionMail.h"

namespace {

constexpr float kCheckSeconds = 2;

} // namespace

QOR_NodeMailEntrance::QOR_NodeMailEntrance()
{
    onReply(mail::msg::NewCountReply, &QOR_NodeMailEntrance::onResetWnd);
    QOR_FunctionMail::send_mail_unread_num();
}

void QOR_NodeMailEntrance::onFinishedInitialize()
{
    setTag(tutorial::tag::Mail);
    QOR_FunctionEntrance::onFinishedInitialize();
    adjustFlag();
}

void QOR_NodeMailEntrance::onResetWnd()
{
    // Each count reply leads here again, so the running timer is stopped before a new one starts.
    stopTimer(&QOR_NodeMailEntrance::checkCount);
    QOR_FunctionEntrance::onResetWnd();
    startTimer(&QOR_NodeMailEntrance::checkCount, Timing::every(kCheckSeconds));
    // Checked at once, not only after the first interval, because the lines below copy the flag's
    // visibility to the controller.
    checkCount();
    if (QOR_Function* controller = getTargetFunction())
        controller->setShowRedPoint(m_pNodeFlag1 && m_pNodeFlag1->isVisible());
}

void QOR_NodeMailEntrance::checkCount()
{
    // Null when the target is missing or of another type; the flag is then hidden.
    const auto* mailbox = dynamic_cast<const QOR_FunctionMail*>(getTargetFunction());
    if (m_pNodeFlag1)
        m_pNodeFlag1->setVisible(mailbox && mailbox->getReadCount() != 0);
}

void QOR_NodeMailEntrance::onEntranceClicked()
{
    QOR_TutorialManager& tutorial = instance<QOR_TutorialManager>();
    tutorial.setCurrentTutorialNodeTag(tutorial::tag::Mail);
    tutorial.trigpetComplete(false);
    QOR_FunctionEntrance::onEntranceClicked();
}
