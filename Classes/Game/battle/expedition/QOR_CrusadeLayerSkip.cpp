/*
 * Draws the skip setting and the energy earned by skipping from today's state, and turns taps into
 * requests. A tap puts up the loading sign and sends a request; the matching reply handler takes
 * the sign down, shows a text for the result and redraws if the request succeeded. The setting is
 * not switched on the tap itself.
 */
#include "Game/battle/expedition/QOR_CrusadeLayerSkip.h"

#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/helper/Holders.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/core/widgets/QOR_RichText.h"

using namespace expedition;

QOR_CrusadeLayerSkip::QOR_CrusadeLayerSkip() : CrusadePopup("res/crusade_skip_set.ccbi")
{
    QOR_BIND(m_pSprNo, m_pSprYes, m_pLabelSet, m_pSprContion, m_pBtnGet);
    QOR_TAP(onChooseYes, onChooseNO, onCommitClicked);
    onReply(msg::SetSkipReply, &QOR_CrusadeLayerSkip::onSetSkip);
    onReply(msg::CollectSkipReply, &QOR_CrusadeLayerSkip::onCollect);
}

// The required level itself is enough: with 5 required, level 5 passes and level 4 does not.
bool QOR_CrusadeLayerSkip::hasSkipVip() const
{
    return instance<QOR_RoleData>().getVipLevel() >= today().getSkipVip();
}

void QOR_CrusadeLayerSkip::onResetWnd()
{
    m_pSprNo->setVisible(!today().getAllowSkip());
    m_pSprYes->setVisible(today().getAllowSkip());
    m_pLabelSet->setText(getMsg(text::AllowSkip));
    // Below the required VIP level the button names that level and is disabled, so onCommitClicked
    // makes no check of its own.
    m_pBtnGet->setTitle(hasSkipVip() ? getMsg(text::Collect) : fillMsg(text::CollectFromVip, today().getSkipVip()));
    m_pBtnGet->setEnabled(hasSkipVip());
    showEarnings();
}

void QOR_CrusadeLayerSkip::showEarnings()
{
    const int skips = today().getSkipCount();
    const int energy = today().getSkipEnerger();
    const Size room = m_pSprContion->size();

    auto* earnings = refillWith<QOR_RichText>(*m_pSprContion, room.width);
    // The energy still to collect counts only skips not yet collected. With 5 skips, 2 of them
    // collected, 3 energy each and a maximum of 10 skips, the numbers passed are 5, 9, 3 and 30.
    earnings->setRichText(fillMsg(text::SkipEarnings, skips, (skips - today().getSkipGetCount()) * energy, energy,
                                  today().getSkipGetMaxCount() * energy));
    earnings->setAnchor({0.5f, 0.5f});
    earnings->setPosition({room.width / 2, room.height / 2});
}

void QOR_CrusadeLayerSkip::onSetSkip(const Outcome<SetSkipResult>& reply)
{
    static constexpr ResultText kTexts[] = {{SetSkipResult::Saved, text::SkipSaved},
                                            {SetSkipResult::VipTooLow, text::VipTooLow},
                                            {SetSkipResult::Unavailable, text::SkipUnavailable}};
    removeLoading();
    showResult(reply.result, kTexts);
    if (reply.is(SetSkipResult::Saved))
        onResetWnd();
}

void QOR_CrusadeLayerSkip::onCollect(const Outcome<CollectResult>& reply)
{
    static constexpr ResultText kTexts[] = {{CollectResult::Collected, text::Collected},
                                            {CollectResult::NothingToCollect, text::NothingToCollect},
                                            {CollectResult::CollectedAll, text::CollectedAll},
                                            {CollectResult::Unavailable, text::SkipUnavailable},
                                            {CollectResult::EnergyFull, text::EnergyFull}};
    removeLoading();
    showResult(reply.result, kTexts);
    // Only Collected redraws the window; the other results, CollectedAll among them, just show
    // their text.
    if (reply.is(CollectResult::Collected))
        onResetWnd();
}

void QOR_CrusadeLayerSkip::onChooseYes()
{
    // A tap on the setting already in force sends nothing.
    if (today().getAllowSkip())
        return;
    if (!hasSkipVip())
        return showMessage(text::VipTooLow);
    showLoading();
    QOR_FunctionCrusade::sendCrusadeSetSkip(true);
}

// Unlike switching on, switching off needs no VIP level.
void QOR_CrusadeLayerSkip::onChooseNO()
{
    if (!today().getAllowSkip())
        return;
    showLoading();
    QOR_FunctionCrusade::sendCrusadeSetSkip(false);
}

void QOR_CrusadeLayerSkip::onCommitClicked()
{
    showLoading();
    QOR_FunctionCrusade::sendCrusadeGetSkip();
}
