/*
 * Hands the typed text, unchecked, to the callback given at construction.
 */
#include "Game/shell/settings/QOR_SettingNodeCodeGift.h"

QOR_SettingNodeCodeGift::QOR_SettingNodeCodeGift(CodeCallback onCode)
    : QOR_ResWindow("res/setting_node_giftexchange.ccbi"), m_onCode(std::move(onCode))
{
    QOR_BIND(m_pEditBox);
    bindSize();
    QOR_TAP(onCodeRewardClick);
}
