#pragma once

#include "Game/arena/ranking/QOR_FunctionRanking.h"
#include "Game/arena/ranking/QOR_RankingDataSource.h"
#include "Game/core/window/FeatureWindow.h"

/// The four ranking lists, one at a time, over the player's own line. A list that arrives while the window is
/// open shows at the next change of page.
class QOR_RankingLayerMain : public FeatureWindow<QOR_FunctionRanking> {
public:
    QOR_RankingLayerMain();

    void onResetWnd() override;

private:
    void onAddFriend(QOR_MsgBuffer& buffer);
    void onViewOther(QOR_MsgBuffer& buffer);

    struct PageParts {
        std::unique_ptr<QOR_RankingDataSource> source;
        RefPtr<MenuItem> tab;
        RefPtr<Node> heading;
    };

    template <class Source>
    void addPage(ranking::Page page, std::string_view tab, std::string_view tap, std::string_view heading);
    PageParts& partsOf(ranking::Page page) { return m_pages[std::size_t(page)]; }

    void onFinishedInitialize() override;
    void updatePageStatus();
    void resetData();
    void showOwnLine();

    ranking::Page m_page = ranking::Page::Power;
    std::array<PageParts, ranking::kPageCount> m_pages;
    RefPtr<TableView> m_table;

    RefPtr<Node> m_pNodeContainer;
    RefPtr<Node> m_pNodeTip;
    RefPtr<Sprite> m_pNodeIcon;
    RefPtr<Label> m_pLabelRoleName;
    RefPtr<Label> m_pLabelRank;
    RefPtr<Label> m_pLabelPower;
    RefPtr<Label> m_pLabelPower1;
    RefPtr<Label> m_pLabelLevel;
    RefPtr<Label> m_pLabelTotalStarNum;
};
