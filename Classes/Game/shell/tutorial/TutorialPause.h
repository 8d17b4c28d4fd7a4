#pragma once

#include "Game/shell/tutorial/QOR_TutorialManager.h"

/// Reports a dialog to the tutorial as open for as long as this object lives.
class TutorialPause {
public:
    explicit TutorialPause(std::string key) : m_key(std::move(key))
    {
        instance<QOR_TutorialManager>().SetModelDilogState(m_key, true);
    }
    TutorialPause(const TutorialPause&) = delete;
    TutorialPause& operator=(const TutorialPause&) = delete;
    ~TutorialPause()
    {
        if (auto* manager = instanceIfAlive<QOR_TutorialManager>())
            manager->SetModelDilogState(m_key, false);
    }

private:
    std::string m_key;
};
