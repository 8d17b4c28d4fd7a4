#pragma once

#include "Game/battle/expedition/ExpeditionIds.h"
#include "Game/core/window/FeatureWindow.h"

class QOR_CrusadeChapterData;
class QOR_CrusadePageData;
class QOR_FunctionCrusade;

/// The expedition's map, on which the road runs upwards over three pages. It asks for the day's state once; the
/// server sends it anew after every change.
class QOR_CrusadeLayerMain : public FeatureWindow<QOR_FunctionCrusade> {
public:
    QOR_CrusadeLayerMain();

    void onResetWnd() override;

    /// Offers a fallen lineup its rebirth.
    static void openBornLayer();
    /// Asks who guards the current stage, and shows them under the name of `chapter`.
    void showOpponent(QOR_CrusadeChapterData* chapter);

private:
    void onFinishedInitialize() override;
    void onEnter() override;

    RefPtr<Node> createCrusadePageUnit(const RefPtr<QOR_CrusadePageData>& page, int index);
    /// Scrolls that stage to the middle of the view.
    void ContentOffset(int battleNumber);

    void onListReply();
    void onFightReply(QOR_MsgBuffer& reply);
    void onRewardReply(const expedition::RewardReply& reply);
    void onResetReply(const expedition::Outcome<expedition::ResetResult>& reply);
    void onRebirthReply(const expedition::RebirthReply& reply);
    void onOpenReply(const expedition::Outcome<expedition::OpenResult>& reply);

    void onCloseClicked();
    void onHelpClicked();
    void onAdjustFormationClicked();
    void onSetSkipClicked();
    void onRestartCliceked();
    void onRebornCliceked();

    RefPtr<TableView> m_table;
    bool m_fightReturned = false;

    RefPtr<Node> m_pNodeContainer;
    RefPtr<Button> m_pRestartBtn;
    /// The keys.
    RefPtr<Label> m_pTTFResetTime;
    /// The attribute bonus.
    RefPtr<Label> m_pTTFTodayCount;
    RefPtr<Node> m_pBornAmition;
};
