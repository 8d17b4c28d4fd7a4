#pragma once

#include "Game/core/window/QOR_ResWindow.h"

/// The strip of entrances at the bottom of the main scene, which stays over every feature window.
class QOR_LayerMainMenu : public QOR_ResWindow {
public:
    QOR_LayerMainMenu();

private:
    void onFinishedInitialize() override;

    std::array<RefPtr<Node>, 6> m_slots;
};
