#pragma once

#include "Game/core/net/QOR_MsgDeliver.h"
#include "Game/core/net/Requests.h"
#include "Game/core/window/QOR_ResWindow.h"

/// A layout window that also receives server messages. It registers their ids in its constructor.
class QOR_MsgWindow : public QOR_ResWindow, public QOR_MsgDeliver {
public:
    using QOR_ResWindow::QOR_ResWindow;
};
