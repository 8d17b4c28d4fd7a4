/*
 * Runs the feedback window. The text input is made once the layout is bound, takes the size of its
 * placeholder node and asks this window before each insertion. Confirming checks that both fields
 * are filled, puts up the loading sign and sends; the reply takes the sign off and shows the text
 * for its code.
 */
#include "Game/social/feedback/QOR_FeedbackLayerMain.h"

#include "Engine/ui/EditBox.h"
#include "Game/shell/gates/GateIds.h"
#include "Game/shell/gates/QOR_GameController.h"
#include "Game/social/feedback/FeedbackIds.h"
#include "Game/social/feedback/FeedbackTextInput.h"
#include "Game/social/filter/QOR_DirtyWordsManager.h"

using namespace feedback;

namespace {

constexpr float kTitleOutline = 4;

} // namespace

QOR_FeedbackLayerMain::QOR_FeedbackLayerMain() : QOR_MsgWindow("res/feedback_layer_main.ccbi", Modal::AboveMenu)
{
    QOR_BIND(m_pLabelTitle, m_pEditTitle, m_pNodeTextFeild, m_pBtnOk);
    QOR_TAP(onConfirmClicked);
    bindClose("onCloseClick");
    onReply(gates::msg::FeedbackReply, &QOR_FeedbackLayerMain::onFeedback);
}

void QOR_FeedbackLayerMain::onFinishedInitialize()
{
    m_pLabelTitle->setOutline(engine::color::Black, kTitleOutline);
    m_input = make<FeedbackTextInput>();
    // Without an input the window still opens; confirming then reads an empty text and stops at
    // TextMissing.
    if (!m_input)
        return;
    m_input->setSize(m_pNodeTextFeild->size());
    // The two answers run opposite ways: the method returns true to refuse, the filter true to
    // accept.
    m_input->getTextField()->setInsertFilter([this](engine::TextField& field, std::string& inserted) {
        return !onTextFieldInsertText(field, inserted, inserted.size());
    });
    m_pNodeTextFeild->addChild(m_input);
}

bool QOR_FeedbackLayerMain::onTextFieldInsertText(engine::TextField& field, std::string_view, std::size_t)
{
    // Measures what the field holds already, not the insertion: at 689 bytes one more is let in,
    // at 690 it is refused. Bytes are counted, so an ideograph takes 3.
    if (field.text().size() >= kTextLimit) {
        showMessage(text::Full);
        return true;
    }
    std::string shown = field.text();
    if (QOR_DirtyWordsManager::replaceUnrecognizeCharCode(shown))
        field.setText(shown);
    return false;
}

void QOR_FeedbackLayerMain::onConfirmClicked()
{
    const std::string title = m_pEditTitle->text();
    const std::string content = m_input ? m_input->getContentText() : std::string();
    if (title.empty())
        return showMessage(text::TitleMissing);
    if (content.empty())
        return showMessage(text::TextMissing);
    showLoading();
    QOR_GameController::send_feedback(title, content);
}

void QOR_FeedbackLayerMain::onFeedback(QOR_MsgBuffer& reply)
{
    static constexpr ResultText kResults[] = {
        {Result::Sent, text::Sent},         {Result::Refused, text::Refused},
        {Result::TooOften, text::TooOften}, {Result::TitleMissing, text::TitleMissing},
        {Result::TooLong, text::TooLong},   {Result::TextMissing, text::TextMissing},
        {Result::Busy, text::ServerBusy}};
    removeLoading();
    const auto result = reply.next<Result>();
    if (result == Result::Sent)
        m_pEditTitle->setPlaceholder(NSGameHelper::getMsg(text::ThankYou));
    showResult(result, kResults);
}
