/*
 * Declares a zone tab that holds its range and reports it when tapped.
 */
#pragma once

#include "Game/core/window/QOR_ResWindow.h"

/// The server chooser's tab for one zone.
class QOR_NodeServerZone : public QOR_ResWindow {
public:
    static Size getWndSize();

    QOR_NodeServerZone();

    void setDetail(int first, int last);
    void select(bool selected);
    void setSelectCallBack(std::function<void(int first, int last)> onSelect) { m_onSelect = std::move(onSelect); }

private:
    void onServerZoneClicked();

    RefPtr<Button> m_pBtnServer;
    // Both ends belong to the range and count from 1; 0 means that setDetail() hasn't run yet.
    int m_first = 0;
    int m_last = 0;
    std::function<void(int first, int last)> m_onSelect;
};
