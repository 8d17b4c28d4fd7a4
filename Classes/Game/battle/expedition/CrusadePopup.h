#pragma once

#include "Game/battle/expedition/QOR_FunctionCrusade.h"
#include "Game/core/window/QOR_MsgWindow.h"

/// A popup over the expedition's map that works on today's state. None can be made before that has come.
class CrusadePopup : public QOR_MsgWindow {
public:
    bool init() override { return m_today && QOR_MsgWindow::init(); }

protected:
    explicit CrusadePopup(std::string layoutPath) : QOR_MsgWindow(std::move(layoutPath), Modal::FullScreen)
    {
        bindClose("onCloseClick");
    }

    const QOR_CrusadeListProtocol& today() const { return *m_today; }

private:
    RefPtr<QOR_CrusadeListProtocol> m_today = QOR_FunctionCrusade::today();
};
