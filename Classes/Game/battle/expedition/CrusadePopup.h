#pragma once

#include "Game/battle/expedition/QOR_FunctionCrusade.h"
#include "Game/core/window/FeatureWindow.h"

/// A popup over the expedition's map that works on today's state. None can be made before that has come.
class CrusadePopup : public FeatureWindow<QOR_FunctionCrusade> {
public:
    bool init() override { return m_today && FeatureWindow::init(); }

protected:
    explicit CrusadePopup(std::string layoutPath) : FeatureWindow(std::move(layoutPath), Modal::FullScreen)
    {
        // The role header stays as the map has it.
        setSkipTurnOnEnter(true);
        bindClose("onCloseClick");
    }

    const QOR_CrusadeListProtocol& today() const { return *m_today; }

private:
    RefPtr<QOR_CrusadeListProtocol> m_today = QOR_FunctionCrusade::today();
};
