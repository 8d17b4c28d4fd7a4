#pragma once

#include "Game/items/detail/ImprovementPage.h"

#include <deque>

/// The page that raises a piece's level for coins, once or as far as it goes, and plays back each step gained.
class QOR_ItemNodeStrengthen : public ImprovementPage {
public:
    QOR_ItemNodeStrengthen();

    void onResetWnd() override;

private:
    void onStrengthenReply(QOR_MsgBuffer& buffer);

    void onFinishedInitialize() override;

    /// The level that the playback has reached; the piece itself has its final level at once.
    u16 shownLevel() const;
    void onRefreshNameAndLevel();
    void setBtnEnabled(bool enabled);

    void onStrengthenClicked();
    void onAutoStrengthenClicked();
    /// False, with a toast, for a piece that has reached the role's level.
    bool beginRequest();

    /// Ends one step's effect, and goes on to the next step.
    void playEnhancePreAnim();
    void playEnhanceAnimation();
    /// Shows the mark for a step of so many levels; 0 shows none.
    void onRefreshAnimation(std::size_t mark);

    /// The levels gained by each step that is yet to be played.
    std::deque<u16> m_steps;
    std::array<RefPtr<Node>, 5> m_marks;
    RefPtr<Label> m_pSelfCoin;
    RefPtr<MenuItem> m_pMenuItemStrengthen;
    RefPtr<MenuItem> m_pMenuItemAutoStrengthen;
};
