#pragma once

#include "Game/core/reward/RewardPopup.h"

/// The popup that lists the materials given back after a partner or a piece of equipment was used up.
class QOR_LayerReturnBack : public RewardPopup {
public:
    enum class Heading { Evolve = 1, Compose = 2, Enhance = 3 };

    QOR_LayerReturnBack();

    /// Null without rewards.
    static RefPtr<QOR_LayerReturnBack> create(const RewardList& rewards)
    {
        return createWith<QOR_LayerReturnBack>(rewards);
    }

    void setShowType(Heading heading);

private:
    RefPtr<Node> m_pRoleLable;
    RefPtr<Node> m_pEquipLable;
    RefPtr<Node> m_pEquipLable1;
};
