#pragma once

#include "Game/battle/expedition/QOR_CrusadeNodeChapter.h"

class QOR_CrusadePageData;

/// One page of the expedition's map with its stages.
class QOR_CrusadeNodePage : public QOR_ResWindow {
public:
    QOR_CrusadeNodePage();

    /// Its stages call on `window`.
    static RefPtr<QOR_CrusadeNodePage> create(const RefPtr<QOR_CrusadePageData>& page,
                                              const QOR_CrusadeNodeChapter::WindowCalls& window);
    /// The size of a cell of the map, in percent of which the stages are placed.
    static Size getUnitSize();

private:
    void onFinishedInitialize() override;
    void setPageData(const QOR_CrusadePageData& page, const QOR_CrusadeNodeChapter::WindowCalls& window);

    RefPtr<Sprite> m_pSpriteBG;
    RefPtr<Node> m_stages;
};
