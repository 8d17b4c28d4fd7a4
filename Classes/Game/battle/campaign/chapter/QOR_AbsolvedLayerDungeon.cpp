/*
 * Shows one stage's name, yield, monsters and possible drops, and offers to fight or sweep it.
 * Everything is filled in once, at initialization, from the stage's template. The popup sends no
 * request itself: either button reports the stage through the callbacks and closes the popup.
 */
#include "Game/battle/campaign/chapter/QOR_AbsolvedLayerDungeon.h"

#include "Game/battle/campaign/StageRules.h"
#include "Game/battle/campaign/chapter/MonsterIcon.h"
#include "Game/battle/campaign/config/QOR_DungeonTemplate.h"

namespace {

constexpr std::size_t kRowLength = 3;

} // namespace

QOR_AbsolvedLayerDungeon::QOR_AbsolvedLayerDungeon(RefPtr<QOR_DungeonTemplate> stage)
    : QOR_ResWindow("res/pve_layer_dungeon.ccbi", Modal::FullScreen), m_stage(std::move(stage))
{
    QOR_BIND(m_pScaleSprite, m_pLabelName, m_pLabelExp, m_pLabelHunLi, m_pNodeDropItems, m_pNodeButton);
    bindMembers("m_pNode{}", m_monsterSlots, 0);
    bindMembers("m_pNodeReward{}", m_dropSlots);
    QOR_TAP(onChallengeClicked, onSweepClicked);
    bindClose("onCloseClicked");
}

void QOR_AbsolvedLayerDungeon::onFinishedInitialize()
{
    m_pLabelName->setText(m_stage->getName());
    campaign::showWinYield(*m_pLabelExp, *m_pLabelHunLi);

    const auto& monsters = m_stage->getMonsters();
    // Swaps the two rows, since the slots start with the back row. With six monsters, index 0 goes
    // to slot (0 + 3) % 6 = 3 and index 3 to slot 0. A template of 0 leaves its slot empty.
    for (std::size_t index = 0; index < monsters.size(); ++index)
        campaign::SetMonstIcon(monsters[index], *m_monsterSlots[(index + kRowLength) % monsters.size()]);

    setItemIcon(m_stage->getDropItem1(), *m_dropSlots[0]);
    setItemIcon(m_stage->getDropItem2(), *m_dropSlots[1]);
    if (m_stage->getDropItem1() == 0 && m_stage->getDropItem2() == 0)
        removeDropRow();
}

void QOR_AbsolvedLayerDungeon::setItemIcon(u16 itemTemplateId, Node& slot)
{
    if (itemTemplateId != 0)
        slot.addChild(QOR_NodeIconUnit::createByTid(itemTemplateId, RewardType::Item));
}

void QOR_AbsolvedLayerDungeon::removeDropRow()
{
    // Closes the gap that the hidden row leaves: for a row 80 high, the buttons move up by 80 and
    // the frame gets 80 shorter.
    const float height = m_pNodeDropItems->size().height;
    m_pNodeDropItems->setVisible(false);
    m_pNodeButton->setY(m_pNodeButton->position().y + height);
    m_pScaleSprite->setSize({m_pScaleSprite->size().width, m_pScaleSprite->size().height - height});
}

void QOR_AbsolvedLayerDungeon::onChallengeClicked()
{
    report(&Callbacks::onChallenge, *m_stage);
    popWindow();
}

void QOR_AbsolvedLayerDungeon::onSweepClicked()
{
    report(&Callbacks::onSweep, *m_stage);
    popWindow();
}
