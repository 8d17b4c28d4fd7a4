/*
 * Fills up to eleven rows with a player's rank, name, damage and share of the boss's HP. All rows
 * start hidden, and setData shows one for each entry it is given, so a short list leaves no blank
 * rows. The damage goes into its own label, while rank and name go into a clipped view placed at
 * the name label.
 */
#include "Game/arena/boss/QOR_WorldBossLayerDamageRank.h"

#include "Game/arena/boss/BossIds.h"
#include "Game/core/text/Texts.h"

#include <fmt/format.h>

QOR_WorldBossLayerDamageRank::QOR_WorldBossLayerDamageRank()
    : QOR_ResWindow("res/boss_node_damagerank.ccbi", Modal::AboveMenu)
{
    QOR_BIND(m_pNodeMenu, m_pLabelTitle);
    bindMembers("m_pUserName{}", m_names, 0);
    bindMembers("m_pAttack{}", m_damages, 0);
    bindClose("onCloseClick");
}

void QOR_WorldBossLayerDamageRank::onFinishedInitialize()
{
    for (std::size_t row = 0; row < kRows; ++row) {
        m_names[row]->setVisible(false);
        m_damages[row]->setVisible(false);
    }
}

void QOR_WorldBossLayerDamageRank::setTitle(const std::string& text)
{
    m_pLabelTitle->setText(text);
}

void QOR_WorldBossLayerDamageRank::setData(const RefList<QOR_PlayerBattleInfo>& list, bool previous, u64 bossMaxHp)
{
    // Only the first eleven have rows.
    for (std::size_t index = 0; index < std::min(list.size(), kRows); ++index) {
        // With previous, indices 0, 1 and 2 give the top text, rank 1 and rank 2; without it they
        // give ranks 1, 2 and 3.
        const std::string rank = previous && index == 0 ? getMsg(boss::text::TopRank)
                                                        : fillMsg(boss::text::RankNumber, previous ? index : index + 1);
        safeReset(list[index].get(), *m_names[index], *m_damages[index], bossMaxHp, rank);
    }
}

void QOR_WorldBossLayerDamageRank::safeReset(const QOR_PlayerBattleInfo* entry, Label& name, Label& damage,
                                             u64 bossMaxHp, const std::string& rankText)
{
    constexpr int kClipTag = 888;
    constexpr Size kClip{225, 27};
    constexpr float kFontSize = 22;
    if (!entry)
        return;
    name.setVisible(true);
    if (Node* parent = name.parent()) {
        parent->removeChildByTag(kClipTag);
        const auto clip = make<ScrollView>(kClip, engine::Direction::Horizontal);
        // The view is there to cut off a name wider than 225, not to be scrolled.
        clip->setTouchEnabled(false);
        // Half the height is 13.5, so a label at y 100 puts the view at y 86.5.
        clip->setPosition(name.position() - Vec2{0, kClip.height / 2});
        const auto text = make<Label>(rankText + " " + entry->getName(), kFontSize);
        text->setAnchor({0, 0});
        clip->container().addChild(text);
        parent->addChild(clip, 0, kClipTag);
    }
    // The text now stands in the view; left here as well, it would be drawn twice.
    name.setText("");
    damage.setVisible(true);
    // A maximum of 0, as before the first ranking arrives, would divide by zero. Otherwise 50000
    // of 2000000 gives 2.50%; the casts keep the fraction that integer division would drop.
    const double share = bossMaxHp == 0 ? 0 : double(entry->getDamageValue()) / double(bossMaxHp) * 100;
    damage.setText(fillMsg(boss::text::DamageShare, entry->getDamageValue(), fmt::format("{:.2f}%", share)));
}
