#pragma once

#include "Game/core/window/QOR_ResWindow.h"

class QOR_SystemAudio;

/// The settings row with the switches for music and sound. Each switch is two buttons, of which one shows.
class QOR_SettingNodeMusic : public QOR_ResWindow {
public:
    QOR_SettingNodeMusic();

    void onResetWnd() override;

private:
    void bindSwitch(std::string_view tap, void (QOR_SystemAudio::*enable)(bool), bool on);

    RefPtr<Button> m_pBtnMusicOpen;
    RefPtr<Button> m_pBtnMusicClose;
    RefPtr<Button> m_pBtnSoundOpen;
    RefPtr<Button> m_pBtnSoundClose;
};
