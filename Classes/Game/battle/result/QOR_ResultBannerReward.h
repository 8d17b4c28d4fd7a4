/*
 * Offers one factory for each kind of amount. They differ only in the layout they name and share
 * the private `create`, which sets the value.
 */
#pragma once

#include "Game/core/window/QOR_ResWindow.h"

/// An amount of coins, reputation or experience on a result window, centred on its origin.
class QOR_ResultBannerReward : public QOR_ResWindow {
public:
    explicit QOR_ResultBannerReward(std::string layoutPath);

    static RefPtr<QOR_ResultBannerReward> craeteCoin(i64 value) { return create("res/result_node_03.ccbi", value); }
    static RefPtr<QOR_ResultBannerReward> createReputation(i64 value)
    {
        return create("res/result_node_02.ccbi", value);
    }
    static RefPtr<QOR_ResultBannerReward> createExp(i64 value) { return create("res/result_node_01.ccbi", value); }

    // The sign is written for gains too: 250 gives "+250", 0 gives "+0" and -30 gives "-30".
    void setValue(i64 value) { setString(fmt::format("{:+}", value)); }
    void setString(std::string_view text) { m_pLabelValue->setText(text); }

private:
    static RefPtr<QOR_ResultBannerReward> create(std::string layoutPath, i64 value);

    RefPtr<Label> m_pLabelValue;
};
