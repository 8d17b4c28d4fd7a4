/*
 * Compares a partner with its next star form, shows what the upgrade costs and carries it out.
 * setPartnerData drops the old preview and asks for a new one; the reply sets m_preview, and
 * onResetWnd draws either the comparison or the last form. A tap on upgrade checks level and
 * cards, may ask for confirmation and sends the materials. The reply swaps the partner in the
 * store and the team, removes the spent cards and goes back to setPartnerData for the next stage.
 */
#include "Game/partners/starup/QOR_UpgradeLayerMain.h"

#include "Game/core/audio/QOR_SystemAudio.h"
#include "Game/core/dialogs/QOR_LayerDialogMessage.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/Holders.h"
#include "Game/core/helper/Sprites.h"
#include "Game/core/icons/QOR_NodeIconUnit.h"
#include "Game/core/lists/QOR_SelectLayerList.h"
#include "Game/core/scene/QOR_LayerUpgradeEffect.h"
#include "Game/core/scene/QOR_SceneMain.h"
#include "Game/core/tables/QOR_IconDecorationData.h"
#include "Game/core/text/CommonTexts.h"
#include "Game/items/data/QOR_ItemDataCenter.h"
#include "Game/items/data/QOR_ItemTemplateData.h"
#include "Game/partners/card/Requirements.h"
#include "Game/partners/data/PartnerTraits.h"
#include "Game/partners/data/QOR_PartnerDataCenter.h"
#include "Game/partners/data/QOR_PartnerTemplateData.h"
#include "Game/partners/formation/QOR_FunctionFormation.h"
#include "Game/partners/list/PartnerListIds.h"
#include "Game/partners/list/QOR_PartnerNodeMain.h"
#include "Game/partners/starup/QOR_UpgradeDataConfig.h"
#include "Game/partners/starup/StarUpIds.h"

namespace text = starup::text;
using partner::upgradeTarget;

namespace {

constexpr int kChooserTag = 100;
constexpr float kIconScale = 0.8f;
constexpr float kFirstStarX = 10;
// Talents are announced from this star on: a next form of star 2 hides the label, star 3 shows it.
constexpr u8 kLeastStarWithTalents = 3;

using starup::PreviewResult;
using starup::UpgradeResult;

constexpr ResultText kPreviewRefusals[] = {{PreviewResult::NoSuchPartner, text::NoSuchPartner},
                                           {PreviewResult::CannotUpgrade, text::CannotUpgrade},
                                           {PreviewResult::NoPreview, text::NoPreview}};
constexpr ResultText kUpgradeRefusals[] = {
    {UpgradeResult::NoSuchPartner, text::NoSuchPartner}, {UpgradeResult::CannotUpgrade, text::CannotUpgrade},
    {UpgradeResult::LevelRefused, text::LevelRefused},   {UpgradeResult::WrongCardCount, text::WrongCardCount},
    {UpgradeResult::NoSuchCard, text::NoSuchCard},       {UpgradeResult::TooFewCoins, common::text::TooFewCoins},
    {UpgradeResult::TooFewStones, text::TooFewStones},   {UpgradeResult::CardInTeam, text::CardInTeam},
    {UpgradeResult::WrongCard, text::WrongCard},         {UpgradeResult::CardLevelled, text::CardLevelled},
    {UpgradeResult::CardEvolved, text::CardEvolved},     {UpgradeResult::OwnMaterial, text::OwnMaterial},
};

/// The partner with which both replies begin; null, after a toast, for a refusal.
template <auto kDone>
RefPtr<QOR_PartnerData> readPartner(QOR_MsgBuffer& reply, std::span<const ResultText> refusals)
{
    // The type of kDone decides how the code is read from the buffer. The u16 that follows is read
    // only after success, and the partner only if that number is not zero, so a refusal stops
    // before fields it does not use.
    const auto result = reply.next<decltype(kDone)>();
    if (result != kDone || reply.next<u16>() == 0) {
        QOR_ResWindow::showResult(result, refusals, text::Failed);
        return nullptr;
    }
    const auto partner = reply.next<RefPtr<QOR_PartnerData>>();
    partner->fixData();
    return partner;
}

std::string valueText(int value)
{
    return value != 0 ? std::to_string(value) : "";
}

std::string increaseText(i64 before, i64 after)
{
    // The percentage is cut to a whole number: 300 to 400 gives 100 * 100 / 300 = 33, so +33%. A
    // zero start gives an empty text instead of a division by zero.
    return before != 0 ? fmt::format("+{}%", (after - before) * 100 / before) : "";
}

QOR_NodeIconUnit* replaceIcon(Node& holder)
{
    auto* unit = refillWith<QOR_NodeIconUnit>(holder);
    if (unit)
        unit->setScale(kIconScale);
    return unit;
}

} // namespace

QOR_UpgradeLayerMain::QOR_UpgradeLayerMain() : QOR_FunctionWindow("res/upgrade_layer_main_new.ccbi", Modal::FullScreen)
{
    bindSide(m_left, "Left");
    bindSide(m_right, "Right");
    QOR_BIND(m_pNodeRequirements, m_pPartnerNode1, m_pItemNode1, m_pCurrentProccess, m_pNeedItemDetails);
    QOR_BIND(m_pNeedLevelDetails, m_pCostStarNum, m_pLabelMaterial, m_pLabelInborn, m_pBtnEnterFunction);
    QOR_TAP(onUpgradeClicked);
    bindClose("onCloseClicked");
    onReply(formation::msg::StarUpPreviewReply, &QOR_UpgradeLayerMain::onPreviewReply);
    onReply(formation::msg::StarUpReply, &QOR_UpgradeLayerMain::onStarUpReply);
}

// Both halves of the layout use the same names with a suffix: m_pNode and Left make m_pNodeLeft.
// The names are strings, so a change here needs the same change in the layout.
void QOR_UpgradeLayerMain::bindSide(Side& side, std::string_view suffix)
{
    const auto bind = [&](std::string_view name, auto& member) {
        bindMember(fmt::format("{}{}", name, suffix), member);
    };
    bind("m_pNode", side.root);
    bind("m_pLabelAtack", side.attack);
    bind("m_pLabelMp", side.hp);
    bind("m_pLabelLv", side.level);
    bind("m_pStarNode", side.stars);
    bind("m_pCard", side.card);
    bind("m_pNameTitle", side.name);
    bind("m_pStep", side.step);
}

void QOR_UpgradeLayerMain::setPartnerData(const RefPtr<QOR_PartnerData>& partner)
{
    m_partner = partner;
    // A preview belongs to one partner; if kept, it would be compared with the new one until the
    // reply comes.
    m_preview = nullptr;
    if (partner)
        send_ger_up_star_preview(partner->getUid());
}

void QOR_UpgradeLayerMain::onResetWnd()
{
    if (!m_partner)
        return;
    setRoleDetail(m_left, *m_partner);
    if (m_preview)
        showPreview();
    else
        showLastForm();
}

void QOR_UpgradeLayerMain::setRoleDetail(const Side& side, const QOR_PartnerData& partner)
{
    const QOR_PartnerTemplate* kind = partner.getPartnerTemplate();
    if (!kind)
        return;
    side.attack->setText(valueText(partner.getOriginalAttack()));
    side.hp->setText(valueText(partner.getOriginalHp()));
    side.level->setText(std::to_string(partner.getLevel()));
    NSGameHelper::setSpriteFrame(side.card, partner.getCard());
    side.name->setText(partner.getName());
    instance<QOR_IconDecorationData>().setTextColor(side.name, kind->getStar());

    // Redrawing the same side would otherwise pile new stars on the old ones.
    side.stars->removeAllChildren();
    for (int index = 0; index < kind->getStar(); ++index) {
        Sprite* star = side.stars->emplaceChild<Sprite>("upgrade_star.png");
        star->setX(float(index) * star->size().width + kFirstStarX);
    }
    side.step->removeAllChildren();
    const int step = QOR_PartnerData::getStepByCardId(int(kind->getTypeID()));
    side.step->emplaceChild<Sprite>(fmt::format("jj_letter_{}.png", step));
}

void QOR_UpgradeLayerMain::showPreview()
{
    setRoleDetail(m_right, *m_preview);
    // setRoleDetail has just written absolute values here; these two lines replace them with the
    // growth in percent, so they must come after it.
    m_right.attack->setText(increaseText(m_partner->getOriginalAttack(), m_preview->getOriginalAttack()));
    m_right.hp->setText(increaseText(m_partner->getOriginalHp(), m_preview->getOriginalHp()));
    const QOR_PartnerTemplate* next = m_preview->getPartnerTemplate();
    m_pLabelInborn->setVisible(next && next->getStar() >= kLeastStarWithTalents);
    setRoleDetailOther();
}

void QOR_UpgradeLayerMain::showLastForm()
{
    // The right side is hidden below, so the left one moves to the middle: x 300 in a parent 600
    // wide.
    m_left.root->setX(m_left.root->parent()->size().width / 2);
    m_right.root->setVisible(false);
    m_pNodeRequirements->setVisible(false);
    m_pBtnEnterFunction->setEnabled(false);
    m_pLabelMaterial->setText(getMsg(text::LastForm));
}

void QOR_UpgradeLayerMain::setRoleDetailOther()
{
    const QOR_UpgradeData* upgrade = findUpgrade();
    // Without a row for this template there is no upgrade to price: the card count is hidden and
    // the cost reads "--".
    m_pCurrentProccess->setVisible(upgrade != nullptr);
    if (!upgrade)
        return m_pCostStarNum->setText("--");
    if (upgrade->getGerCost() > 0) {
        partner::showCoinCost(*m_pCostStarNum, upgrade->getCoinCost());
        showNeededCards(*upgrade);
    }
    showNeededStones(*upgrade);
    partner::showRequirement(*m_pNeedLevelDetails, m_partner->getLevel(), upgrade->getNeedLevel());
}

void QOR_UpgradeLayerMain::showNeededCards(const QOR_UpgradeData& upgrade)
{
    // The cards counted here come from the same query as those that onUpgradeClicked sends, so the
    // number shown matches the number it checks.
    partner::showRequirement(*m_pCurrentProccess, std::ssize(candidatesFor(upgrade)), upgrade.getGerCost());
    QOR_NodeIconUnit* unit = replaceIcon(*m_pPartnerNode1);
    if (!unit)
        return;
    // The icon shows the partner's present form but is labelled with the base card's name; if that
    // template is missing, the icon keeps its own text.
    unit->resetByPetTemplate(m_partner->getPartnerTemplate());
    if (const auto* base = findPartnerTemplate(u32(QOR_PartnerData::getBaseCardId(int(m_partner->getTypeId())))))
        unit->setNameText(base->getPartnerName(1));
}

void QOR_UpgradeLayerMain::showNeededStones(const QOR_UpgradeData& upgrade)
{
    QOR_ItemTemplate* stone = findItemTemplate(instance<QOR_UpgradeDataConfig>().getCommonStepStoneId());
    if (!stone)
        return;
    const u32 owned = instance<QOR_ItemDataCenter>().getItemCountByTid(ItemType::Material, stone->getTypeId());
    partner::showRequirement(*m_pNeedItemDetails, owned, upgrade.getStepStoneNum());
    if (QOR_NodeIconUnit* unit = replaceIcon(*m_pItemNode1))
        unit->resetByItemTemplate(stone);
}

const QOR_UpgradeData* QOR_UpgradeLayerMain::findUpgrade() const
{
    return instance<QOR_UpgradeDataConfig>().getUpgradeDataByCardId(m_partner->getTypeId());
}

RefList<QOR_PartnerData> QOR_UpgradeLayerMain::candidatesFor(const QOR_UpgradeData& upgrade) const
{
    return instance<QOR_PartnerDataCenter>().getAllArrayByUpStepId(*m_partner, upgrade.getGerCostId());
}

void QOR_UpgradeLayerMain::onLeftCardClicked()
{
    const auto chooser = m_preview ? make<QOR_SelectLayerList<RefPtr<QOR_PartnerData>>>() : nullptr;
    if (!chooser)
        return;
    auto& source = chooser->source();
    // Leaves out the partner already on show and the cards whose type id lies above the product of
    // step limit and id step.
    source.setGroupDataSource(instance<QOR_PartnerDataCenter>().getPartnerArray([this](const QOR_PartnerData& other) {
        return other.getUid() != m_partner->getUid() &&
               other.getTypeId() <= QOR_PartnerData::kUpgradeStepLimit * partner::kCardIdStep;
    }));
    source.setUnitSize(QOR_PartnerNodeMain::getNodeSize());
    source.setCreateUnit([this](const auto& other, int) { return onCreateUnit(other); });
    chooser->setTitle(text::ChooserTitle);
    chooser->setChooseVisible(false);
    chooser->reloadData();
    pushWindow(chooser, 0, kChooserTag);
}

RefPtr<Node> QOR_UpgradeLayerMain::onCreateUnit(const RefPtr<QOR_PartnerData>& partner)
{
    const auto row = QOR_PartnerNodeMain::createForChooser(partner, QOR_PartnerNodeMain::kSelect);
    if (row) {
        row->setSelectLabelString(common::text::Select);
        row->setSelectCallBack([this](Node*, QOR_PartnerData& chosen) { onSelectPartner(chosen); });
    }
    return row;
}

void QOR_UpgradeLayerMain::onSelectPartner(QOR_PartnerData& partner)
{
    popChildWindow(kChooserTag);
    setPartnerData(RefPtr<QOR_PartnerData>(&partner));
}

void QOR_UpgradeLayerMain::onUpgradeClicked()
{
    // A second tap while a request is out could send the same cards twice; without a preview there
    // is no next form to reach.
    if (m_upgrading || !m_preview)
        return;
    const QOR_UpgradeData* upgrade = findUpgrade();
    // A missing row and a low level share one message. Coins and stones are not checked here: the
    // reply brings TooFewCoins or TooFewStones for them.
    if (!upgrade || m_partner->getLevel() < upgrade->getNeedLevel())
        return showMessage(text::LevelTooLow);
    RefList<QOR_PartnerData> materials = candidatesFor(*upgrade);
    if (materials.size() < upgrade->getGerCost())
        return showMessage(text::TooFewCards);

    // Only as many cards as the cost go: of 5 candidates at a cost of 3, the first 3 are sent. The
    // trim comes before the check below, so that a better card that would be kept raises no
    // warning.
    materials.resize(upgrade->getGerCost());
    if (std::ranges::any_of(materials, [&](auto& card) { return upgradeTarget(*card) > upgradeTarget(*m_partner); }))
        askBeforeUpgrade(materials);
    else
        send_ger_up_star(materials);
}

void QOR_UpgradeLayerMain::askBeforeUpgrade(const RefList<QOR_PartnerData>& materials)
{
    const auto dialog = make<QOR_LayerDialogMessage>();
    if (!dialog)
        return;
    dialog->setTitle(getMsg(text::WarningTitle));
    // The callback holds its own copy of the materials, as the caller's list is gone when the
    // player answers. Cancel has an empty callback, and m_upgrading is not set yet, so after it
    // the player can tap upgrade again.
    dialog->setShowDetail(getMsg(common::text::ConfirmSpending), getMsg(common::text::Cancel),
                          QOR_LayerDialogMessage::createMessage(getMsg(text::BetterCardWarning)),
                          [this, materials] { send_ger_up_star(materials); }, {});
    pushWindow(dialog);
}

// Only this window applies the reply, so the overlay keeps it from being closed meanwhile.
void QOR_UpgradeLayerMain::send_ger_up_star(const RefList<QOR_PartnerData>& materials)
{
    m_upgrading = true;
    // The reply clears the flag too; this callback covers the case that none comes, which would
    // otherwise leave the upgrade button without effect.
    showLoading(kReplySeconds, guarded([this] { m_upgrading = false; }));
    QOR_FunctionFormation::send_ger_up_star(m_partner->getUid(), materials);
}

void QOR_UpgradeLayerMain::send_ger_up_star_preview(u64 uid)
{
    showLoading();
    QOR_FunctionFormation::send_ger_up_star_preview(uid);
}

void QOR_UpgradeLayerMain::onPreviewReply(QOR_MsgBuffer& reply)
{
    // Taken away before the partner check, so the overlay goes even when the reply is dropped.
    removeLoading();
    if (m_partner)
        recv_ger_up_star_preview(reply);
}

void QOR_UpgradeLayerMain::onStarUpReply(QOR_MsgBuffer& reply)
{
    removeLoading();
    if (m_partner)
        recv_ger_up_star(reply);
}

void QOR_UpgradeLayerMain::recv_ger_up_star_preview(QOR_MsgBuffer& reply)
{
    // After a refusal m_preview stays null, as setPartnerData left it, and the redraw shows the
    // last form.
    if (const auto preview = readPartner<PreviewResult::Previewed>(reply, kPreviewRefusals))
        m_preview = preview;
    onResetWnd();
}

void QOR_UpgradeLayerMain::recv_ger_up_star(QOR_MsgBuffer& reply)
{
    // Cleared before the result is read, so that after a refusal the player can try again.
    m_upgrading = false;
    const auto upgraded = readPartner<UpgradeResult::Upgraded>(reply, kUpgradeRefusals);
    if (!upgraded)
        return;
    instance<QOR_SystemAudio>().playSound(sound::Evolve);
    if (QOR_SceneMain* scene = QOR_SceneMain::getCurrentInstance())
        scene->pushUpgradeAnimation(QOR_LayerUpgradeEffect::createWithType(QOR_LayerUpgradeEffect::Type::StarUpgrade));

    // The swap makes m_partner the upgraded one, which the team check, the new preview and the
    // callback below rely on.
    replacePartner(upgraded);
    for (const u64 uid : reply.readList<u64>())
        instance<QOR_PartnerDataCenter>().removePartnerByUID(uid);
    if (m_partner->getIsInTeam())
        QOR_FunctionFormation::send_partner_pos_list();
    setPartnerData(m_partner);
    if (m_onUpgraded)
        m_onUpgraded(*m_partner);
    engine::events::dispatch(partnerlist::event::StarUpgraded);
}

void QOR_UpgradeLayerMain::replacePartner(const RefPtr<QOR_PartnerData>& upgraded)
{
    auto& store = instance<QOR_PartnerDataCenter>();
    // The flag is copied from the old partner, as the team checks after the swap read it from the
    // new one.
    upgraded->setIsInTeam(m_partner->getIsInTeam());
    // Kept apart because m_partner changes below, while the old uid is still needed to find the
    // team position.
    const u64 oldUid = m_partner->getUid();
    store.removePartnerByUID(oldUid);
    store.addPartnerByPartnerData(upgraded);
    m_partner = store.getPartnerDataByUid(upgraded->getUid());

    QOR_FunctionFormation* team = findFunction<QOR_FunctionFormation>();
    if (!team || !m_partner->getIsInTeam())
        return;
    // The team still knows the partner by the old uid: the position is looked up with that and
    // then given the new uid.
    team->partnerUpByPartnerUid(team->getPartnerPosByPartnerUid(oldUid), m_partner->getUid());
    if (m_onTeamChanged)
        m_onTeamChanged(m_partner->getUid());
}
