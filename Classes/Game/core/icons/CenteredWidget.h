#pragma once

#include "Game/core/window/QOR_ResWindow.h"

/// A small layout window that is drawn around its origin, and so also scales about that and not about its corner.
class CenteredWidget : public QOR_ResWindow {
protected:
    explicit CenteredWidget(std::string layoutPath) : QOR_ResWindow(std::move(layoutPath)) { setAnchor({}); }
};
