#pragma once

#include "Game/items/list/ItemCell.h"

/// The list cell of debris: how much of it there is, and a button to combine it once that is enough.
class QOR_NodeDebrisUnit : public ItemCell {
public:
    /// `isTutorialTarget` lets the tutorial point at this cell's button. Null without an item.
    static RefPtr<QOR_NodeDebrisUnit> create(QOR_ItemData* item, bool isTutorialTarget);

    /// False, and nothing is drawn, for null.
    bool setData(QOR_ItemData* item);

    void onResetWnd() override;

private:
    void loadUI() override;
    void check(float seconds) override;

    /// Shows what the debris combines into.
    static void onDebrisDetail(QOR_ItemNodeIcon& icon, QOR_ItemData& debris);

    RefPtr<Node> m_composeNode;
    RefPtr<Node> m_tutorialAnchor;
    RefPtr<Label> m_count;
};
