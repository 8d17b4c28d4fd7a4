#pragma once

#include "Game/core/config/QOR_NativeData.h"
#include "Game/shell/home/HomeRows.h"

/// The home table: which features hang where on the home screen, each list in file order.
class QOR_LayerHomeData : public QOR_NativeData {
public:
    bool load() override;
    void destroy() override;
    void read(const QOR_XmlNode& file);

    const RefList<QOR_HomeHangData>& getHangButtons() const { return m_hangButtons; }
    const RefList<QOR_HomeActivityData>& getActivities() const { return m_activities; }
    const RefList<QOR_HomeBannerData>& getBanners() const { return m_banners; }
    const RefList<QOR_HomeMoreData>& getMoreButtons() const { return m_moreButtons; }

private:
    RefList<QOR_HomeHangData> m_hangButtons;
    RefList<QOR_HomeActivityData> m_activities;
    RefList<QOR_HomeBannerData> m_banners;
    RefList<QOR_HomeMoreData> m_moreButtons;
};
