/*
 * Declares a window that keeps one current page and shows it either through a table, for both
 * boards, or through a scroll view, for the log. The page decides which container is visible and
 * which rows the table's source holds.
 */
#pragma once

#include "Game/core/lists/QOR_TableViewDataSource.h"
#include "Game/core/window/FeatureWindow.h"
#include "Game/family/guild/GuildIds.h"
#include "Game/family/guild/QOR_FamilyBoardData.h"

#include <array>

class QOR_FunctionFamily;

/// The family's two contribution boards and its log, on three tabs under the family's figures. It shows what the
/// home window fetched before opening it.
class QOR_FamilyLayerLog : public FeatureWindow<QOR_FunctionFamily> {
public:
    // The values double as indexes into m_tabs, and the tabs' tags are one higher, so a new page
    // needs changes in all three.
    enum Page { kTotalPage = 0, kWeekPage = 1, kLogPage = 2 };

    QOR_FamilyLayerLog();

    void onResetWnd() override;
    void updateBuildInfo();
    void updatePageStatus();
    int getPage() const { return m_page; }

protected:
    void onFinishedInitialize() override;

private:
    void onFiguresChanged();
    void onContribution();
    void onPageClicked(Node& sender);
    void layOutLog();

    RefPtr<Sprite> m_pSpriteAvatar;
    RefPtr<Label> m_pLableFamilyName;
    RefPtr<Label> m_pLableContribution;
    RefPtr<Label> m_pLableMember;
    RefPtr<Label> m_pLableActivePoint;
    RefPtr<Node> m_pSpriteLog;
    RefPtr<Node> m_pSpritePanel;
    RefPtr<Node> m_pBtnItemShop;
    RefPtr<Node> m_pBtnGlodShop;
    RefPtr<Node> m_pBtnBadgeShop;
    RefPtr<Node> m_pContriContainer;
    RefPtr<Node> m_pLogContainer;
    std::array<RefPtr<Button>, 3> m_tabs;
    RefPtr<Node> m_pNodeContri;
    RefPtr<Node> m_pNodeLog;

    int m_page = kTotalPage;
    // Refilled on each page change. It is declared before m_table and so is destroyed after that
    // reference is released.
    QOR_TableViewDataSource<RefPtr<QOR_FamilyBoardData>> m_source;
    RefPtr<TableView> m_table;
    // Made in onFinishedInitialize; its content is rebuilt whenever the log page is refreshed.
    RefPtr<ScrollView> m_log;
};
