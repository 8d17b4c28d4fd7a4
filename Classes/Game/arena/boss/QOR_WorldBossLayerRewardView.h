#pragma once

#include "Game/core/window/QOR_ResWindow.h"
#include "Game/social/mail/QOR_MailReward.h"

#include <array>

/// What the world boss pays: for the kill, for ranks 1 to 10, to the lucky one and for taking part.
class QOR_WorldBossLayerRewardView : public QOR_ResWindow {
public:
    static constexpr std::size_t kRankRows = 10;

    QOR_WorldBossLayerRewardView();

    /// In the order of the server's list: the kill, the ranks, the lucky one, taking part.
    void setData(const RefList<QOR_MailReward>& groups);

private:
    using Pair = std::pair<RefPtr<Label>, RefPtr<Label>>;

    static void fill(const QOR_MailReward* group, Pair& labels);

    RefPtr<Node> m_pLostInfo;
    Pair m_kill;
    std::array<Pair, kRankRows> m_ranks;
    Pair m_lucky;
    Pair m_join;
};
