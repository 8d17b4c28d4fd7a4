/*
 * Draws a partner's face, star frame and awakening effect from the template and rank it holds, and
 * turns a tap into a call of one of two handlers. A refresh runs onResetWnd, which leaves the
 * picture as it is while there is no template. Unless setIconClicked replaces them, both handlers
 * push a card window.
 */
#include "Game/core/icons/QOR_PartnerNodeIcon.h"

#include "Game/core/Hooks.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/helper/Sprites.h"
#include "Game/core/scene/DetailWindows.h"
#include "Game/core/tables/QOR_IconDecorationData.h"

namespace {

constexpr int kShapeEffectTag = 99;
constexpr std::array kAwakeningEffects{"res/eff_node_1stbreakthrough.ccbi", "res/eff_node_2ndbreakthrough.ccbi",
                                       "res/eff_node_3stbreakthrough.ccbi", "res/eff_node_4ndbreakthrough.ccbi"};

} // namespace

void QOR_PartnerNodeIcon::onResetWnd()
{
    if (!m_partnerTemplate)
        return;
    NSGameHelper::setSpriteFrame(m_picture, m_partnerTemplate->getPartnerFace(QOR_PartnerData::getShape(m_rank)));
    instance<QOR_IconDecorationData>().setPartnerIconFrame(m_frame, m_partnerTemplate->getStar());
    attachShapEffect(m_rank);
}

void QOR_PartnerNodeIcon::attachShapEffect(u16 rank)
{
    // Removing first keeps a redraw from stacking effects, and clears the old one when the new
    // rank has none.
    removeShapEffect();
    // Whole division: a rank below kRanksPerShape gives 0 and no effect, kRanksPerShape itself
    // gives 1 and the first entry, and a result above 4 has no entry and shows nothing.
    const std::size_t awakenings = rank / partner::kRanksPerShape;
    if (awakenings >= 1 && awakenings <= kAwakeningEffects.size())
        addChild(loadSingleCcb(kAwakeningEffects[awakenings - 1]), 0, kShapeEffectTag);
}

void QOR_PartnerNodeIcon::removeShapEffect()
{
    removeChildByTag(kShapeEffectTag);
}

void QOR_PartnerNodeIcon::hidePartnerBG(bool hidden)
{
    m_frame->setVisible(!hidden);
    m_background->setVisible(!hidden);
}

void QOR_PartnerNodeIcon::setIconClicked(TemplateHandler onTemplate, DataHandler onData)
{
    m_onTemplateClicked = std::move(onTemplate);
    m_onDataClicked = std::move(onData);
}

// On copies, because a handler may give the icon another partner or other handlers.
void QOR_PartnerNodeIcon::invokeIconClick()
{
    // An owned partner without a data handler still falls through to the template handler.
    if (const auto partner = m_partner; partner && m_onDataClicked)
        DataHandler{m_onDataClicked}(*this, *partner);
    else if (const auto partnerTemplate = m_partnerTemplate; partnerTemplate && m_onTemplateClicked)
        TemplateHandler{m_onTemplateClicked}(*this, *partnerTemplate, m_level, m_rank);
}

void QOR_PartnerNodeIcon::onPartnerTemplateClicked(QOR_PartnerNodeIcon&, QOR_PartnerTemplate& partnerTemplate,
                                                   u16 level, u16 rank)
{
    pushDetailWindow(hooks::makePartnerCard(partnerTemplate, level, rank));
}

void QOR_PartnerNodeIcon::onPartnerDataClicked(QOR_PartnerNodeIcon&, QOR_PartnerData& partner)
{
    pushDetailWindow(hooks::makePartnerCard(partner));
}
