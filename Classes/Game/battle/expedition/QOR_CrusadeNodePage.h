#pragma once

#include "Game/core/window/QOR_ResWindow.h"

class QOR_CrusadePageData;

/// One page of the expedition's map with its stages.
class QOR_CrusadeNodePage : public QOR_ResWindow {
public:
    QOR_CrusadeNodePage();

    static RefPtr<QOR_CrusadeNodePage> create(const RefPtr<QOR_CrusadePageData>& page);
    /// The size of a cell of the map, in percent of which the stages are placed.
    static Size getUnitSize();

private:
    void onFinishedInitialize() override;
    void setPageData(const QOR_CrusadePageData& page);

    RefPtr<Sprite> m_pSpriteBG;
    RefPtr<Node> m_stages;
};
