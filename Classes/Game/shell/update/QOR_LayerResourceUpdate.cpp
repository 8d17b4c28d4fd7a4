/*
 * Shows the state of the resource update through setters that its owner calls, and passes a tap on
 * the retry button to the callback it was given. The setters only change what is displayed; no
 * update logic runs here.
 */
#include "Game/shell/update/QOR_LayerResourceUpdate.h"

#include "Game/core/helper/Sprites.h"
#include "Game/shell/update/UpdateIds.h"

QOR_LayerResourceUpdate::QOR_LayerResourceUpdate() : QOR_ResWindow("res/main_layer_launch.ccbi")
{
    QOR_BIND(m_pProgressBg, m_pProgressBanner, m_pTextPercent, m_pUpdateDetail, m_pInitButton);
    QOR_TAP(onInitClicked);
}

void QOR_LayerResourceUpdate::onFinishedInitialize()
{
    // Has to come before setUpdatePercent, which writes to the bar without a null check.
    m_bar = NSGameHelper::makeProgressBar(m_pProgressBanner);
    setUpdateDetail(update::text::Checking);
    setUpdatePercent(0);
    visibleProgress(false);
    showRetry(false);
}

void QOR_LayerResourceUpdate::setClickCallback(Callback onRetry)
{
    m_onRetry = std::move(onRetry);
}

void QOR_LayerResourceUpdate::setUpdateDetail(const UiText& detail)
{
    m_pUpdateDetail->setText(detail.str());
}

void QOR_LayerResourceUpdate::setUpdatePercent(int percent)
{
    // The number is shown as given, without clamping: 42 reads "42%".
    m_pTextPercent->setText(fmt::format("{}%", percent));
    m_bar->setPercent(float(percent));
}

void QOR_LayerResourceUpdate::visibleProgress(bool visible)
{
    m_pTextPercent->setVisible(visible);
    m_pProgressBg->setVisible(visible);
    m_pProgressBanner->setVisible(visible);
}

void QOR_LayerResourceUpdate::showRetry(bool shown)
{
    m_pInitButton->setVisible(shown);
}

void QOR_LayerResourceUpdate::onInitClicked()
{
    // Until a callback is set, a tap does nothing.
    if (m_onRetry)
        m_onRetry();
}
