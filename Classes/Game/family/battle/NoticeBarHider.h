#pragma once

#include "Game/core/scene/QOR_SceneMain.h"

/// Hides the notice bar while a window is open, and gives it back as it was.
class NoticeBarHider {
public:
    void hide()
    {
        QOR_SceneMain* scene = QOR_SceneMain::getCurrentInstance();
        QOR_Window* bar = scene ? scene->getSystemMsgLayer() : nullptr;
        if (!bar)
            return;
        m_wasVisible = bar->isVisible();
        bar->setVisible(false);
    }
    void restore() const
    {
        QOR_SceneMain* scene = QOR_SceneMain::getCurrentInstance();
        if (QOR_Window* bar = scene ? scene->getSystemMsgLayer() : nullptr)
            bar->setVisible(m_wasVisible);
    }

private:
    bool m_wasVisible = true;
};
