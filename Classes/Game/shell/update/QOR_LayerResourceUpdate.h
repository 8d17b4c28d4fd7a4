#pragma once

#include "Game/core/window/QOR_ResWindow.h"

namespace engine {
class ProgressBar;
}

/// The first scene's view of the update: what is going on, how far the download is, and the retry button.
class QOR_LayerResourceUpdate : public QOR_ResWindow {
public:
    QOR_LayerResourceUpdate();

    void setClickCallback(Callback onRetry);
    void setUpdateDetail(const UiText& detail);
    void setUpdatePercent(int percent);
    /// The percentage and the bar's bed; the bar itself is always shown.
    void visibleProgress(bool visible);
    void showRetry(bool shown);

private:
    void onFinishedInitialize() override;
    void onInitClicked();

    RefPtr<Sprite> m_pProgressBg;
    RefPtr<Sprite> m_pProgressBanner;
    RefPtr<Label> m_pTextPercent;
    RefPtr<Label> m_pUpdateDetail;
    RefPtr<MenuItem> m_pInitButton;
    RefPtr<engine::ProgressBar> m_bar;
    Callback m_onRetry;
};
