#pragma once

#include "Game/core/window/QOR_ResWindow.h"

class QOR_PartnerData;

/// One of the home screen's six team slots, centred on its origin.
class QOR_HomeNodeSelect : public QOR_ResWindow {
public:
    explicit QOR_HomeNodeSelect(engine::TapHandler onClicked);

    void setPartnerData(QOR_PartnerData* partner);

private:
    void onNodeClicked();

    engine::TapHandler m_onClicked;
    RefPtr<Node> m_pPartnerIcon;
    RefPtr<Sprite> m_pSpriteFrame;
};
