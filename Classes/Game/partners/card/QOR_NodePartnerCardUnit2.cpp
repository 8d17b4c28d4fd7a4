/*
 * Shows a partner's picture, level and name, and fades the name, level and backgrounds in or out
 * on request. setData and setUid each store their value and redraw through onResetWnd. The level
 * is taken from the partner given to setData; the picture, the name and its colour come from the
 * partner behind the uid when one is set.
 */
#include "Game/partners/card/QOR_NodePartnerCardUnit2.h"

#include "Game/core/helper/Sprites.h"
#include "Game/core/tables/QOR_IconDecorationData.h"
#include "Game/partners/data/QOR_PartnerDataCenter.h"
#include "Game/partners/data/QOR_PartnerTemplate.h"

namespace {

constexpr std::size_t kLongestName = 31;

} // namespace

QOR_NodePartnerCardUnit2::QOR_NodePartnerCardUnit2() : CenteredWidget("res/card_node_image_1.ccbi")
{
    QOR_BIND(m_pSpriteCard, m_pTTFName, m_pTTFLv, m_pNodeInfo, m_pSpriteBG1, m_pSpriteBG2);
}

RefPtr<QOR_NodePartnerCardUnit2> QOR_NodePartnerCardUnit2::createByData(const RefPtr<QOR_PartnerData>& partner)
{
    const auto unit = make<QOR_NodePartnerCardUnit2>();
    if (unit)
        unit->setData(partner);
    return unit;
}

RefPtr<QOR_NodePartnerCardUnit2> QOR_NodePartnerCardUnit2::createByUid(u64 uid)
{
    const auto unit = make<QOR_NodePartnerCardUnit2>();
    if (unit)
        unit->setUid(uid);
    return unit;
}

void QOR_NodePartnerCardUnit2::setData(const RefPtr<QOR_PartnerData>& partner)
{
    m_partner = partner;
    onResetWnd();
}

void QOR_NodePartnerCardUnit2::setUid(u64 uid)
{
    m_uid = uid;
    onResetWnd();
}

void QOR_NodePartnerCardUnit2::onResetWnd()
{
    m_pNodeInfo->setVisible(true);
    if (!m_partner)
        return;
    m_pTTFLv->setText(std::to_string(m_partner->getLevel()));

    const QOR_PartnerData* shown =
        m_uid ? instance<QOR_PartnerDataCenter>().getPartnerDataByUid(m_uid) : m_partner.get();
    // The lookup by uid can come back empty; the picture and name then stay as they were.
    if (!shown || !shown->getPartnerTemplate())
        return;
    NSGameHelper::setSpriteFrame(m_pSpriteCard, shown->getCard());
    // The limit counts bytes, not characters: 31 bytes hold at most ten characters of three bytes
    // each.
    m_pTTFName->setText(cutToBytes(shown->getName(), kLongestName));
    instance<QOR_IconDecorationData>().setTextColor(m_pTTFName, shown->getPartnerTemplate()->getStar());
}

void QOR_NodePartnerCardUnit2::setShowInfo(bool show)
{
    // The node stays visible even for hiding, since a fade out could not be seen on a hidden node.
    m_pNodeInfo->setVisible(true);
    if (!m_partner)
        return;
    for (Node* part : std::initializer_list<Node*>{m_pSpriteBG1, m_pSpriteBG2, m_pTTFName, m_pTTFLv}) {
        // Ends a fade that is still running, so that a quick show and hide do not both change the
        // opacity.
        part->stopAllActions();
        part->run(show ? act::fadeIn(1.0f) : act::fadeOut(0.8f));
    }
}
