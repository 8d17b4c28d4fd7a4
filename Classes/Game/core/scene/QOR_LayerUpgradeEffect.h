#pragma once

#include "Game/core/window/QOR_ResWindow.h"

/// The two-second celebration of a step up. Nothing can be touched meanwhile, even when it is hidden. A battle that
/// covers the scene at once, as after a campaign win, would hide it; it starts again when its scene is back.
class QOR_LayerUpgradeEffect : public QOR_ResWindow {
public:
    enum class Type : u16 { LevelUp = 1, Breakthrough, Awakening, StarUpgrade };

    QOR_LayerUpgradeEffect(Type type, Callback onFinished);

    /// For the main scene's `pushUpgradeAnimation`. Null for an unknown type.
    static RefPtr<QOR_LayerUpgradeEffect> createWithType(Type type, Callback onFinished = {});

    Type getAnimationType() const { return m_type; }
    void setAnimationType(Type type);

    bool onTouchBegan(const engine::Touch&) override { return true; }
    bool takesTouchesWhileHidden() const override { return true; }

private:
    void onFinishedInitialize() override;
    void onEnter() override;
    void onResetWnd() override;
    void finish();

    Type m_type;
    Callback m_onFinished;
    RefPtr<Sprite> m_pSpriteShengJi;
    RefPtr<Sprite> m_pSpriteTuPo;
    RefPtr<Sprite> m_pSpriteJueXing;
    RefPtr<Sprite> m_pSpriteJinJie;
};
