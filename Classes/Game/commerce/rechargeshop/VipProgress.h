#pragma once

#include "Game/core/Ui.h"

/// The VIP level, the gold still to pay for the next one and a bar of the way there, as the recharge shop and the
/// VIP gift window show them.
struct VipProgress {
    Label* currentLevel;
    Label* nextLevelNeed;
    Label* nextLevel;
    Node* progressBar;
    Node* levelStatus;
    Node* maxLevel;

    /// `needBothRows` sets the gold still to pay only when the current level also has a row.
    void show(bool needBothRows) const;
    /// Whole percent from the current level's total to the next one's; 0 without both rows or a way between them.
    static int percent(u32 paid, const u32* currentUpPay, const u32* nextUpPay);
};
