#pragma once

#include "Game/commerce/fortune/FortuneIds.h"
#include "Game/core/window/FeatureWindow.h"

#include <array>

class QOR_CustomWindow;
class QOR_FunctionActivityFortuneCat;

/// The fortune cat: a six-digit drum that rolls column by column into the amount won, with the dates, the
/// largest prize, the price and the draws left.
class QOR_ActivityFortuneCatMain : public FeatureWindow<QOR_FunctionActivityFortuneCat>, public engine::TableSource {
public:
    /// Cells in each column: enough for every roll.
    static constexpr std::size_t kCells = 500;
    static constexpr float kColumnSeconds = 4;
    static constexpr float kColumnGap = 0.4f;
    /// Full turns of each column on a roll, in cells.
    static constexpr int kTurns = 80;

    QOR_ActivityFortuneCatMain();

    void onResetWnd() override;

    std::size_t cellCount() override { return kCells; }
    Size cellSize(std::size_t) override { return s_cellSize; }
    void fillCell(engine::TableCell& cell, std::size_t index) override;

    /// The cells that each column rolls from what it shows to the target's digit, from the units up.
    static std::array<int, fortune::kColumns> rollDistances(u32 shown, u32 target);
    /// The digit of the column, 0 for the units.
    static int digitOf(u32 amount, std::size_t column);

protected:
    void onFinishedInitialize() override;
    void onExit() override;

private:
    void onBtnConfirm();
    void onState();
    void onDraw(const fortune::DrawReply& reply);
    void scrollToTarget(u32 amount);
    void startAction();
    void actionOne();
    void onAnimateDone();
    void onEndAnimateDone();
    void updateTime();
    void updateMaxReward();
    void addEffect(const RefPtr<Node>& effect, Node& parent, int z = 0);

    static inline Size s_cellSize;

    std::array<RefPtr<TableView>, fortune::kColumns> m_columns;
    std::array<int, fortune::kColumns> m_distances{};
    Vec2 m_baseOffset;
    std::size_t m_rolled = 0;
    std::size_t m_lit = 0;
    u32 m_target = 0;
    u32 m_shown = 0;
    bool m_busy = false;
    RefList<Node> m_effects;
    RefPtr<QOR_CustomWindow> m_closing;

    RefPtr<Sprite> m_pSpritePanel;
    RefPtr<Label> m_pLabelTime;
    RefPtr<Node> m_pNodeContainer;
    std::array<RefPtr<Node>, fortune::kColumns> m_nodes;
    RefPtr<Label> m_pLabelReward;
    RefPtr<Label> m_pLabelDiamond;
    RefPtr<Label> m_pLabelGold;
    RefPtr<Label> m_pLabelLeftTimes;
    RefPtr<Button> m_pBtnConfirm;
    RefPtr<Node> m_pNodeRewardDisplay;
    RefPtr<Node> m_pNodeNumberDisplay;
    RefPtr<Node> m_pNodeEmptyDisplay;
    RefPtr<Node> m_pNodeLightBase;
};
