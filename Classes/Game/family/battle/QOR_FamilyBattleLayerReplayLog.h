#pragma once

#include "Game/core/lists/QOR_TableViewDataSource.h"
#include "Game/core/window/FeatureWindow.h"
#include "Game/family/battle/NoticeBarHider.h"
#include "Game/family/guild/QOR_FamilyBattleLog.h"

class QOR_FunctionFamily;

/// Every fight of the family's guild battle, the newest on top, each with a replay button.
class QOR_FamilyBattleLayerReplayLog : public FeatureWindow<QOR_FunctionFamily> {
public:
    QOR_FamilyBattleLayerReplayLog();

    /// Whether a participant of the own family has that name.
    bool isInFamily(const std::string& name) const;

protected:
    void onFinishedInitialize() override;
    void onEnter() override;
    void onExit() override;

private:
    RefPtr<NineSlice> m_pSpritePanel;
    RefPtr<Node> m_pNodeContainer;

    QOR_TableViewDataSource<RefPtr<QOR_FamilyBattleLog>> m_source;
    RefPtr<TableView> m_table;
    NoticeBarHider m_noticeBar;
};
