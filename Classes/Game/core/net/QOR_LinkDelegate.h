#pragma once

#include "Game/core/Types.h"

#include <functional>

/// What the socket and its heartbeat need from the rest of the game: the state of the login, and a way to speak to
/// the player. Called on the main thread only.
class QOR_LinkDelegate {
public:
    virtual ~QOR_LinkDelegate() = default;

    virtual bool getIsLogined() const = 0;
    /// Set while a reconnect runs; unforced requests are dropped meanwhile.
    virtual bool getIsConnecting() const = 0;
    virtual void setIsConnecting(bool connecting) = 0;

    /// Logs in again over a link that has come back.
    virtual void doSendVersion() = 0;
    virtual void doLogout() = 0;

    virtual void showLinkOverlay(float seconds) = 0;
    virtual void removeLinkOverlay() = 0;
    /// A dialog with one button.
    virtual void showLinkDialog(TextId title, TextId body, TextId button, std::function<void()> onTap) = 0;
};
