/*
 * Runs the icon of one feature: its pictures, its open or closed look, its particle effect and its
 * flags. Initialisation hides the extras, notes where the flag stands and fetches the pictures
 * before the look is reset; a tap then goes through the inherited gate. Layouts may leave parts
 * out, hence the many null tests.
 */
#include "Game/shell/entrance/QOR_FunctionEntrance.h"

#include "Engine/gfx/ParticleEmitter.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/Sprites.h"
#include "Game/shell/functions/QOR_FunctionConfigure.h"

namespace {

constexpr Vec2 kFlagInset{20, 20};
constexpr Vec2 kDeepFlagInset{38, 40};
constexpr float kFlagScale = 1.5f;

} // namespace

QOR_FunctionEntrance::QOR_FunctionEntrance(std::string layoutPath) : EntranceWindow(std::move(layoutPath))
{
    QOR_BIND_OPTIONAL(m_pNodeMenu, m_pMenuIcon, m_pSpriteNameBg, m_pSpriteName, m_pNodeEffect, m_pNodeFlag1,
                      m_pLabelFlag1, m_pNodeFlag2, m_pLabelFlag2, m_pSpirteIcon);
    QOR_TAP(onEntranceClicked);
}

void QOR_FunctionEntrance::onFinishedInitialize()
{
    hideEffect();
    // Flags and name start hidden whatever the layout says, so code that wants them seen must show
    // them after this step.
    for (Node* part : std::initializer_list<Node*>{m_pNodeFlag1, m_pNodeFlag2, m_pSpriteName, m_pSpriteNameBg}) {
        if (part)
            part->setVisible(false);
    }
    // Noted before `placeFlags` can move the node. Each placement starts from this point, so
    // repeated calls do not add up.
    if (m_pNodeFlag1)
        m_flagOrigin = m_pNodeFlag1->position();

    if (const QOR_FunctionItem* item = getFunctionItem(); item && m_pMenuIcon) {
        // Has to come before the pictures are looked up by name, so that their frames are in the
        // cache.
        instance<QOR_FunctionConfigure>().loadResource2SpriteCache();
        setIconPicture(MenuItem::State::Normal, item->getEnableFile());
        // Pressed and normal look alike at first; `setPressedPicture` can later copy another
        // state's picture here.
        setIconPicture(MenuItem::State::Selected, item->getEnableFile());
        setIconPicture(MenuItem::State::Disabled, item->getDisableFile());
    }
    onResetWnd();
}

void QOR_FunctionEntrance::setIconPicture(MenuItem::State state, std::string_view name)
{
    // A name that yields no frame leaves the picture from the layout in place.
    if (const auto picture = NSGameHelper::createSpriteFrame(name))
        m_pMenuIcon->setPicture(state, picture);
}

void QOR_FunctionEntrance::setPressedPicture(MenuItem::State source)
{
    if (m_pMenuIcon)
        m_pMenuIcon->setPicture(MenuItem::State::Selected, m_pMenuIcon->picture(source));
}

void QOR_FunctionEntrance::onResetWnd()
{
    // Without a row in the table the icon keeps the state it has.
    if (getFunctionItem())
        enable();
}

void QOR_FunctionEntrance::onEntranceClicked()
{
    passGate([type = getFunctionType()](QOR_ResultDetail& outcome) {
        // A tap on the entrance of the feature that is already current does not enter it again. A
        // refusal by `enterFunction` lands in `outcome`, which the gate shows.
        if (QOR_FunctionManager::getInstance()->getCurrentFunction() != type)
            enterFunction(type, {}, &outcome);
    });
}

void QOR_FunctionEntrance::enable()
{
    setOpenLook(true);
}

void QOR_FunctionEntrance::disable()
{
    setOpenLook(false);
}

void QOR_FunctionEntrance::setOpenLook(bool open)
{
    setMenuEnable(open);
    // Only rows with a name picture for the closed state switch it. For the others the sprite is
    // left alone, on opening too.
    if (const QOR_FunctionItem* item = getFunctionItem(); item && !item->getNameDisable().empty())
        NSGameHelper::setSpriteFrame(m_pSpriteName, open ? item->getNameEnable() : item->getNameDisable());
}

void QOR_FunctionEntrance::setMenuEnable(bool enabled)
{
    if (m_pMenuIcon)
        m_pMenuIcon->setEnabled(enabled);
}

void QOR_FunctionEntrance::setMenuStyle(int style)
{
    if (m_pMenuIcon)
        m_pMenuIcon->setActivateStyle(style);
}

void QOR_FunctionEntrance::showEffect()
{
    setEffectRunning(true);
}

void QOR_FunctionEntrance::hideEffect()
{
    setEffectRunning(false);
}

void QOR_FunctionEntrance::setEffectRunning(bool running)
{
    if (!m_pNodeEffect)
        return;
    m_pNodeEffect->setVisible(running);
    // Only direct children are started and stopped; emitters deeper down are merely shown or
    // hidden with the node.
    for (const auto& child : m_pNodeEffect->children()) {
        if (auto* emitter = engine::as<engine::ParticleEmitter>(child))
            running ? emitter->restart() : emitter->stop();
    }
}

void QOR_FunctionEntrance::adjustFlag()
{
    placeFlags(kFlagInset);
}

void QOR_FunctionEntrance::adjustFlagNew()
{
    placeFlags(kDeepFlagInset);
}

void QOR_FunctionEntrance::placeFlags(Vec2 inset)
{
    // The corner is measured on the normal picture, so the flags should be placed after the
    // pictures are set and again if that picture changes size.
    const auto corner = cornerOf(m_pMenuIcon);
    if (!corner || !m_pNodeFlag1 || !m_pNodeFlag2 || !m_pSpirteIcon)
        return;
    // With the origin at (0, 0), a picture of 100 by 80 and the icon sprite at (5, 0), the corner
    // is (50, 40). An inset of (20, 20) then gives (25, 20), the deep one of (38, 40) gives (7,
    // 0).
    const Vec2 place = m_flagOrigin + *corner - inset - m_pSpirteIcon->position();
    m_pNodeFlag1->setPosition(place);
    // Only the first flag is scaled; the second shares its place but keeps its own size.
    m_pNodeFlag1->setScale(kFlagScale);
    m_pNodeFlag2->setPosition(place);
}
