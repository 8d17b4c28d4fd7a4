#pragma once

#include "Game/core/lists/QOR_TableViewDataSource.h"
#include "Game/family/buildings/QOR_FamilyBuildingWindow.h"
#include "Game/family/guild/QOR_FamilyChapterData.h"

class QOR_FamilyInfoData;
class QOR_MsgBuffer;

/// A chapter of the dungeon: its stages, its progress, and the blessings of the members, of which the player
/// chooses at most one for the next fight.
class QOR_LayerFamilyDungen : public QOR_FamilyBuildingWindow {
public:
    QOR_LayerFamilyDungen();

    void setData(const RefPtr<QOR_FamilyChapterData>& chapter);
    void onResetWnd() override;
    void updateChapterInfo();
    /// Chooses that member's blessing, or un-chooses it when it is the chosen one.
    void resetBless(u32 roleId);

    /// Strongest first; two members of equal power are never swapped.
    static void sortByPower(std::vector<u32>& roleIds, const QOR_FamilyInfoData& family);

protected:
    void onFinishedInitialize() override;
    void onEnter() override;

private:
    void onFight(QOR_MsgBuffer& reply);
    void showChosenBless();
    void scrollToCurrent();

    RefPtr<Label> m_pLabelProcess;
    RefPtr<Label> m_pLabelChapter;
    RefPtr<Node> m_pNodeList;
    RefPtr<Label> m_pLableAddAp;
    RefPtr<Node> m_pNodeMembleList;
    RefPtr<Label> m_pLableAddHp;
    RefPtr<Label> m_pLableName1;
    RefPtr<Label> m_pLableName2;
    RefPtr<Node> m_pNodeContainer;

    RefPtr<QOR_FamilyChapterData> m_chapter;
    QOR_TableViewDataSource<RefPtr<QOR_FamilyDungenData>> m_source;
    RefPtr<TableView> m_table;
    RefPtr<ScrollView> m_blessings;
    bool m_refreshOnReturn = false;
};
