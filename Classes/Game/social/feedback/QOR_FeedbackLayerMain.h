#pragma once

#include "Game/core/net/QOR_MsgDeliver.h"
#include "Game/core/window/QOR_MsgWindow.h"

class FeedbackTextInput;
namespace engine {
class EditBox;
class TextField;
} // namespace engine

/// Sends the player's feedback: a title and a longer text.
class QOR_FeedbackLayerMain : public QOR_MsgWindow {
public:
    QOR_FeedbackLayerMain();

    void onFeedback(QOR_MsgBuffer& reply);
    /// Asked before each insertion into the text; true refuses it.
    bool onTextFieldInsertText(engine::TextField& field, std::string_view text, std::size_t length);

private:
    void onFinishedInitialize() override;
    void onConfirmClicked();

    RefPtr<FeedbackTextInput> m_input;

    RefPtr<Label> m_pLabelTitle;
    RefPtr<engine::EditBox> m_pEditTitle;
    RefPtr<Node> m_pNodeTextFeild;
    RefPtr<Button> m_pBtnOk;
};
