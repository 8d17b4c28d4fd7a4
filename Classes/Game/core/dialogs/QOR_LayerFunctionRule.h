#pragma once

#include "Game/core/function/FunctionType.h"
#include "Game/core/window/QOR_ResWindow.h"

/// A feature's help text. The feature pushes it onto its own window.
class QOR_LayerFunctionRule : public QOR_ResWindow {
public:
    explicit QOR_LayerFunctionRule(Modal modal = Modal::AboveMenu);

    /// Null when there is no such rule.
    static RefPtr<QOR_LayerFunctionRule> create(FunctionType type);
    static RefPtr<QOR_LayerFunctionRule> create(std::string_view key, bool fullScreen = false);

    bool setRuleByFunctionType(FunctionType type);
    bool setRuleByFunctionType(std::string_view key);

private:
    void onFinishedInitialize() override;

    RefPtr<Label> m_pTitle;
    RefPtr<Node> m_pNodeRule;
    RefPtr<ScrollView> m_view;
};
