#pragma once

#include "Game/core/window/QOR_ResWindow.h"

/// The modal dialog: a title, a message that scrolls when it is long, and one or two buttons. Each button runs its
/// callback and then closes the dialog.
class QOR_LayerDialogMessage : public QOR_ResWindow {
public:
    QOR_LayerDialogMessage();

    /// A plain text as a message node.
    static RefPtr<Label> createMessage(std::string_view text);

    void setTitle(std::string_view title);
    /// The room for the message.
    Size getViewSize() const;
    /// A label is wrapped at the view's width. False for null.
    bool setShowMessage(const RefPtr<Node>& message);
    /// One button, and no close mark.
    void setShowDetail(std::string_view button, const RefPtr<Node>& message, Callback onButton);
    /// Two buttons.
    void setShowDetail(std::string_view left, std::string_view right, const RefPtr<Node>& message, Callback onLeft,
                       Callback onRight, Callback onClose = {});

private:
    void onFinishedInitialize() override;
    void showButtons(bool pair);
    void answer(Callback callback);

    Callback m_onLeft;
    Callback m_onRight;
    Callback m_onMiddle;
    Callback m_onClose;
    RefPtr<Button> m_pBtnLeft;
    RefPtr<Button> m_pBtnRight;
    RefPtr<Button> m_pBtnMiddle;
    RefPtr<Node> m_pNodeContainer;
    RefPtr<Label> m_pTextTitle;
    RefPtr<Node> m_pMenuClose;
    RefPtr<ScrollView> m_view;
};
