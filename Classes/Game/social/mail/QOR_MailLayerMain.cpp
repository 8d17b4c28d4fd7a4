/*
 * Lists the mails and loads older pages as the player scrolls. The rows come straight from the
 * controller's list, so the table must be reloaded whenever that list changes. Filling the last
 * row asks for the next page, and onList shows it and sets the scroll position. Tapping a row
 * opens the detail window, whose callbacks lead to a draw, a delete or a read notice. The
 * controller handles the replies first, so the handlers here find the list already updated.
 */
#include "Game/social/mail/QOR_MailLayerMain.h"

#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/Fitting.h"
#include "Game/core/lists/UnitSource.h"
#include "Game/core/reward/QOR_LayerIconRewardMore.h"
#include "Game/core/text/Texts.h"
#include "Game/shell/tutorial/QOR_TutorialManager.h"
#include "Game/social/mail/QOR_FunctionMail.h"
#include "Game/social/mail/QOR_MailDetailLayer.h"
#include "Game/social/mail/QOR_MailNodeSystem.h"

using namespace mail;

namespace {

// The limit for the count label is in bytes, not characters.
constexpr std::size_t kCountBytes = 63;
/// How far a new page scrolls on past the rows that were at the bottom.
constexpr float kIntoNewPage = 100;

} // namespace

QOR_MailLayerMain::QOR_MailLayerMain() : FeatureWindow("res/mail_layer_list.ccbi", Modal::FullScreen)
{
    QOR_BIND(m_pMailNum, m_pPositionSign, m_pSpBackground);
    QOR_TAP(onCloseClicked);
    onReply(msg::ListReply, &QOR_MailLayerMain::onList);
    onReply(msg::DrawReply, &QOR_MailLayerMain::onDraw);
    onReply(msg::DeleteReply, &QOR_MailLayerMain::onDelete);
    // Each draw, delete and read asks for the count again; the controller has it first.
    onReply(msg::NewCountReply, &QOR_MailLayerMain::onResetWnd);
}

void QOR_MailLayerMain::onFinishedInitialize()
{
    QOR_FunctionMail& mailbox = controller();
    // Without new mails the list held is shown as it is. Otherwise only mails newer than the first
    // one are fetched, or the first page when nothing is held yet.
    if (mailbox.getReadCount() != 0) {
        if (!mailbox.getMailList().empty())
            QOR_FunctionMail::send_mail_info(mailbox.getMailList().front()->getUID(), Page::Newer);
        else
            QOR_FunctionMail::send_mail_info(0, Page::Older);
    }
    m_cellSize = QOR_MailNodeSystem::getNodeSize();
    NSGameHelper::adjustScrollNode(m_pPositionSign);
    NSGameHelper::adjustScrollNode(m_pSpBackground);
    m_table = addTableView(*m_pPositionSign, *this, TableView::FillOrder::TopDown);
    scrollToTop();
    // Checked each frame because the tutorial can end while the window is open; the timer stops
    // itself once it has.
    startTimer(&QOR_MailLayerMain::checkIsGuiding, Timing::everyFrame());
    onResetWnd();
}

void QOR_MailLayerMain::scrollToTop()
{
    // Offsets are measured from the bottom: 0 shows the end of the list. With a view of 400 and
    // rows of 1000 in all, the top is at -600.
    m_table->setOffset({0, m_table->size().height - m_table->contentSize().height});
}

void QOR_MailLayerMain::checkIsGuiding()
{
    const bool guiding = instance<QOR_TutorialManager>().getIsGuiding();
    m_table->setTouchEnabled(!guiding);
    if (!guiding)
        stopTimer(&QOR_MailLayerMain::checkIsGuiding);
}

// A count of 0 empties the label instead of showing a zero.
void QOR_MailLayerMain::onResetWnd()
{
    const u16 count = controller().getReadCount();
    m_pMailNum->setText(count != 0 ? NSGameHelper::cutToBytes(NSGameHelper::fillMsg(text::NewCount, count), kCountBytes)
                                   : "");
}

std::size_t QOR_MailLayerMain::cellCount()
{
    const QOR_FunctionMail* mailbox = dynamic_cast<const QOR_FunctionMail*>(getTargetFunction());
    // Without a mailbox the table is simply empty.
    return mailbox ? mailbox->getMailList().size() : 0;
}

void QOR_MailLayerMain::fillCell(engine::TableCell& cell, std::size_t index)
{
    // Cells are filled again for other rows, so the previous row has to go first.
    cell.removeAllChildren();
    const QOR_FunctionMail* mailbox = dynamic_cast<const QOR_FunctionMail*>(getTargetFunction());
    if (!mailbox || index >= mailbox->getMailList().size())
        return;
    const RefPtr<QOR_MailData>& mail = mailbox->getMailList()[index];
    const bool tutorial = int(index) == instance<QOR_TutorialManager>().getCellIndex();
    if (const auto row = QOR_MailNodeSystem::create(mail, tutorial)) {
        row->setViewCallBack([this](const RefPtr<QOR_MailData>& viewed) { ViewDetail(viewed); });
        cell.addChild(row);
    }
    // The last row being filled means that the end of the list is near. m_pageRequested keeps it
    // to one request, however often the row is filled before the reply.
    if (index + 1 == mailbox->getMailList().size() && !m_pageRequested) {
        QOR_FunctionMail::send_mail_info(mail->getUID(), Page::Older);
        showLoading();
        m_pageRequested = true;
        // The table may still be making its first cells.
        m_heightAtRequest = float(mailbox->getMailList().size()) * m_cellSize.height;
    }
}

void QOR_MailLayerMain::ViewDetail(const RefPtr<QOR_MailData>& mail)
{
    instance<QOR_TutorialManager>().trigpetComplete(false);
    const auto detail = controller().makeWindow<QOR_MailDetailLayer>();
    if (!detail)
        return;
    detail->setMailData(mail);
    detail->setCommitCallBack(guarded([this](const RefPtr<QOR_MailData>& drawn) { DrawCall(drawn); }));
    detail->setCloseCallBack(guarded([this](const RefPtr<QOR_MailData>& read) { ReadCall(read); }));
    pushWindow(detail);
}

void QOR_MailLayerMain::DrawCall(const RefPtr<QOR_MailData>& mail)
{
    instance<QOR_TutorialManager>().trigpetComplete(false);
    if (!mail)
        return;
    // Holds on to the mail, because the controller drops it from the list before onDraw shows its
    // rewards.
    m_drawing = mail;
    showLoading();
    // The same button serves both cases: a mail with rewards is drawn and one without is deleted,
    // matching the button text in the detail window.
    if (!mail->GetRewards().empty())
        controller().send_mail_draw_reward(mail->getUID());
    else
        controller().send_mail_delete(mail->getUID());
    QOR_FunctionMail::send_mail_unread_num();
}

void QOR_MailLayerMain::ReadCall(const RefPtr<QOR_MailData>& mail)
{
    if (mail)
        QOR_FunctionMail::send_mail_read(mail->getUID());
    QOR_FunctionMail::send_mail_unread_num();
}

// Call this after the controller has removed the mail, so that cellCount already gives the new
// number of rows.
void QOR_MailLayerMain::reloadTableViewAfterRemoveMail()
{
    NSGameHelper::reloadTableViewNoChangePos(m_table);
}

void QOR_MailLayerMain::onCloseClicked()
{
    QOR_FunctionMail::send_mail_unread_num();
    enterFunction(FunctionType::Home);
}

void QOR_MailLayerMain::onDraw(const DrawReply& reply)
{
    removeLoading();
    // A refusal is told to the player; a result that is neither this nor Drawn passes without a
    // message.
    if (reply.result == DrawResult::Refused)
        return showMessage(text::DrawRefused);
    if (reply.result != DrawResult::Drawn)
        return;
    showMessage(text::Drawn);
    // The mailbox may have been opened anew since the draw was asked for; that one knows of no draw.
    if (const RefPtr<QOR_MailData> drawn = std::exchange(m_drawing, nullptr))
        pushWindow(QOR_LayerIconRewardMore::create(drawn->GetRewards()));
    reloadTableViewAfterRemoveMail();
}

void QOR_MailLayerMain::onDelete(const DeleteReply& reply)
{
    static constexpr ResultText kResults[] = {{DeleteResult::Deleted, text::Deleted},
                                              {DeleteResult::Refused, text::DeleteRefused},
                                              {DeleteResult::Gone, text::DeleteGone}};
    removeLoading();
    showResult(reply.result, kResults);
    if (reply.result == DeleteResult::Deleted)
        reloadTableViewAfterRemoveMail();
}

void QOR_MailLayerMain::onList(const ListReply& reply)
{
    removeLoading();
    // An empty page leaves m_pageRequested set, so the last row does not go on asking once there
    // are no older mails.
    if (reply.result != ListResult::Listed || reply.mails.empty())
        return;
    // Cleared before the reload, which may fill the new last row and ask for the next page;
    // clearing it afterwards would lose that request's mark.
    m_pageRequested = false;
    // A page that the first rows asked for, because the list ended in view before anyone scrolled, leaves the list
    // at its top; only one that scrolling to the end asked for moves on into it.
    const bool atTop = m_table->offset().y <= m_table->minOffset().y + 1;
    // The old offset had to be read before this, since the reload changes the content height and
    // the limits with it.
    m_table->reload();
    onResetWnd();
    const float viewHeight = m_table->size().height;
    const float contentHeight = m_table->contentSize().height;
    // Adding rows below shifts the old ones up by the added height. With 1000 at the request, 2000
    // now and kIntoNewPage of 100, the offset is 1000 - 2000 + 100 = -900: the old bottom rows are
    // at -1000, and the view moves 100 further into the new ones.
    if (reply.page == Page::Older && contentHeight > viewHeight && !atTop)
        m_table->setOffset({0, m_heightAtRequest - contentHeight + kIntoNewPage});
    else
        scrollToTop();
}
