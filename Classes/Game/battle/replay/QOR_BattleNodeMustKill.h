#pragma once

#include "Game/core/window/QOR_ResWindow.h"

class QOR_PartnerTemplate;

/// The banner that sweeps over the screen before a must-kill, and removes itself.
class QOR_BattleNodeMustKill : public QOR_ResWindow {
public:
    QOR_BattleNodeMustKill();

    void setTemplate(const QOR_PartnerTemplate& partner, int rank);
    /// A defender gets only the skill's name, small and beside `point` on the screen. Call it once on stage.
    void resetPosForEnermy(int position, Vec2 point);

private:
    void onFinishedInitialize() override;

    RefPtr<Node> m_pNodeRoot;
    RefPtr<Sprite> m_pSpriteCard1;
    RefPtr<Node> m_pSpritePanel1;
    RefPtr<Node> m_pSpriteInk;
    RefPtr<Label> m_pTTFName2;
};
