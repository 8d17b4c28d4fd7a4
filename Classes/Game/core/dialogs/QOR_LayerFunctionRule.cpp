/*
 * Builds a window around one rule text, found by feature type or by string key. Each factory makes
 * the window first, because the text is made for the size of the window's scroll view, and gives
 * it out only when a rule was found.
 */
#include "Game/core/dialogs/QOR_LayerFunctionRule.h"

#include "Game/core/Hooks.h"
#include "Game/core/helper/Fitting.h"

QOR_LayerFunctionRule::QOR_LayerFunctionRule(Modal modal) : QOR_ResWindow("res/functiong_layer_rule.ccbi", modal)
{
    QOR_BIND(m_pTitle, m_pNodeRule);
    bindClose("onCloseClick");
}

RefPtr<QOR_LayerFunctionRule> QOR_LayerFunctionRule::create(FunctionType type)
{
    const auto window = make<QOR_LayerFunctionRule>();
    // The setter's false for a missing rule becomes null here, so no empty window gets out.
    return window && window->setRuleByFunctionType(type) ? window : nullptr;
}

RefPtr<QOR_LayerFunctionRule> QOR_LayerFunctionRule::create(std::string_view key, bool fullScreen)
{
    const auto window = make<QOR_LayerFunctionRule>(fullScreen ? Modal::FullScreen : Modal::AboveMenu);
    return window && window->setRuleByFunctionType(key) ? window : nullptr;
}

void QOR_LayerFunctionRule::onFinishedInitialize()
{
    // Both setters dereference this view, so it must exist before either is called.
    m_view = m_pNodeRule->emplaceChild<ScrollView>(m_pNodeRule->size());
}

bool QOR_LayerFunctionRule::setRuleByFunctionType(FunctionType type)
{
    return NSGameHelper::showFromTop(*m_view, hooks::makeRules(type, m_view->size()));
}

bool QOR_LayerFunctionRule::setRuleByFunctionType(std::string_view key)
{
    return NSGameHelper::showFromTop(*m_view, hooks::makeRules(key, m_view->size()));
}
