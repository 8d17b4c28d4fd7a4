/*
 * Draws the world boss window from the state held by the controller and turns taps into server
 * requests. A tap that needs the server raises the loading sign and sends a request; the reply
 * handlers take the sign away, then redraw a part or open a popup, a toast or the battle. A timer
 * runs updateTime, which counts down the wait after a fight and starts the automatic challenges.
 * Handlers given a raw buffer read its fields in the order they were written, so those reads must
 * not be reordered.
 */
#include "Game/arena/boss/QOR_WorldBossLayerMain.h"

#include "Engine/loop/Random.h"
#include "Game/arena/boss/QOR_WorldBossLayerAddBuffer.h"
#include "Game/arena/boss/QOR_WorldBossLayerAddBufferFamliy.h"
#include "Game/arena/boss/QOR_WorldBossLayerAddBufferSelf.h"
#include "Game/arena/boss/QOR_WorldBossNodeBuffer.h"
#include "Game/arena/boss/QOR_WorldBossNodeBufferFamliy.h"
#include "Game/arena/boss/QOR_WorldBossNodeBufferSelf.h"
#include "Game/arena/boss/QOR_WorldBossNodeDamage.h"
#include "Game/battle/replay/QOR_BattleInfo.h"
#include "Game/battle/replay/QOR_BattleScene.h"
#include "Game/battle/result/QOR_ResultWorldBossProxy.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/dialogs/QOR_LayerDialogMessage.h"
#include "Game/core/dialogs/QOR_LayerFunctionRule.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/Sprites.h"
#include "Game/core/helper/Times.h"
#include "Game/core/net/Requests.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/core/scene/QOR_SceneMain.h"
#include "Game/core/tables/QOR_GlobalPicData.h"
#include "Game/core/text/CommonTexts.h"
#include "Game/core/text/Texts.h"

#include <fmt/format.h>

#include <array>

using namespace boss;

namespace {

// Counted in bytes, so a text in a multibyte encoding reaches the limit with fewer characters.
// recvStopped cuts its message to this length.
constexpr std::size_t kLongestDialogText = 511;

/// The bonus that each option of a kind buys, as the toast names it.
u32 boughtAmount(BuffKind kind, u8 option)
{
    // Rows go by the kind's value minus one and columns by the option minus one, so the kinds must
    // have the values 1 to 3; a kind of 0 would index far outside the table. Kind value 2 with
    // option 3 reads row 1, column 2, which is 150.
    constexpr std::array<std::array<u32, 3>, 3> kAmounts{{{1, 5, 20}, {20, 200, 150}, {100, 250, 10000}}};
    const auto& amounts = kAmounts[std::size_t(kind) - 1];
    // An option outside 1 to 3 doesn't index the row: it falls back to the third amount for the
    // player's own buff and to the first for the other kinds.
    return option >= 1 && option <= 3 ? amounts[option - 1u] : amounts[kind == BuffKind::Self ? 2 : 0];
}

/// "12.34%" of the whole; 0 of nothing is nothing.
std::string shareOf(double part, u64 whole)
{
    // The part comes in as a double, so the division keeps its fraction: 1 of 8 gives 0.125 and
    // prints as "12.50%". A whole of 0 is caught before the division and prints as "0.00%".
    return fmt::format("{:.2f}%", whole == 0 ? 0.0 : double(float(part / double(whole) * 100)));
}

/// Where a hit lands along an edge of that length; an edge shorter than a point has one place.
float placeAlong(float length)
{
    // Negative lengths are raised to 0 first, because converting a negative float to an unsigned
    // integer is undefined. A length of 120.7 becomes 120, and the remainder below then gives a
    // whole place from 0 to 119.
    const auto whole = u32(std::max(length, 0.0f));
    return whole == 0 ? 0 : float(engine::random::next() % whole);
}

} // namespace

// Ties the layout's nodes to the members, the taps to their methods and each reply message to its
// handler. Nothing is drawn yet; that starts in onFinishedInitialize.
QOR_WorldBossLayerMain::QOR_WorldBossLayerMain() : FeatureWindow("res/boss_layer_main.ccbi", Modal::AboveMenu)
{
    QOR_BIND(m_pLabelTitle, m_pBloodBar3, m_pBloodBar2, m_pBloodBar1, m_pBloodBar, m_pLabelBloodPercent, m_pLabelLevel,
             m_pNodeNowReport, m_pBtnDamageRank, m_pBtnViewReward, m_pBtnViewRewardClose, m_pBtnViewRankClose);
    QOR_BIND(m_pNodeBuff, m_pNodeBuffSelf, m_pNodeBuffFamily, m_pNodeClosed, m_pLabelDescription, m_pLabelTime,
             m_pNodeOpened, m_pMenuAutoFight, m_pLabelAutoBattleDescription, m_pNodeWhenDie, m_pLabelRebornTime);
    QOR_BIND(m_pLabelRebornCost, m_pBtnRebornChanllenge, m_pBtnChanllenge, m_pNodeWhenAlive, m_pLabelNowRank,
             m_pLabelTotalDamage, m_pNodeDamageArea, m_pRankIcon);
    // Closing goes to the world function instead of just taking this window down.
    bindTap("onCloseClicked", [] { enterFunction(FunctionType::World); });
    QOR_TAP(onAutoBattleClicked, onRuleClicked, onDamageRankClicked, onViewRewardClicked, onRebornChanllengeClicked,
            onChanllengeClicked, onViewRankClicked);
    // The handlers come in three forms: without arguments when the controller's state is enough,
    // with a decoded reply, or with the raw buffer, which the handler reads itself.
    onReply(msg::BuffReply, &QOR_WorldBossLayerMain::recvBuffResult);
    onReply(msg::BuffNumber, &QOR_WorldBossLayerMain::onBuffNumber);
    onReply(msg::FightReply, &QOR_WorldBossLayerMain::recvFight);
    onReply(msg::OwnState, &QOR_WorldBossLayerMain::onOwnState);
    onReply(msg::PreviousResult, &QOR_WorldBossLayerMain::onPreviousResult);
    onReply(msg::PreviousRecord, &QOR_WorldBossLayerMain::onPreviousRecord);
    onReply(msg::Hits, &QOR_WorldBossLayerMain::onHits);
    onReply(msg::Stopped, &QOR_WorldBossLayerMain::recvStopped);
    onReply(msg::RebornReply, &QOR_WorldBossLayerMain::onReborn);
    onReply(msg::Hp, &QOR_WorldBossLayerMain::onHp);
    onReply(msg::CurrentInfoReply, &QOR_WorldBossLayerMain::onCurrentInfo);
    // The open reply and the change of a function's state share onRefresh, since both only need a
    // redraw.
    onReply(msg::OpenReply, &QOR_WorldBossLayerMain::onRefresh);
    onReply(msg::RankSync, &QOR_WorldBossLayerMain::onRankSync);
    onReply(msg::FunctionState, &QOR_WorldBossLayerMain::onRefresh);
}

QOR_WorldBossLayerMain::~QOR_WorldBossLayerMain() = default;

void QOR_WorldBossLayerMain::onFinishedInitialize()
{
    for (const RefPtr<Sprite>& bar : {m_pBloodBar1, m_pBloodBar2, m_pBloodBar3})
        bar->setVisible(false);
    // From here on the blood is shown through this bar, built from the sprite, and updateBlood
    // moves it instead of the sprite.
    m_bloodBar = NSGameHelper::makeProgressBar(m_pBloodBar);

    // Each of the three nodes can be null when it can't be made. The checks here and in
    // resetBuffer let the window work without it.
    m_plainNode = make<QOR_WorldBossNodeBuffer>();
    m_selfNode = make<QOR_WorldBossNodeBufferSelf>();
    m_familyNode = make<QOR_WorldBossNodeBufferFamliy>();
    if (m_plainNode) {
        // The callbacks hold a plain pointer to this window. They drop the node they are given,
        // since each one already knows its kind.
        m_plainNode->setClickedBufferCallBack([this](QOR_WorldBossNodeBuffer&) { onBufferClicked(); });
        m_pNodeBuff->addChild(m_plainNode);
    }
    if (m_selfNode) {
        m_selfNode->setClickedBufferCallBack([this](QOR_WorldBossNodeBuffer&) { onBufferSelfClicked(); });
        m_pNodeBuffSelf->addChild(m_selfNode);
    }
    if (m_familyNode) {
        m_familyNode->setClickedBufferCallBack([this](QOR_WorldBossNodeBuffer&) { onBufferFamliyClicked(); });
        m_pNodeBuffFamily->addChild(m_familyNode);
    }

    startTimer(&QOR_WorldBossLayerMain::updateTime);
    // Run once by hand so that the countdown is right before the timer first fires.
    updateTime();
    m_pNodeDamageArea->setAnchor({0, 0});
    onResetWnd();
}

// The open request goes out on the first entry only. Later entries, such as a return to this
// window, rely on the replies to keep the state current.
void QOR_WorldBossLayerMain::onEnter()
{
    FeatureWindow::onEnter();
    if (!m_firstEnter)
        return;
    m_firstEnter = false;
    QOR_FunctionWorldBoss::send_rocketteam_open();
}

// Redraws all parts from the controller. It isn't a pure redraw: updateTime sends a challenge when
// automatic fighting is on, the wait is over and no automatic challenge is pending.
void QOR_WorldBossLayerMain::onResetWnd()
{
    resetStatus();
    resetDetail();
    updateTime();
    updateBlood();
    for (const BuffKind kind : {BuffKind::Self, BuffKind::Family, BuffKind::Plain})
        resetBuffer(kind);
}

// The layout has one set of nodes for a boss that is out and another for one that is away, and
// exactly one set is shown. A new node that depends on this state needs its line here.
void QOR_WorldBossLayerMain::resetStatus()
{
    const bool open = controller().getIsUnderWay();
    m_pNodeOpened->setVisible(open);
    m_pBtnDamageRank->setVisible(open);
    m_pBtnViewReward->setVisible(open);
    m_pRankIcon->setVisible(!open);
    m_pBtnViewRewardClose->setVisible(!open);
    m_pBtnViewRankClose->setVisible(!open);
    m_pNodeClosed->setVisible(!open);
    // The item can be used only while automatic fighting is off. recvStopped switches it off and
    // then redraws, which enables the item again.
    m_pMenuAutoFight->setEnabled(!controller().getIsAutoPlay());
}

void QOR_WorldBossLayerMain::resetDetail()
{
    const QOR_FunctionWorldBoss& boss = controller();
    const bool open = boss.getIsUnderWay();
    const bool alive = boss.getRebornTime() < serverTime();
    m_pNodeWhenAlive->setVisible(open && alive);
    m_pNodeWhenDie->setVisible(open && !alive);
    // A current rank of 0 means that the player has no rank yet, so it gets its own text instead
    // of a number.
    m_pLabelNowRank->setText(boss.getCurRank() != 0 ? fillMsg(text::Rank, boss.getCurRank()) : getMsg(text::NoRank));
    // The total is followed by its share of the boss's full blood, not of what is left: 2500
    // damage on a boss of 20000 shows 12.50%.
    m_pLabelTotalDamage->setText(
        fillMsg(text::TotalDamage, i64(boss.getCurHarm()), shareOf(double(boss.getCurHarm()), boss.getMaxHp())));
    // getRank is the boss's level here; the player's place comes from getCurRank above.
    m_pLabelLevel->setText(std::to_string(boss.getRank()));
}

// The label shows both numbers, such as "750/1000", and the bar takes the percentage, here 75.
// While the full blood is 0 the bar stays as it is, which avoids a division by zero.
void QOR_WorldBossLayerMain::updateBlood()
{
    const QOR_FunctionWorldBoss& boss = controller();
    m_pLabelBloodPercent->setText(fmt::format("{}/{}", i64(boss.getCurHp()), i64(boss.getMaxHp())));
    if (boss.getMaxHp() != 0 && m_bloodBar)
        m_bloodBar->setPercent(float(double(boss.getCurHp()) / double(boss.getMaxHp()) * 100));
}

// Finds the node of the kind and shows its state and bonus. The cast gives the branches of the
// choice a common pointer type, and a kind outside the three yields null, which is ignored.
void QOR_WorldBossLayerMain::resetBuffer(BuffKind kind)
{
    QOR_WorldBossNodeBuffer* node = kind == BuffKind::Self ? m_selfNode.get()
                                    : kind == BuffKind::Family
                                        ? static_cast<QOR_WorldBossNodeBuffer*>(m_familyNode.get())
                                    : kind == BuffKind::Plain ? m_plainNode.get()
                                                              : nullptr;
    if (!node)
        return;
    const bool bought = controller().isBuffed(kind);
    node->setTitle(getMsg(bought ? text::Bought : text::Buy), bought);
    // setValue also plays the node's animation, so every reset of a buff is visible, even when the
    // number is the same.
    node->setValue(fmt::format("{}%", controller().buffNumber(kind)));
}

void QOR_WorldBossLayerMain::updateTime()
{
    QOR_FunctionWorldBoss& boss = controller();
    const u32 now = serverTime();
    // Signed 64-bit values keep a past time negative: a reborn time of 100 at time 160 gives -60,
    // where an unsigned subtraction would wrap to a huge wait. With 1030 at time 1000 the label
    // counts 30.
    const i64 remaining = i64(boss.getRebornTime()) - i64(now);
    if (remaining < 1) {
        m_pNodeWhenDie->setVisible(false);
        m_pNodeWhenAlive->setVisible(true);
        // The flag holds back further automatic challenges until recvFight clears it. Without it
        // each run of the timer would send another one while the first is still unanswered.
        if (boss.getIsAutoPlay() && !m_autoPending) {
            m_autoPending = true;
            challenge();
            // When a battle is fought, recvFight replaces this with the reborn time from the
            // reply.
            boss.setRebornTime(now);
        }
    } else {
        m_pNodeWhenDie->setVisible(true);
        m_pNodeWhenAlive->setVisible(false);
        m_pLabelRebornTime->setText(std::to_string(remaining));
    }
    if (!boss.getIsUnderWay()) {
        // Held at 0, so a boss whose start time has passed without the state changing shows no
        // negative time.
        const i64 wait = std::max<i64>(i64(boss.getBeginTime()) - i64(now), 0);
        m_pLabelTime->setText(NSGameHelper::formatTimeStringHMS_colon(wait));
    }
}

// The common path of the challenge button and of automatic fighting. The result arrives in
// recvFight, which also removes the loading sign.
void QOR_WorldBossLayerMain::challenge()
{
    showLoading();
    QOR_FunctionWorldBoss::send_rocketteam_fight();
}

// Sends nothing itself. Once the flag is on, the next updateTime finds it and starts the first
// challenge.
void QOR_WorldBossLayerMain::onAutoBattleClicked()
{
    controller().setIsAutoPlay(!controller().getIsAutoPlay());
    m_pMenuAutoFight->setEnabled(!controller().getIsAutoPlay());
}

void QOR_WorldBossLayerMain::onRuleClicked()
{
    pushWindow(QOR_LayerFunctionRule::create(FunctionType::WorldBoss));
}

// Opens no window here. The reply decides what appears: onCurrentInfo pushes the damage rank,
// onPreviousRecord the rank view, and onPreviousResult only shows a message.
void QOR_WorldBossLayerMain::onDamageRankClicked()
{
    showLoading();
    if (controller().getIsUnderWay())
        QOR_FunctionWorldBoss::send_rocketteam_cur_info();
    else
        QOR_FunctionWorldBoss::send_rocketteam_last_info();
}

void QOR_WorldBossLayerMain::onViewRewardClicked()
{
    pushWindow(controller().createRewardView());
}

void QOR_WorldBossLayerMain::onViewRankClicked()
{
    if (controller().getDamageList().empty())
        showMessage(text::NobodyRanked);
    pushWindow(controller().createRankView());
}

void QOR_WorldBossLayerMain::onChanllengeClicked()
{
    challenge();
}

// The outcome is reported by onReborn, so neither the wait nor the nodes change at the tap.
void QOR_WorldBossLayerMain::onRebornChanllengeClicked()
{
    showLoading();
    QOR_FunctionWorldBoss::send_rocketteam_reborn();
}

void QOR_WorldBossLayerMain::onBufferClicked()
{
    openBuffPopup(BuffKind::Plain);
}

void QOR_WorldBossLayerMain::onBufferSelfClicked()
{
    openBuffPopup(BuffKind::Self);
}

void QOR_WorldBossLayerMain::onBufferFamliyClicked()
{
    openBuffPopup(BuffKind::Family);
}

void QOR_WorldBossLayerMain::openBuffPopup(BuffKind kind)
{
    // A bought buff stops here with a message, so no second purchase can start from this window.
    if (controller().isBuffed(kind))
        return showMessage(text::Bought);
    RefPtr<QOR_WorldBossLayerAddBuffer> popup;
    int tag = 0;
    switch (kind) {
    case BuffKind::Plain:
        popup = make<QOR_WorldBossLayerAddBuffer>();
        // The tag is how recvBuffResult finds the popup again to close it, so both places must use
        // the same tag for a kind.
        tag = tag::PlainPopup;
        break;
    case BuffKind::Self:
        popup = make<QOR_WorldBossLayerAddBufferSelf>();
        tag = tag::SelfPopup;
        break;
    case BuffKind::Family:
        // Checked before the popup is made, so a player without a family sees the reason at once.
        // The server's reply can still refuse for the same reason.
        if (!QOR_FunctionManager::getInstance()->isJoinedFamily())
            return showMessage(text::NoFamily);
        popup = make<QOR_WorldBossLayerAddBufferFamliy>();
        tag = tag::FamilyPopup;
        break;
    }
    if (!popup)
        return;
    // The kind is captured by value because the choice is made long after this method has
    // returned. Choosing only sends the request; recvBuffResult closes the popup once the purchase
    // has succeeded.
    popup->setSelectCallBack([this, kind](u8 option) {
        switch (kind) {
        case BuffKind::Plain: return onSelectBuffer(option);
        case BuffKind::Self: return onSelectBufferSelf(option);
        case BuffKind::Family: return onSelectBufferFamliy(option);
        }
    });
    pushWindow(popup, 0, tag);
}

void QOR_WorldBossLayerMain::onSelectBuffer(u8 option)
{
    showLoading();
    QOR_FunctionWorldBoss::send_rocketteam_buff(option, BuffKind::Plain);
}

void QOR_WorldBossLayerMain::onSelectBufferSelf(u8 option)
{
    showLoading();
    QOR_FunctionWorldBoss::send_rocketteam_buff(option, BuffKind::Self);
}

void QOR_WorldBossLayerMain::onSelectBufferFamliy(u8 option)
{
    showLoading();
    QOR_FunctionWorldBoss::send_rocketteam_buff(option, BuffKind::Family);
}

// Shows one floating number for each hit at a random place in the damage area. The nodes aren't
// kept here, as each removes itself when its animation ends.
void QOR_WorldBossLayerMain::attachesDamage(const RefList<QOR_PlayerBattleInfo>& hits)
{
    const Size area = m_pNodeDamageArea->size();
    for (const auto& hit : hits) {
        const auto node = make<QOR_WorldBossNodeDamage>();
        if (!node)
            continue;
        node->setRoleName(hit->getName());
        // The sign is turned so that damage reads as a loss: a hit of 500 is passed on as -500.
        node->setDamage(-hit->getDamageValue());
        m_pNodeDamageArea->addChild(node);
        const float x = placeAlong(area.width);
        node->setPosition({x, placeAlong(area.height)});
    }
    // Played once for the whole list, not for each hit.
    animator()->play("hurt");
}

void QOR_WorldBossLayerMain::onRefresh()
{
    removeLoading();
    dirtyWindow();
}

void QOR_WorldBossLayerMain::onOwnState()
{
    removeLoading();
    onResetWnd();
}

void QOR_WorldBossLayerMain::onPreviousRecord()
{
    removeLoading();
    pushWindow(controller().createRankView());
}

// This reply brings no list to show: it means that there is no earlier record.
void QOR_WorldBossLayerMain::onPreviousResult()
{
    removeLoading();
    showMessage(text::NoPreviousRecord);
}

void QOR_WorldBossLayerMain::onCurrentInfo()
{
    removeLoading();
    pushWindow(controller().createDamageRank());
}

// The details are redrawn too, because the player's share of the damage is worked out from the
// full blood.
void QOR_WorldBossLayerMain::onHp()
{
    removeLoading();
    resetDetail();
    updateBlood();
}

void QOR_WorldBossLayerMain::onHits(QOR_MsgBuffer& buffer)
{
    removeLoading();
    attachesDamage(buffer.readList<QOR_PlayerBattleInfo>());
}

// Only the kind is taken from the reply. resetBuffer reads the number from the controller, so it
// must be stored there before this handler runs.
void QOR_WorldBossLayerMain::onBuffNumber(const BuffNumberReply& reply)
{
    removeLoading();
    resetBuffer(reply.kind);
}

void QOR_WorldBossLayerMain::onRankSync()
{
    removeLoading();
    resetDetail();
}

// Only reports the result; the reborn time is not touched here.
void QOR_WorldBossLayerMain::onReborn(const RebornReply& reply)
{
    static constexpr ResultText kRefusals[] = {{RebornResult::TooPoor, text::RebornTooPoor},
                                               {RebornResult::NotWaiting, text::RebornNotWaiting}};
    removeLoading();
    showResult(reply.result, kRefusals);
}

void QOR_WorldBossLayerMain::recvBuffResult(const BuffReply& reply)
{
    static constexpr ResultText kRefusals[] = {{BuffResult::TooPoor, text::TooLittleGold},
                                               {BuffResult::Already, text::Bought},
                                               {BuffResult::NoFamily, text::NoFamily}};
    removeLoading();
    const u8 option = reply.option;
    const BuffKind kind = reply.kind;
    // A refusal leaves the flag unset and the popup open, so the player can choose again.
    if (reply.result != BuffResult::Bought)
        return showResult(reply.result, kRefusals);
    resetBuffer(kind);
    switch (kind) {
    case BuffKind::Self:
        // Each case does the same three steps for its kind: set the flag, close the popup by its
        // tag and name the bonus bought.
        controller().setIsSelfBuffed(true);
        popChildWindow(tag::SelfPopup);
        return showMessage(fillMsg(text::SelfBought, boughtAmount(kind, option)));
    case BuffKind::Family:
        controller().setIsFamilyBuffed(true);
        popChildWindow(tag::FamilyPopup);
        return showMessage(fillMsg(text::FamilyBought, boughtAmount(kind, option)));
    case BuffKind::Plain:
        controller().setIsBuffed(true);
        popChildWindow(tag::PlainPopup);
        return showMessage(fillMsg(text::PlainBought, boughtAmount(kind, option)));
    }
}

void QOR_WorldBossLayerMain::recvFight(QOR_MsgBuffer& buffer)
{
    constexpr u8 kBossGround = 2;
    static constexpr ResultText kRefusals[] = {
        {FightResult::Closed, text::FightRefused2},  {FightResult::Waiting, text::FightRefused3},
        {FightResult::NoTeam, text::FightRefused4},  {FightResult::Fallen, text::FightRefused5},
        {FightResult::Crowded, text::FightRefused6}, {FightResult::LevelTooLow, text::FightRefused7}};
    removeLoading();
    // Cleared before any of the returns below. If a refusal left it set, updateTime would never
    // send another automatic challenge.
    m_autoPending = false;
    const auto result = buffer.next<FightResult>();
    if (result != FightResult::Fought)
        return showResult(result, kRefusals);
    // The record follows only when this number is 1. Otherwise the rest of the message is left
    // unread and no battle is shown.
    if (buffer.next<u16>() != 1)
        return;
    const auto record = make<QOR_BattleData>();
    if (!buffer.readFields(*record))
        return;
    // Follows the record in the message, so it can be read only after readFields has consumed it.
    // The value starts the wait that updateTime counts down.
    controller().setRebornTime(buffer.next<u32>());
    record->setBattleBG(instance<QOR_GlobalPicData>().getBGPathByType(kBossGround));
    const auto info = make<QOR_BattleInfo>(record, BattleType::Campaign, getMsg(text::BossName),
                                           instance<QOR_RoleData>().getRoleName());
    info->setSpeedScale(1);
    info->setBossList("111111");
    info->setCanSkipBattle(true);
    const auto proxy = std::make_shared<QOR_ResultWorldBossProxy>();
    // Coins, reputation and damage must be read in this order and with these widths: 4, 4 and 8
    // bytes.
    proxy->setCoin(buffer.next<u32>());
    proxy->setReputation(buffer.next<u32>());
    const auto harm = buffer.next<u64>();
    proxy->setHarm(harm);
    // The damage is added to the stored total, so 3000 with a hit of 500 becomes 3500. The label
    // follows at the next resetDetail.
    controller().setCurHarm(controller().getCurHarm() + harm);
    showBattle(info, proxy);
}

void QOR_WorldBossLayerMain::recvStopped(QOR_MsgBuffer& buffer)
{
    removeLoading();
    constexpr float kFontSize = 24;
    // Index 0 is no honour and 5 joins two; one outside the table names none.
    static const std::array<std::string, 6> honours{"",
                                                    getMsg(text::Honours),
                                                    getMsg(TextId(text::Honours + 1)),
                                                    getMsg(TextId(text::Honours + 2)),
                                                    getMsg(TextId(text::Honours + 3)),
                                                    ","};
    const auto honour = [](u8 index) { return index < honours.size() ? honours[index] : std::string(); };

    // Read into locals one statement at a time. Inside the fillMsg call the reads could run in any
    // order, because C++ does not fix the order in which arguments are evaluated.
    const auto killed = buffer.next<u8>();
    const auto damage = buffer.next<u64>();
    const auto coins = buffer.next<u32>();
    const auto rank = buffer.next<u32>();
    const auto reputation = buffer.next<u16>();
    std::string message;
    if (killed == 1) {
        std::array<std::string, 3> honoured;
        // A count of 1 is followed by one honour, any other count by two. With a count of 2 and
        // the indices 1 and 3, the text gets the first honour, a comma and the third. With one
        // honour the last two parts stay empty.
        if (buffer.next<u16>() == 1) {
            honoured[0] = honour(buffer.next<u8>());
        } else {
            honoured[0] = honour(buffer.next<u8>());
            honoured[1] = honours[5];
            honoured[2] = honour(buffer.next<u8>());
        }
        message = fillMsg(text::Killed, damage, rank, coins, reputation, honoured[0], honoured[1], honoured[2]);
    } else {
        message = fillMsg(text::Escaped, damage, rank, coins, reputation);
    }
    // Must come before onResetWnd below, whose updateTime would otherwise start another automatic
    // challenge.
    controller().setIsAutoPlay(false);

    // Without a current scene only the dialog is left out; the request and the redraw below still
    // run.
    if (QOR_SceneMain* scene = QOR_SceneMain::getCurrentInstance()) {
        if (const auto dialog = make<QOR_LayerDialogMessage>()) {
            dialog->setTitle(getMsg(text::OverTitle));
            const auto label = QOR_LayerDialogMessage::createMessage(cutToBytes(message, kLongestDialogText));
            label->setFontSize(kFontSize);
            dialog->setShowDetail(getMsg(common::text::Ok), label, {});
            scene->pushDetailWindow(dialog);
        }
    }
    QOR_FunctionWorldBoss::send_rocketteam_cur_info();
    onResetWnd();
}
