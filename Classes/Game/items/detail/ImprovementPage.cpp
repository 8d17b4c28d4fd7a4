/*
 * Draws what two improvement pages have in common and leaves the rest to the class derived from
 * it. setItemData stores the piece and calls onResetWnd, from which a derived page uses showPiece
 * and showStats to fill both sides. The icons exist only after onFinishedInitialize, so an
 * override of that has to call this one before anything is drawn.
 */
#include "Game/items/detail/ImprovementPage.h"

#include "Game/core/Theme.h"
#include "Game/core/audio/QOR_SystemAudio.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/icons/QOR_ItemNodeIcon.h"
#include "Game/core/reward/RewardIds.h"
#include "Game/items/data/QOR_ItemData.h"

ImprovementPage::ImprovementPage(std::string layoutPath) : QOR_MsgWindow(std::move(layoutPath))
{
    QOR_BIND(m_pNodeEquiped, m_pLeftName, m_pRightName, m_pNeedCoin, m_pLeftNode, m_pRightNode, m_pNodeMaterial,
             m_pNodeEffect);
    bindMembers("m_pLeftAttributeName{}", m_leftStats, 0);
    bindMembers("m_pRightAttributeName{}", m_rightStats, 0);
}

void ImprovementPage::onFinishedInitialize()
{
    m_leftIcon = m_pLeftNode->emplaceChild<QOR_ItemNodeIcon>();
    m_leftIcon->setIconClicked({}, {});
    m_rightIcon = m_pRightNode->emplaceChild<QOR_ItemNodeIcon>();
    m_rightIcon->setTouchEnableEx(false);
    m_pNodeEffect->setVisible(false);
}

void ImprovementPage::setItemData(QOR_ItemData* item)
{
    m_item = item;
    onResetWnd();
}

QOR_ItemNodeIcon& ImprovementPage::addCoinIcon(Node& holder)
{
    QOR_ItemNodeIcon& icon = *holder.emplaceChild<QOR_ItemNodeIcon>();
    icon.setTid(reward::Coin);
    return icon;
}

void ImprovementPage::showPiece()
{
    m_leftIcon->setItemData(m_item);
    m_rightIcon->setItemData(m_item);
    m_pNodeEquiped->setVisible(m_item->getTargetPartnerID() != 0);
}

void ImprovementPage::showStats(const Stats& now, const Stats& next)
{
    // There are two rows, so further stats are dropped, and a row without a stat is blanked lest
    // it keep the last piece's text. With one stat in `now`, row 0 shows it and row 1 is emptied.
    for (std::size_t line = 0; line < m_leftStats.size(); ++line) {
        m_leftStats[line]->setText(line < now.size() ? now[line] : "");
        m_rightStats[line]->setText(line < next.size() ? next[line] : "");
    }
}

void ImprovementPage::showAffordable(Label& label, bool affordable)
{
    label.setTextColor(affordable ? engine::color::White : theme::Red);
}

void ImprovementPage::playEffect(int sound, Callback onFinished)
{
    instance<QOR_SystemAudio>().playSound(sound);
    // The node has been hidden since initialization. The callback is set before play so that the
    // end of this run reaches it.
    m_pNodeEffect->setVisible(true);
    animator()->setOnFinished(guarded(std::move(onFinished)));
    animator()->play("EnhanceAnimation");
}
