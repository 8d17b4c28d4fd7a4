#pragma once

#include "Game/core/window/QOR_ResWindow.h"

class QOR_HomeBannerData;
class QOR_RaceChampionData;

/// One page of the banner pager; a tap opens the feature that it advertises. Its origin is its bottom-left corner.
class QOR_HomeNodeBannerBG : public QOR_ResWindow {
public:
    /// With `showInfo` the page also presents the champion, who may be null.
    QOR_HomeNodeBannerBG(RefPtr<QOR_HomeBannerData> banner, RefPtr<QOR_RaceChampionData> champion, bool showInfo);
    ~QOR_HomeNodeBannerBG() override;

    void onResetWnd() override;

private:
    void setShowInfo(bool show);
    void showChampion();
    void onBannerClicked();

    RefPtr<QOR_HomeBannerData> m_banner;
    RefPtr<QOR_RaceChampionData> m_champion;
    bool m_showInfo;
    RefPtr<Sprite> m_pSpriteBG;
    RefPtr<Sprite> m_pSpriteHead;
    RefPtr<Label> m_pLabelTitle;
    RefPtr<Label> m_pLabelName;
    RefPtr<Label> m_pLabelGuild;
    RefPtr<Label> m_pLabelFightPower;
};
