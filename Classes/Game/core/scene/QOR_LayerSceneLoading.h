#pragma once

#include "Game/core/window/QOR_MsgWindow.h"

/// The screen between login and the game. Once it shows, it has the player's data loaded.
class QOR_LayerSceneLoading : public QOR_MsgWindow {
public:
    QOR_LayerSceneLoading();

    static RefPtr<engine::Scene> scene();

private:
    void onFinishedInitialize() override;
    /// Asks for the player's data, and again after a while until the data has come.
    void load();

    RefPtr<Label> m_pLoadingText;
};
