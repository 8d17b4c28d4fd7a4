/*
 * Shows one of four sprites for a kind of upgrade, plays its timeline, then reports back and
 * closes itself. The type picks the sprite through onResetWnd, at start and after each change of
 * type. The clock starts in onEnter, so every entry gets the full time.
 */
#include "Game/core/scene/QOR_LayerUpgradeEffect.h"

namespace {

constexpr float kSeconds = 2;
constexpr int kFinishTag = 1;

} // namespace

QOR_LayerUpgradeEffect::QOR_LayerUpgradeEffect(Type type, Callback onFinished)
    : QOR_ResWindow("res/QV_ui_TongYongUpgradeAnimation.ccbi"), m_type(type), m_onFinished(std::move(onFinished))
{
    QOR_BIND(m_pSpriteShengJi, m_pSpriteTuPo, m_pSpriteJueXing, m_pSpriteJinJie);
    setTouchMode(engine::TouchMode::Swallow);
}

RefPtr<QOR_LayerUpgradeEffect> QOR_LayerUpgradeEffect::createWithType(Type type, Callback onFinished)
{
    // A number cast to Type may lie outside 1 to 4; 0 or 5 would match no sprite.
    if (type < Type::LevelUp || type > Type::StarUpgrade)
        return nullptr;
    return make<QOR_LayerUpgradeEffect>(type, std::move(onFinished));
}

void QOR_LayerUpgradeEffect::onFinishedInitialize()
{
    onResetWnd();
    setPosition(engine::screenSize().center());
}

void QOR_LayerUpgradeEffect::onEnter()
{
    QOR_ResWindow::onEnter();
    // A timer left from an earlier entry would otherwise finish the effect too early.
    stopAction(kFinishTag);
    run(act::sequence({act::delay(kSeconds), act::call([this] { finish(); })}), kFinishTag);
    if (animator())
        animator()->play("Default Timeline");
}

void QOR_LayerUpgradeEffect::setAnimationType(Type type)
{
    m_type = type;
    onResetWnd();
}

void QOR_LayerUpgradeEffect::onResetWnd()
{
    m_pSpriteShengJi->setVisible(m_type == Type::LevelUp);
    m_pSpriteTuPo->setVisible(m_type == Type::Breakthrough);
    m_pSpriteJueXing->setVisible(m_type == Type::Awakening);
    m_pSpriteJinJie->setVisible(m_type == Type::StarUpgrade);
}

void QOR_LayerUpgradeEffect::finish()
{
    if (m_onFinished)
        m_onFinished();
    popWindow();
}
