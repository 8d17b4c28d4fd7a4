/*
 * Builds a mail row from its layout, fills the labels from a mail and hands that same mail to a
 * callback when the row is tapped. The factory fills the row before returning it, and setMailData
 * can be called again to show another mail in it.
 */
#include "Game/social/mail/QOR_MailNodeSystem.h"

#include "Game/core/helper/Times.h"
#include "Game/core/text/Texts.h"
#include "Game/social/mail/MailIds.h"

QOR_MailNodeSystem::QOR_MailNodeSystem(bool tutorial) : QOR_ResWindow("res/mail_node_unit.ccbi"), m_tutorial(tutorial)
{
    QOR_BIND(m_pNodeSize, m_pMailIcon, m_pMailTitle, m_pSourceText, m_pTimeText, m_pLableTitle);
    bindSize();
    QOR_TAP(onViewEmailClicked);
}

RefPtr<QOR_MailNodeSystem> QOR_MailNodeSystem::create(const RefPtr<QOR_MailData>& mail, bool tutorial)
{
    const auto row = make<QOR_MailNodeSystem>(tutorial);
    if (!row)
        return nullptr;
    if (!tutorial)
        row->ignoreTutorialNodes();
    row->setMailData(mail);
    return row;
}

void QOR_MailNodeSystem::setMailData(const RefPtr<QOR_MailData>& mail)
{
    // Stored before the null check, so a null mail disarms the tap while the labels keep their
    // former text.
    m_mail = mail;
    if (!mail)
        return;
    m_pSourceText->setText(NSGameHelper::getMsg(mail::text::Sender));
    m_pTimeText->setText(NSGameHelper::getDataTimeByUnixStamp(mail->getTime(), false));
    m_pLableTitle->setText(mail->getTitle());
}

void QOR_MailNodeSystem::onViewEmailClicked()
{
    if (m_onView && m_mail)
        m_onView(m_mail);
}
