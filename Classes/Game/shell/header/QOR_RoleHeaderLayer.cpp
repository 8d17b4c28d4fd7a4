/*
 * Shows the player's portrait, name, level, currencies, energy and fight power, and keeps them
 * current. Messages about values lead to showValues(), which redraws them all from the role data
 * and the formation, while a new name or portrait has its own handler. Taps lead to the shop, the
 * coin exchange, the energy purchase or the role's information window.
 */
#include "Game/shell/header/QOR_RoleHeaderLayer.h"

#include "Game/commerce/recharge/QOR_RechargeSystem.h"
#include "Game/commerce/rechargeshop/QOR_FunctionRechargeShop.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/NumberFormats.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/core/role/RoleIds.h"
#include "Game/core/scene/QOR_SceneMain.h"
#include "Game/partners/data/PartnerIds.h"
#include "Game/partners/formation/QOR_FunctionFormation.h"
#include "Game/shell/header/LevelProgress.h"
#include "Game/shell/header/OwnFace.h"
#include "Game/shell/settings/QOR_RoleInformationLayer.h"
#include "Game/shell/settings/SettingsIds.h"

#include <fmt/format.h>

namespace {

constexpr MessageId kGoldNotice = 10120;

constexpr int kNameViewTag = 888;
constexpr Size kNameViewSize{150, 25};
constexpr float kNameFontSize = 20;
constexpr int kInformationTag = 1005;

} // namespace

QOR_RoleHeaderLayer::QOR_RoleHeaderLayer() : QOR_MsgWindow("res/head_layer_main.ccbi")
{
    QOR_BIND(m_pRoleFace, m_pSpriteExp, m_pLabelGold, m_pLabelCoin, m_pLabelEnergy, m_pLabelName, m_pLabelLv,
             m_pLabelFightPower, m_pLabelVipLevel);
    QOR_TAP(onHeadClikced, onEnergyClicked);
    bindTap("onGoldClicked", [] { QOR_FunctionRechargeShop::enterOverCurrent(); });
    bindTap("onCoinClicked", [] { enterFunction(FunctionType::ChangeCoin); });
    // showValues() takes nothing from these messages and reads the role again, so it relies on the
    // role data being up to date when it runs. A new value on the header needs its message in this
    // list or the one below.
    for (const MessageId changed :
         {role::msg::Energy, role::msg::BuyTimesReply, role::msg::Maxima, role::msg::Coin, role::msg::Gold,
          role::msg::GoldBonus, kGoldNotice, role::msg::Level, role::msg::VipLevel, role::msg::Exp})
        onReply(changed, &QOR_RoleHeaderLayer::showValues);
    onReply(settings::msg::RenameReply, &QOR_RoleHeaderLayer::onRenameReply);
    onReply(settings::msg::ChangeHeadReply, &QOR_RoleHeaderLayer::onChangeHeadReply);
    for (const MessageId changed : {formation::msg::FightPower, formation::msg::StandUpReply, partner::msg::Changed})
        onReply(changed, &QOR_RoleHeaderLayer::showValues);
}

void QOR_RoleHeaderLayer::onFinishedInitialize()
{
    // The bar has to exist before the reset, because showValues() ends up in updataExp(), which
    // uses it.
    m_expBar = NSGameHelper::makeProgressBar(m_pSpriteExp);
    onResetWnd();
}

void QOR_RoleHeaderLayer::onResetWnd()
{
    showName();
    showOwnFace(m_pRoleFace);
    showValues();
}

void QOR_RoleHeaderLayer::onRenameReply()
{
    // The reply's content is not used here: showName() reads the name from the role when the timer
    // fires.
    startTimer(&QOR_RoleHeaderLayer::showName, settings::kOnceRenamed);
}

void QOR_RoleHeaderLayer::showName()
{
    Node& holder = *m_pLabelName->parent();
    // showName() runs on every reset and rename, so the view of the previous run is taken out
    // first; otherwise names would pile up on each other.
    holder.removeChildByTag(kNameViewTag);
    auto* view = holder.emplaceChild<ScrollView>(kNameViewSize, engine::Direction::Horizontal);
    view->setTag(kNameViewTag);
    // The view serves to hold the name within its 150 by 25 area, not to be dragged.
    view->setTouchEnabled(false);
    // Lowered by half the view's height: a label at y 100 puts the view at 87.5.
    view->setPosition(m_pLabelName->position() - Vec2{0, kNameViewSize.height / 2});

    auto* name = view->container().emplaceChild<Label>(instance<QOR_RoleData>().getRoleName(), kNameFontSize);
    name->setAnchor(engine::anchor::BottomLeft);
    name->setBold(true);
    name->setTextColor(m_pLabelName->textColor());
    // The layout's label is emptied so that the name does not appear twice. It stays in place
    // because the next run takes the parent, position and colour from it again.
    m_pLabelName->setText("");
}

void QOR_RoleHeaderLayer::showValues()
{
    const QOR_RoleData& role = instance<QOR_RoleData>();
    NSGameHelper::setNumber(m_pLabelLv, role.getLevel());
    NSGameHelper::setNumber(m_pLabelVipLevel, role.getVipLevel());
    // Widened before the addition, so that the sum is made in 64 bits and cannot wrap at a
    // narrower width.
    NSGameHelper::setNumber(m_pLabelGold, u64{role.getGold()} + role.getGoldBonus());
    NSGameHelper::LabelFormatNumber(m_pLabelCoin, role.getCoin());
    m_pLabelEnergy->setText(fmt::format("{}/{}", role.getEnergy(), role.getEnergyMax()));
    updataExp();
    // The formation may not be found, in which case the fight power shows as 0.
    const auto* formation = findFunction<QOR_FunctionFormation>();
    NSGameHelper::setNumber(m_pLabelFightPower, formation ? formation->getFightPower() : 0);
}

void QOR_RoleHeaderLayer::updataExp()
{
    // The percentage is worked out from the role's current level and experience, so a level gained
    // starts the bar afresh.
    m_expBar->setPercent(LevelProgress::current().percent());
}

void QOR_RoleHeaderLayer::onChangeHeadReply(const settings::ChangeHeadReply& reply)
{
    // Any other result leaves both the role and the portrait as they were.
    if (reply.result != settings::ChangeHeadResult::Changed)
        return;
    // The role must get the new head first, since showOwnFace() reads it from there and not from
    // the reply.
    instance<QOR_RoleData>().setHead(reply.head);
    showOwnFace(m_pRoleFace);
}

void QOR_RoleHeaderLayer::onHeadClikced()
{
    QOR_SceneMain* scene = QOR_SceneMain::getCurrentInstance();
    const auto window = make<QOR_RoleInformationLayer>();
    // The window needs a current scene to be pushed onto; without one the tap has no effect.
    if (!scene || !window)
        return;
    window->setTag(kInformationTag);
    scene->pushDetailWindow(window);
}

void QOR_RoleHeaderLayer::onEnergyClicked()
{
    instance<QOR_RechargeSystem>().goRecharge(role::Purchase::Energy, this);
}
