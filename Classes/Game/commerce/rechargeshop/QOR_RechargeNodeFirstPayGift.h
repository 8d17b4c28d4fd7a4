#pragma once

#include "Game/core/window/QOR_ResWindow.h"

#include <array>

/// What the first payment gives, on top of the recharge shop's list while the player has never paid.
class QOR_RechargeNodeFirstPayGift : public QOR_ResWindow {
public:
    QOR_RechargeNodeFirstPayGift();

    Size getUnitSize() const { return m_pNodeCellSize->size(); }

private:
    void onFinishedInitialize() override;

    RefPtr<Node> m_pNodeCellSize;
    std::array<RefPtr<Node>, 4> m_slots;
};
