#pragma once

#include "Game/commerce/egg/EggIds.h"
#include "Game/core/window/FeatureWindow.h"

#include <array>

class QOR_CustomWindow;
class QOR_FunctionActivityEgg;

/// Three eggs to smash with hammers, each hiding a prize of 5, 10 or 30; the gold won, the hammers and the last
/// lucky player.
class QOR_LayeEggActivity : public FeatureWindow<QOR_FunctionActivityEgg> {
public:
    /// When the whole egg goes once the hammer has struck.
    static constexpr float kHideSeconds = 0.8f;

    QOR_LayeEggActivity();

    void onResetWnd() override;

protected:
    void onFinishedInitialize() override;
    void onExit() override;

private:
    void smash(std::size_t egg);
    void onSmash(const egg::SmashReply& reply);
    void playEggEffect(u8 prize);
    void refishEgg();
    void setEggList();
    void HideEgg();
    void setPrizePicture(Sprite* sprite, u8 prize) const;
    void setRuleRichLabel();
    void setLuckyRichLabel();
    void enableEggs(bool enabled);

    std::size_t m_chosen = 0;
    u8 m_prize = 0;
    bool m_refill = false;
    RefPtr<QOR_CustomWindow> m_smashEffect;
    RefPtr<QOR_CustomWindow> m_celebration;

    RefPtr<Label> m_pLabelTime;
    RefPtr<Node> m_pNodeLucky;
    RefPtr<Label> m_pLabelLucky;
    RefPtr<Label> m_pTTFGetGold;
    RefPtr<Label> m_pLabelRule;
    RefPtr<Label> m_pLabelHammers;
    RefPtr<Label> m_pLabelBuyTimes;
    RefPtr<Node> m_pNodeRule;
    RefPtr<Node> m_pNodeRefishEffect;
    std::array<RefPtr<Node>, egg::kEggs> m_wholeEggs;
    std::array<RefPtr<Node>, egg::kEggs> m_rewards;
    std::array<RefPtr<Sprite>, egg::kEggs> m_tags;
    std::array<RefPtr<Sprite>, egg::kEggs> m_prizes;
    std::array<RefPtr<Node>, egg::kEggs> m_effects;
    std::array<RefPtr<Button>, egg::kEggs> m_buttons;
};
