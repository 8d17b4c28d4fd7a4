/*
 * Shows one level and reports an accepted tap to its owner through a callback. The owner supplies
 * the data, which redraws the row at once, and the callback; without one, a tap that passes the
 * checks does nothing.
 */
#pragma once

#include "Game/battle/daily/QOR_BattleDailyInfo.h"
#include "Game/battle/daily/QOR_BattleDailyTemplate.h"
#include "Game/core/window/QOR_ResWindow.h"

/// The row of one daily level, with its challenge button.
class QOR_BattleDailyNode : public QOR_ResWindow {
public:
    using FightCallback = std::function<void(QOR_BattleDailyTemplate&)>;

    QOR_BattleDailyNode();

    static Size getNodeSize() { return nodeSizeOf<QOR_BattleDailyNode>(); }

    // Both must describe the same dungeon, as their ids are not compared here.
    void setData(int type, RefPtr<QOR_BattleDailyInfo> level, RefPtr<QOR_BattleDailyTemplate> look);
    void setFightCallback(FightCallback callback) { m_onFight = std::move(callback); }
    void onResetWnd() override;

private:
    void onChallenageClicked();

    int m_type = 0;
    RefPtr<QOR_BattleDailyInfo> m_level;
    RefPtr<QOR_BattleDailyTemplate> m_template;
    FightCallback m_onFight;

    RefPtr<Node> m_pNodeUnlock;
    RefPtr<Label> m_pLabelTitle;
    RefPtr<Label> m_pLabelLevelLimit;
    RefPtr<Label> m_pLabelFightPower;
    RefPtr<Sprite> m_pSpriteLevel;
};
