#pragma once

#include "Engine/ui/EditBox.h"
#include "Game/core/window/FeatureWindow.h"
#include "Game/family/guild/GuildIds.h"
#include "Game/family/join/SummaryTable.h"

class QOR_FunctionFamily;

/// The family's window for a player in none: pages of ten families with an apply button each, a search by name,
/// and the way to found a family.
class QOR_LayerFamilyJoin : public FeatureWindow<QOR_FunctionFamily> {
public:
    /// The create window's tag on the running scene.
    static constexpr int kCreateTag = 123321;

    QOR_LayerFamilyJoin();

    void onResetWnd() override;

protected:
    void onFinishedInitialize() override;

private:
    void onSearchClicked();
    void onCreateFamilyClicked();
    void onPrevPageClicked();
    void onNextPageClicked();
    void askPage();
    void showPageButtons(bool pages);
    void onPage(const guild::ListReply& reply);
    void onSearch();
    void onApplied(const guild::JoinReply& reply);
    void onAccepted();

    RefPtr<engine::EditBox> m_pFindName;
    RefPtr<Node> m_pNodeList;
    RefPtr<Button> m_pBtPrevPage;
    RefPtr<Button> m_pBtNextPage;
    RefPtr<Button> m_pBtnBack;

    SummaryTable m_table;
    int pageStart = 0;
    /// The page to come back to after a search; -1 for none.
    int savedPageStart = -1;
};
