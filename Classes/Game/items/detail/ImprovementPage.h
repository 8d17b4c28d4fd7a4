#pragma once

#include "Game/core/window/QOR_MsgWindow.h"

#include <array>

class QOR_ItemData;
class QOR_ItemNodeIcon;

/// What the enhance and strengthen pages share: the piece as it is on the left, as it will be on the right, the
/// price, and an effect for success. The page hangs from its origin.
class ImprovementPage : public QOR_MsgWindow {
public:
    void setItemData(QOR_ItemData* item);

protected:
    using Stats = std::vector<std::string>;

    explicit ImprovementPage(std::string layoutPath);

    void onFinishedInitialize() override;

    static QOR_ItemNodeIcon& addCoinIcon(Node& holder);
    /// The two icons and the mark of a worn piece.
    void showPiece();
    /// The first two stats, side by side.
    void showStats(const Stats& now, const Stats& next);
    static void showAffordable(Label& label, bool affordable);
    void playEffect(int sound, Callback onFinished);

    RefPtr<QOR_ItemData> m_item;
    RefPtr<QOR_ItemNodeIcon> m_leftIcon;
    RefPtr<QOR_ItemNodeIcon> m_rightIcon;
    RefPtr<Label> m_pLeftName;
    RefPtr<Label> m_pRightName;
    RefPtr<Label> m_pNeedCoin;
    RefPtr<Node> m_pNodeMaterial;
    RefPtr<Node> m_pNodeEffect;

private:
    RefPtr<Node> m_pNodeEquiped;
    RefPtr<Node> m_pLeftNode;
    RefPtr<Node> m_pRightNode;
    std::array<RefPtr<Label>, 2> m_leftStats;
    std::array<RefPtr<Label>, 2> m_rightStats;
};
