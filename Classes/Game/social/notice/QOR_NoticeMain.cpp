/*
 * Shows the stored notice as rich text in a scroll view and, on the button, closes and lets the
 * notice data open what follows.
 */
#include "Game/social/notice/QOR_NoticeMain.h"

#include "Game/core/helper/Fitting.h"
#include "Game/core/widgets/QOR_RichText.h"
#include "Game/social/notice/QOR_NoticeData.h"

QOR_NoticeMain::QOR_NoticeMain() : QOR_FunctionAblity("res/notice_layer_01.ccbi", Modal::FullScreen)
{
    QOR_BIND(m_pScaleSpriteFrame, m_pNodeContainel);
    QOR_TAP(onNextClicked);
}

void QOR_NoticeMain::onFinishedInitialize()
{
    // Must exist before the reset, which puts the text into it.
    m_view = m_pNodeContainel->emplaceChild<ScrollView>(m_pNodeContainel->size());
    onResetWnd();
}

void QOR_NoticeMain::onResetWnd()
{
    const auto text = make<QOR_RichText>(m_pNodeContainel->size().width);
    text->setRichText(instance<QOR_NoticeData>().getNotice());
    NSGameHelper::showFromTop(*m_view, text);
}

void QOR_NoticeMain::onNextClicked()
{
    // Closed first, because the next call may push the sign-in window.
    popWindow();
    instance<QOR_NoticeData>().goNextWindow();
}
