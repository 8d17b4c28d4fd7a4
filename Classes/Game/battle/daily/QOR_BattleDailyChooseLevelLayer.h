/*
 * Ties the levels of one dungeon type to the controller that holds their state. The window keeps
 * its own list of levels, which feeds the table view's source, and remembers the level last
 * challenged between request and reply.
 */
#pragma once

#include "Game/battle/daily/QOR_BattleDailyInfo.h"
#include "Game/battle/daily/QOR_BattleDailyTemplate.h"
#include "Game/battle/daily/QOR_FunctionBattleDaily.h"
#include "Game/core/lists/QOR_TableViewDataSource.h"
#include "Game/core/window/FeatureWindow.h"

/// The levels of one type of daily dungeon: the player fights one, or buys the day's fights anew.
class QOR_BattleDailyChooseLevelLayer : public FeatureWindow<QOR_FunctionBattleDaily> {
public:
    explicit QOR_BattleDailyChooseLevelLayer(int type);

    static RefPtr<QOR_BattleDailyChooseLevelLayer> create(QOR_FunctionBattleDaily& daily, int type)
    {
        return daily.makeWindow<QOR_BattleDailyChooseLevelLayer>(type);
    }

    void onResetWnd() override;

private:
    void onFinishedInitialize() override;
    RefPtr<Node> createRow(const RefPtr<QOR_BattleDailyInfo>& level);
    void onFightClicked(QOR_BattleDailyTemplate& level);
    void onResetClicked();
    void onResetReply(QOR_MsgBuffer& reply);
    void onFightReply(QOR_MsgBuffer& reply);

    int m_type;
    RefList<QOR_BattleDailyInfo> m_levels;
    // Built from m_levels and therefore declared after it, as members are initialised in the order
    // of their declaration.
    QOR_TableViewDataSource<RefPtr<QOR_BattleDailyInfo>> m_source{m_levels};
    // Null until a fight is asked for; a later challenge replaces it.
    RefPtr<QOR_BattleDailyTemplate> m_challenged;

    RefPtr<Label> m_pLabelTimes;
    RefPtr<Label> m_pLabelEnergy;
    RefPtr<Node> m_pNodeContainer;
    RefPtr<Button> m_pBtnReset;
};
