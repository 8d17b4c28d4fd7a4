/*
 * Declares a window that is also its own table source: the row count, the row size and the content
 * of each cell come from its overrides. Replies for the list, a draw and a deletion arrive in
 * three separate private handlers, each with its own reply type.
 */
#pragma once

#include "Game/core/window/FeatureWindow.h"
#include "Game/social/mail/MailIds.h"

class QOR_FunctionMail;

/// The mailbox: the mails held, newest on top, with the next page fetched when the last row comes into view.
class QOR_MailLayerMain : public FeatureWindow<QOR_FunctionMail>, public engine::TableSource {
public:
    QOR_MailLayerMain();

    void onResetWnd() override;

    std::size_t cellCount() override;
    // The index is ignored, so all rows share one size, whatever m_cellSize holds at the time of
    // the call.
    Size cellSize(std::size_t) override { return m_cellSize; }
    void fillCell(engine::TableCell& cell, std::size_t index) override;

    void ViewDetail(const RefPtr<QOR_MailData>& mail);
    void DrawCall(const RefPtr<QOR_MailData>& mail);
    void ReadCall(const RefPtr<QOR_MailData>& mail);
    void reloadTableViewAfterRemoveMail();

private:
    void onFinishedInitialize() override;
    void checkIsGuiding();
    void onList(const mail::ListReply& reply);
    void onDraw(const mail::DrawReply& reply);
    void onDelete(const mail::DeleteReply& reply);
    void onCloseClicked();
    void scrollToTop();

    RefPtr<TableView> m_table;
    Size m_cellSize;
    bool m_pageRequested = false;
    float m_heightAtRequest = 0;
    RefPtr<QOR_MailData> m_drawing;

    RefPtr<Label> m_pMailNum;
    RefPtr<Node> m_pPositionSign;
    RefPtr<NineSlice> m_pSpBackground;
};
