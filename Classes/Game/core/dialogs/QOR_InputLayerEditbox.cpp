/*
 * Hands the text of an edit box to the callback that was set, or just closes without one.
 */
#include "Game/core/dialogs/QOR_InputLayerEditbox.h"

#include "Engine/ui/EditBox.h"

QOR_InputLayerEditbox::QOR_InputLayerEditbox() : QOR_ResWindow("res/message_layer_exitbox.ccbi")
{
    QOR_BIND(m_pEditBox, m_pBtnOk);
    QOR_TAP(onConfirmClicked2);
}

void QOR_InputLayerEditbox::setEditboxPlaceHolder(std::string_view text)
{
    m_pEditBox->setPlaceholder(text);
}

void QOR_InputLayerEditbox::onConfirmClicked2()
{
    // Runs a copy, since the callback may close the dialog that owns m_onConfirm.
    if (const ConfirmCallback callback = m_onConfirm)
        callback(m_pEditBox->text(), *this);
    else
        popWindow();
}
