/*
 * Declares a dialog that passes the entered text and itself to a callback, which then has to close
 * it.
 */
#pragma once

#include "Game/core/window/QOR_ResWindow.h"

namespace engine {
class EditBox;
}

/// Asks for one line of text.
class QOR_InputLayerEditbox : public QOR_ResWindow {
public:
    /// Decides whether the dialog closes.
    using ConfirmCallback = std::function<void(const std::string& text, QOR_InputLayerEditbox& dialog)>;

    QOR_InputLayerEditbox();

    void setConfirmCallBack(ConfirmCallback callback) { m_onConfirm = std::move(callback); }
    void setEditboxPlaceHolder(std::string_view text);

private:
    void onConfirmClicked2();

    // While this is empty, confirming closes the dialog and the text goes nowhere.
    ConfirmCallback m_onConfirm;
    RefPtr<engine::EditBox> m_pEditBox;
    RefPtr<Button> m_pBtnOk;
};
