#pragma once

#include "Game/core/window/QOR_ResWindow.h"

/// Another player's hit on the boss, floating up; it removes itself when its animation ends.
class QOR_WorldBossNodeDamage : public QOR_ResWindow {
public:
    QOR_WorldBossNodeDamage();

    void setRoleName(const std::string& name);
    void setDamage(i64 value);

private:
    void onFinishedInitialize() override;

    RefPtr<Label> m_pLabelName;
    RefPtr<Node> m_pNodeDamage;
};
