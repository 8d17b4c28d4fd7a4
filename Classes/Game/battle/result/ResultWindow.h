#pragma once

#include "Game/battle/result/QOR_ResultBannerReward.h"

#include <memory>

class QOR_ResultLayerProxy;

/// What the victory and the defeat window share. Their optional groups stay hidden until the mode's proxy, called
/// by `onResetWnd`, shows them.
class ResultWindow : public QOR_ResWindow {
public:
    void setProxy(std::shared_ptr<QOR_ResultLayerProxy> proxy) { m_proxy = std::move(proxy); }
    void setLeaveCallback(Callback onLeave) { m_onLeave = std::move(onLeave); }
    const Callback& getLeaveCallback() const { return m_onLeave; }
    /// Leaves after that long without a tap.
    void delayClickOk(float seconds);

    void showBanners(const RefPtr<QOR_ResultBannerReward>& first, const RefPtr<QOR_ResultBannerReward>& second = {});
    void showBossDamage(u64 damage);

protected:
    /// `bannerPlaces` is the pattern of the two banner holders' names.
    ResultWindow(std::string layoutPath, std::string_view bannerPlaces);

    QOR_ResultLayerProxy* proxy() const { return m_proxy.get(); }
    /// Without a leave callback it only closes the window.
    void leave();

private:
    std::shared_ptr<QOR_ResultLayerProxy> m_proxy;
    Callback m_onLeave;
    std::array<RefPtr<Node>, 2> m_bannerPlaces;
    RefPtr<Node> m_pNodeBoss;
    RefPtr<Label> m_pLabelBossDamage;
};
