/*
 * Makes a banner from a layout and writes the amount into its label.
 */
#include "Game/battle/result/QOR_ResultBannerReward.h"

QOR_ResultBannerReward::QOR_ResultBannerReward(std::string layoutPath) : QOR_ResWindow(std::move(layoutPath))
{
    QOR_BIND(m_pLabelValue);
}

RefPtr<QOR_ResultBannerReward> QOR_ResultBannerReward::create(std::string layoutPath, i64 value)
{
    const auto banner = make<QOR_ResultBannerReward>(std::move(layoutPath));
    // A banner that couldn't be made is passed on as null.
    if (banner)
        banner->setValue(value);
    return banner;
}
