#pragma once

#include "Game/core/window/QOR_ResWindow.h"

/// A change of HP as a number that rises from a card and removes itself.
class QOR_EffectiveNodeDamage : public QOR_ResWindow {
public:
    QOR_EffectiveNodeDamage(i64 value, bool critical);

private:
    void onFinishedInitialize() override;

    i64 m_value;
    bool m_critical;
    RefPtr<Node> m_pNodeNormal;
    RefPtr<Node> m_pNodeCrite;
};
