/*
 * Ties the music and sound buttons to the audio system. Each tap sets the state there and then
 * calls onResetWnd, which reads it back, so this row keeps no copy of its own.
 */
#include "Game/shell/settings/QOR_SettingNodeMusic.h"

#include "Game/core/audio/QOR_SystemAudio.h"

QOR_SettingNodeMusic::QOR_SettingNodeMusic() : QOR_ResWindow("res/setting_node_BGM.ccbi")
{
    QOR_BIND(m_pBtnMusicOpen, m_pBtnMusicClose, m_pBtnSoundOpen, m_pBtnSoundClose);
    bindSize();
    bindSwitch("onMusicOnClick", &QOR_SystemAudio::enableMusic, true);
    bindSwitch("onMusicOffClick", &QOR_SystemAudio::enableMusic, false);
    bindSwitch("onSoundOnClick", &QOR_SystemAudio::enableSound, true);
    bindSwitch("onSoundOffClick", &QOR_SystemAudio::enableSound, false);
}

void QOR_SettingNodeMusic::bindSwitch(std::string_view tap, void (QOR_SystemAudio::*enable)(bool), bool on)
{
    bindTap(tap, [this, enable, on] {
        (instance<QOR_SystemAudio>().*enable)(on);
        onResetWnd();
    });
}

void QOR_SettingNodeMusic::onResetWnd()
{
    const QOR_SystemAudio& audio = instance<QOR_SystemAudio>();
    // With music off only the Open button of the pair shows, and with music on only the Close
    // button; sound works alike.
    m_pBtnMusicOpen->setVisible(!audio.isMusicOn());
    m_pBtnMusicClose->setVisible(audio.isMusicOn());
    m_pBtnSoundOpen->setVisible(!audio.isSoundOn());
    m_pBtnSoundClose->setVisible(audio.isSoundOn());
}
