#pragma once

#include "Game/core/window/QOR_ResWindow.h"

#include <array>

class QOR_ItemData;
class QOR_NodeIconUnit;
class QOR_SuitTemplate;

/// The page of a suit: its pieces, and the bonuses for wearing so many of them.
class QOR_ItemNodeSuitDetail : public QOR_ResWindow {
public:
    QOR_ItemNodeSuitDetail();

    /// False, and nothing is shown, for an unknown suit.
    bool setSuitID(i32 id);
    /// Lights the pieces that the item's wearer has on, and the steps that they reach. Null is ignored.
    void try2ActivateSuitProperties(const QOR_ItemData* item);

    void onResetWnd() override;

private:
    static constexpr std::size_t kMostSteps = 5;

    void showParts();
    Vec2 partPosition(int index, int count) const;
    void showSteps();
    std::size_t shownSteps() const;
    void activateByCount(const std::vector<u16>& wornParts);

    RefPtr<QOR_SuitTemplate> m_suit;
    RefList<QOR_NodeIconUnit> m_parts;
    RefPtr<Node> m_pNodeSize;
    RefPtr<Label> m_pLabelSuitName;
    RefPtr<Node> m_pNodeSteps;
    std::array<RefPtr<Node>, kMostSteps> m_stepRows;
    std::array<RefPtr<Node>, kMostSteps> m_stepLights;
    std::array<RefPtr<Label>, kMostSteps> m_stepTitles;
    std::array<RefPtr<Label>, kMostSteps> m_stepBonuses;
};
