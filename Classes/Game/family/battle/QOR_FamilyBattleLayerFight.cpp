/*
 * Draws the guild battle map one side at a time and sends the player's attacks and inspections.
 * updateRoleInfo rebuilds the sites of the side that m_ownSide names, while onResetWnd refreshes
 * the score, panels, buttons and cannon around them; a change of side needs both, in that order. A
 * touched site becomes m_selected, the target of the attack and inspect buttons. Requests leave
 * through QOR_FunctionFamily, and the reply handlers then play an effect or a replay, or tell the
 * player why it was refused. A timer shows the time left until the next stage.
 */
#include "Game/family/battle/QOR_FamilyBattleLayerFight.h"

#include "Game/battle/record/QOR_BattleData.h"
#include "Game/battle/record/QOR_FightRole.h"
#include "Game/battle/replay/QOR_BattleScene.h"
#include "Game/battle/result/QOR_ResultRecordProxy.h"
#include "Game/core/dialogs/QOR_LayerFunctionRule.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/Sprites.h"
#include "Game/core/helper/Times.h"
#include "Game/core/net/NetIds.h"
#include "Game/core/net/Requests.h"
#include "Game/family/battle/BattleIds.h"
#include "Game/family/battle/QOR_FamilyBattleLayerAttack.h"
#include "Game/family/battle/QOR_FamilyBattleLayerRank.h"
#include "Game/family/battle/QOR_FamilyBattleLayerReplayLog.h"
#include "Game/family/battle/QOR_FamilyBattleNodeBuilder.h"
#include "Game/family/guild/QOR_FunctionFamily.h"
#include "Game/family/home/QOR_LayerFamilyMain.h"
#include "Game/social/chat/QOR_FunctionChat.h"

#include <fmt/format.h>

using namespace guild;

namespace {

constexpr float kFirstColumn = 128;
constexpr float kColumnStep = 192;
constexpr float kEndMargin = 120;
constexpr float kCannonNear = 180;
constexpr float kCannonFar = 526;
// One frame scale for each row of a column, picked by i % 3. It needs as many entries as
// sitePosition has rows.
constexpr float kRowScales[] = {0.8f, 0.9f, 1.0f};

/// A replay of a fight of the guild battle.
void replay(const RefPtr<QOR_BattleData>& record)
{
    if (!record)
        return;
    // The defender's name goes before the attacker's; a record that lacks one of the two gives an
    // empty name.
    const auto info = make<QOR_BattleInfo>(record, BattleType::FamilyBattle,
                                           record->getDefer() ? record->getDefer()->getName() : std::string(),
                                           record->getAtker() ? record->getAtker()->getName() : std::string());
    info->setSpeedScale(1.0f);
    info->setCanSkipBattle(true);
    const auto scene = QOR_BattleScene::scene(info, false);
    if (!scene)
        return;
    scene->setResultWinProxy(std::make_shared<QOR_ResultRecordProxy>(record));
    pushBattleScene(scene);
}

/// A battle record that follows a flag, if the flag says there is one.
void replayFlagged(QOR_MsgBuffer& reply)
{
    // The buffer is read in order, so the flag has to be taken before the record, and after a zero
    // flag no record is read.
    if (reply.next<u16>() != 0)
        replay(reply.next<RefPtr<QOR_BattleData>>());
}

} // namespace

QOR_FamilyBattleLayerFight::QOR_FamilyBattleLayerFight()
    : FeatureWindow("res/family_layer_battle_fight.ccbi", Modal::FullScreen)
{
    setHeaderVisible(false);
    QOR_BIND(m_pLabelLeft, m_pLabelRight, m_pLabelScoreCompare, m_pLabelTimeDesc, m_pLabelTimeLeft, m_pBtnSelf,
             m_pBtnOppo, m_pBtnReadyRule, m_pNodeInspect, m_pLabelAttackDesc, m_pLabelInspectDesc, m_pNodeInspectSelf,
             m_pLabelRoleName, m_pLabelAttackedCount, m_pLabelHpPercent, m_pNodeAttackView, m_pLabelBattleRoleName,
             m_pLabelAction, m_pLabelEnergyGet, m_pLabelEnergyOwner, m_pNodeBattleBtns, m_pNodeContainer, m_pNodeCannon,
             m_pSpriteCannonSelf, m_pSpriteBar, m_pLabelPercent, m_pNodeSiteAni, m_pNodeSiteContianer);
    QOR_TAP(onBtnSelfClicked, onBtnOppoClicked, onBtnRuleClicked, onBtnChatClicked, onBtnRankClicked, onBtnLogClicked,
            onBtnInspectClicked, onBtnAttackClicked);
    // A second rule button with a tap name of its own. QOR_TAP binds a method by the tap's name,
    // so this one goes through a lambda to the same handler.
    bindTap("onBtnBattleRuleClicked", [this] { onBtnRuleClicked(); });
    bindClose("onCloseClicked");
    using Self = QOR_FamilyBattleLayerFight;
    onReply(msg::BattleRoleChanged, &Self::onRoleChanged);
    onReply(msg::BattleInspectReply, &Self::onInspect);
    onReply(msg::BattleAttackReply, &Self::onAttack);
    onReply(msg::BattleAllinReply, &Self::onAllIn);
    onReply(msg::BattleReplayReply, &Self::onReplay);
    onReply(msg::BattleLogReply, &Self::onLog);
    onReply(msg::BattleInfoReply, &Self::onBattleInfo);
    listen(net::kReconnectEvent, [this] { m_countdown.rearm(); });
}

QOR_FamilyBattleLayerFight::~QOR_FamilyBattleLayerFight()
{
    // The timers call methods of this window, so none may outlast it.
    stopAllTimers();
}

void QOR_FamilyBattleLayerFight::onFinishedInitialize()
{
    const QOR_FunctionFamily& family = controller();
    m_pLabelLeft->setText(family.getFamilyInfo().getFamilyName());
    m_pLabelRight->setText(family.getBattleInfo().getOppoName());
    // Has to exist before updateRoleInfo, which puts the sites into its container.
    m_scroll =
        m_pNodeSiteContianer->emplaceChild<ScrollView>(m_pNodeSiteContianer->size(), engine::Direction::Horizontal);
    m_bar = NSGameHelper::makeProgressBar(m_pSpriteBar.get());
    updateImmediately();
    // Makes the builders that onResetWnd then goes through, so it comes first.
    updateRoleInfo();
    onResetWnd();
}

void QOR_FamilyBattleLayerFight::onEnter()
{
    FeatureWindow::onEnter();
    showControls(false);
}

void QOR_FamilyBattleLayerFight::onExit()
{
    showControls(true);
    FeatureWindow::onExit();
}

void QOR_FamilyBattleLayerFight::showControls(bool visible)
{
    // Does nothing when the window was not opened inside the family's main window, or when that
    // has no control node.
    if (QOR_LayerFamilyMain* home = findAncestor<QOR_LayerFamilyMain>())
        if (Node* controls = home->getControlNode())
            controls->setVisible(visible);
}

Vec2 QOR_FamilyBattleLayerFight::sitePosition(std::size_t i, float height)
{
    // Three sites a column.
    const std::size_t column = i / 3;
    // Site 4 is in column 1, row 1: x = 128 + 192 = 320 and y = 0.5 - 0.19 = 0.31 of the height.
    // Sites 0 to 2 fill the first column from the top down.
    return {kFirstColumn + float(column) * kColumnStep, 0.5f * height - float(i % 3) * 0.19f * height};
}

float QOR_FamilyBattleLayerFight::contentWidth(std::size_t count)
{
    // With none the columns' formula gives the width of one.
    const auto columns = count == 0 ? 0 : (int(count) - 1) / 3;
    // Seven participants need three columns, so columns is 2 and the width 128 + 2 * 192 + 120 =
    // 632. One to three participants, like none, give 248.
    return kFirstColumn + float(columns) * kColumnStep + kEndMargin;
}

void QOR_FamilyBattleLayerFight::updateRoleInfo()
{
    const QOR_FamilyBattleInfo& info = controller().getBattleInfo();
    updateView(m_ownSide ? info.getSelfRoleInfo() : info.getOppoRoleInfo());
}

void QOR_FamilyBattleLayerFight::updateView(const RefList<QOR_FamilyBattleRole>& roles)
{
    Node& field = m_scroll->container();
    field.removeAllChildren();
    m_sites.clear();
    m_builders.clear();
    // The selection is one of the builders dropped here, so it goes with them; the attack and
    // inspect buttons then ask the player to choose again.
    m_selected = nullptr;
    const float height = size().height;
    const u8 stage = controller().getBattleInfo().getStage();
    // One site for each participant, however many there are.
    for (std::size_t i = 0; i < roles.size(); ++i) {
        const auto site = field.emplaceChild<Node>();
        site->setPosition(sitePosition(i, height));
        m_sites.push_back(site);
        const auto builder = make<QOR_FamilyBattleNodeBuilder>();
        // The site stays empty when its builder cannot be made. m_builders may therefore be
        // shorter than m_sites, and an index into one does not fit the other.
        if (!builder)
            continue;
        builder->setData(roles[i], &controller());
        builder->setFrameScale(kRowScales[i % 3]);
        if (!m_ownSide)
            builder->showAsOppo();
        builder->displayForStage(stage);
        site->addChild(builder);
        m_builders.push_back(builder);
    }
    m_scroll->setContentSize({contentWidth(roles.size()), m_pNodeSiteContianer->size().height});
    m_scroll->setOffset({0, 0});
}

// Looks by id among the builders of the side on show. Null is a normal result: a reply may concern
// the other side after the player has switched.
QOR_FamilyBattleNodeBuilder* QOR_FamilyBattleLayerFight::builderOf(u32 roleId) const
{
    for (const auto& builder : m_builders) {
        if (builder->getRoleId() == roleId)
            return builder.get();
    }
    return nullptr;
}

void QOR_FamilyBattleLayerFight::onResetWnd()
{
    const u8 stage = controller().getBattleInfo().getStage();
    const bool allIn = stage == u8(Stage::AllIn);
    updateScore();
    if (m_ownSide)
        updateSelfPanel();
    else
        updateAttackPanel();
    // Each button leads to the side that is not on show, so just one of the two is visible.
    m_pBtnOppo->setVisible(m_ownSide);
    m_pBtnSelf->setVisible(!m_ownSide);
    if (allIn) {
        m_pLabelTimeDesc->setText(NSGameHelper::getMsg(familybattle::text::BattleEnds));
        m_pNodeAttackView->setVisible(true);
        m_pNodeInspectSelf->setVisible(false);
        m_pNodeInspect->setVisible(false);
        // Must follow updateSelfPanel or updateAttackPanel: those show the rule button and hide
        // the battle buttons, and this turns both round for the all-in stage.
        updateBattleSelfPanel();
    } else {
        m_pLabelTimeDesc->setText(NSGameHelper::getMsg(familybattle::text::AllInOpens));
        m_pNodeAttackView->setVisible(false);
        m_pNodeInspectSelf->setVisible(m_ownSide);
        m_pNodeInspect->setVisible(!m_ownSide);
    }
    // The stage may have moved on since the builders were made, so they are told again.
    for (const auto& builder : m_builders)
        builder->displayForStage(stage);
    updateCannon();
}

void QOR_FamilyBattleLayerFight::updateScore()
{
    const QOR_FunctionFamily& family = controller();
    m_pLabelScoreCompare->setText(fmt::format("{}:{}", family.getSelfFamilyScore(), family.getOppoFamilyScore()));
}

void QOR_FamilyBattleLayerFight::updateSelfPanel()
{
    // A player in neither list has no figures to show.
    const QOR_FamilyBattleRole* self = controller().getSelfBattleInfo();
    m_pLabelRoleName->setText(self ? self->getName() : std::string());
    m_pLabelAttackedCount->setText(
        NSGameHelper::fillMsg(familybattle::text::AttackedTimes, self ? self->getAttackCount() : 0));
    m_pLabelHpPercent->setText(NSGameHelper::fillMsg(familybattle::text::Strength, self ? self->getHpPercent() : 0));
    m_pBtnReadyRule->setVisible(true);
    m_pNodeBattleBtns->setVisible(false);
}

void QOR_FamilyBattleLayerFight::updateAttackPanel()
{
    const QOR_FamilyBattleInfo& info = controller().getBattleInfo();
    m_pLabelAttackDesc->setText(
        NSGameHelper::fillMsg(familybattle::text::AttacksLeft, info.getAttackCount(), info.getAttackMaxCount()));
    m_pLabelInspectDesc->setText(
        NSGameHelper::fillMsg(familybattle::text::InspectionsLeft, info.getInspectCount(), info.getInspectMaxCount()));
    m_pBtnReadyRule->setVisible(true);
    m_pNodeBattleBtns->setVisible(false);
}

void QOR_FamilyBattleLayerFight::updateBattleSelfPanel()
{
    // Null for a player in neither list; the name is then empty and the figures are 0.
    const QOR_FamilyBattleRole* self = controller().getSelfBattleInfo();
    m_pLabelBattleRoleName->setText(self ? self->getName() : std::string());
    m_pLabelAction->setText(std::to_string(self ? self->getActionAbility() : 0));
    m_pLabelEnergyGet->setText(std::to_string(self ? self->getEnergyGet() : 0));
    m_pLabelEnergyOwner->setText(std::to_string(self ? self->getEnergyOwner() : 0));
    m_pBtnReadyRule->setVisible(false);
    m_pNodeBattleBtns->setVisible(true);
}

void QOR_FamilyBattleLayerFight::updateCannon()
{
    // The cannon stands at 180 on the player's own side and, in the all-in stage, on both sides;
    // otherwise, facing the rivals, it stands at 526.
    const bool near = controller().getBattleInfo().getStage() == u8(Stage::AllIn) || m_ownSide;
    m_pNodeCannon->setX(near ? kCannonNear : kCannonFar);
    const QOR_FamilyBattleRole* self = controller().getSelfBattleInfo();
    // The bar and the label share this one value, so a player at 75 gets a bar at 75 percent and
    // the text 75/100.
    const int percent = self ? self->getHpPercent() : 0;
    if (m_bar)
        m_bar->setPercent(float(percent));
    m_pLabelPercent->setText(fmt::format("{}/{}", percent, 100));
    m_pLabelPercent->setZ(1);
}

void QOR_FamilyBattleLayerFight::updateImmediately()
{
    // Stopping first keeps a repeated call from leaving two timers at work. The direct call at the
    // end fills the label without waiting for the first tick.
    stopTimer(&QOR_FamilyBattleLayerFight::updateTime);
    startTimer(&QOR_FamilyBattleLayerFight::updateTime, Timing::every(familybattle::kTickSeconds));
    updateTime();
}

void QOR_FamilyBattleLayerFight::updateTime()
{
    // Signed 64-bit values keep the difference negative, not huge, once the stage's end has
    // passed.
    m_countdown.show(isRunning(), *m_pLabelTimeLeft,
                     i64{controller().getBattleInfo().getNextStageStamp()} - i64{serverTime()});
}

void QOR_FamilyBattleLayerFight::switchSide(bool ownSide)
{
    // Further taps are ignored until the runAfter callback clears the flag, so quick tapping does
    // not rebuild the sites over and over.
    if (m_switching)
        return;
    m_switching = true;
    // Keep this ahead of runAfter: stopping the actions afterwards could take the release with it,
    // and m_switching would stay set.
    stopAllActions();
    runAfter(0, [this] { m_switching = false; });
    // Hit effects still playing belong to the side that is being left.
    m_pNodeSiteAni->removeAllChildren();
    m_ownSide = ownSide;
    m_selected = nullptr;
    updateRoleInfo();
    onResetWnd();
}

void QOR_FamilyBattleLayerFight::onBtnSelfClicked()
{
    switchSide(true);
}

void QOR_FamilyBattleLayerFight::onBtnOppoClicked()
{
    switchSide(false);
}

void QOR_FamilyBattleLayerFight::onBtnRuleClicked()
{
    pushWindow(QOR_LayerFunctionRule::create(familybattle::kRuleKey, true));
}

void QOR_FamilyBattleLayerFight::onBtnChatClicked()
{
    if (QOR_FunctionChat* chat = findFunction<QOR_FunctionChat>())
        chat->chatInFamily();
}

void QOR_FamilyBattleLayerFight::onBtnRankClicked()
{
    pushWindow(controller().makeWindow<QOR_FamilyBattleLayerRank>());
}

void QOR_FamilyBattleLayerFight::onBtnLogClicked()
{
    // The log window opens when the reply arrives: onLog removes the block and calls
    // enterReplayMain.
    showLoading();
    QOR_FunctionFamily::cs_family_battle_log();
}

void QOR_FamilyBattleLayerFight::onOppoNodeTouched(QOR_FamilyBattleNodeBuilder* builder)
{
    if (!builder)
        return;
    // Touching the selected site again takes this path too: it is deselected and then selected
    // anew.
    if (m_selected)
        m_selected->showSelected(false, true);
    m_selected = builder;
    const bool allIn = controller().getBattleInfo().getStage() == u8(Stage::AllIn);
    if (allIn) {
        if (const auto panel = controller().makeWindow<QOR_FamilyBattleLayerAttack>()) {
            // The panel gets its record before it is pushed, so it is already filled when it
            // appears.
            panel->setData(builder->getRole());
            pushWindow(panel);
        }
    }
    builder->showSelected(true, allIn || m_ownSide);
}

void QOR_FamilyBattleLayerFight::onBtnInspectClicked()
{
    const QOR_FunctionFamily& family = controller();
    if (!m_selected)
        return showMessage(familybattle::text::ChooseFirst);
    // A higher title number means fewer rights: titles numbered above Admin are refused, Admin
    // itself is let through.
    if (family.getFamilyInfo().getSelfTitle() > u8(Title::Admin))
        return showMessage(familybattle::text::MayNotInspect);
    if (m_selected->isUnveiled())
        return showMessage(familybattle::text::KnownAlready);
    if (family.getBattleInfo().getInspectCount() == 0)
        return showMessage(familybattle::text::NoInspections);
    // Set before the request goes out, so that the builder is already waiting when the reply
    // comes. A refusal clears it again in onInspect.
    m_selected->setWaitingForAnimation(true);
    QOR_FunctionFamily::cs_family_battle_inspect(m_selected->getRoleId());
}

void QOR_FamilyBattleLayerFight::onBtnAttackClicked()
{
    if (!m_selected)
        return showMessage(familybattle::text::ChooseFirst);
    if (controller().getBattleInfo().getAttackCount() == 0)
        return showMessage(familybattle::text::NoAttacks);
    if (!m_selected->checkAttack())
        return showMessage(familybattle::text::TooWeak);
    // One attack at a time. There is no loading block here, so this flag is what stops a second
    // request before onAttack has cleared it.
    if (m_attacking)
        return showMessage(familybattle::text::AttackUnderWay);
    m_attacking = true;
    m_selected->setWaitingForAnimation(true);
    // Plays without waiting for the server. If the layout cannot be loaded, the attack is sent all
    // the same.
    if (const RefPtr<Node> hit = loadSingleCcb(familybattle::effect::Hit))
        m_pNodeSiteAni->addChild(hit);
    QOR_FunctionFamily::cs_family_battle_attack(m_selected->getRoleId());
}

void QOR_FamilyBattleLayerFight::onBattleInfo()
{
    m_countdown.rearm();
}

void QOR_FamilyBattleLayerFight::onRoleChanged(QOR_MsgBuffer& reply)
{
    const auto changed = reply.next<RefPtr<QOR_FamilyBattleRole>>();
    const QOR_FamilyBattleInfo& info = controller().getBattleInfo();
    // The id is looked up on both sides, but a builder is found just for the side on show.
    for (const auto& side : {info.getOppoRoleInfo(), info.getSelfRoleInfo()}) {
        for (const auto& role : side) {
            if (role->getRoleId() != changed->getRoleId())
                continue;
            if (QOR_FamilyBattleNodeBuilder* builder = builderOf(role->getRoleId()))
                builder->setData(role, &controller());
        }
    }
    onResetWnd();
}

void QOR_FamilyBattleLayerFight::onInspect(const BattleTargetReply& reply)
{
    // Pairs of result code and text id: code 3 shows text 12162, and a code outside the table
    // falls back to Other.
    static constexpr ResultText kRefusals[] = {{1, 12160}, {2, 12161}, {3, 12162}, {4, 12163}, {5, 12164}, {6, 12165}};
    if (reply.result != Result::Done) {
        // No effect will play, so the cannon must not wait for one.
        for (const auto& builder : m_builders)
            builder->setWaitingForAnimation(false);
        return showResult(reply.result, kRefusals, familybattle::text::Other);
    }
    // Found by the reply's id rather than m_selected, since the player may have chosen another
    // site or switched sides in the meantime. On the own side no effect is played.
    if (QOR_FamilyBattleNodeBuilder* builder = builderOf(reply.roleId); builder && !m_ownSide)
        builder->showInspectAnimation();
    onResetWnd();
}

void QOR_FamilyBattleLayerFight::onAttack(const BattleTargetReply& reply)
{
    static constexpr ResultText kRefusals[] = {{1, 12170}, {2, 12171}, {3, 12172}, {4, 12173}, {5, 12174}, {6, 12175}};
    // Cleared before the result is looked at, so a refused attack does not lock out the next one.
    m_attacking = false;
    if (reply.result != Result::Done) {
        for (const auto& builder : m_builders)
            builder->setWaitingForAnimation(false);
        return showResult(reply.result, kRefusals, familybattle::text::Other);
    }
    if (QOR_FamilyBattleNodeBuilder* builder = builderOf(reply.roleId); builder && !m_ownSide)
        builder->showAttackAnimation();
    onResetWnd();
}

void QOR_FamilyBattleLayerFight::onAllIn(QOR_MsgBuffer& reply)
{
    static constexpr ResultText kRefusals[] = {{1, 12146}, {2, 12147}, {3, 12148}, {4, 12149},
                                               {5, 12150}, {6, 12151}, {7, 12152}};
    // Ends the block that the attack panel put up in onCommitClicked, whether the all-in was
    // accepted or not.
    removeLoading();
    // The reply holds a result byte, then a flag, then perhaps a record. Code 5 shows text 12150,
    // and an unlisted code such as 8 shows Other; after a refusal the rest is left unread.
    const auto result = reply.next<u8>();
    if (result != 0)
        return showResult(result, kRefusals, familybattle::text::Other);
    replayFlagged(reply);
}

void QOR_FamilyBattleLayerFight::onLog()
{
    removeLoading();
    enterReplayMain();
}

void QOR_FamilyBattleLayerFight::enterReplayMain()
{
    pushWindow(controller().makeWindow<QOR_FamilyBattleLayerReplayLog>());
}

void QOR_FamilyBattleLayerFight::onReplay(QOR_MsgBuffer& reply)
{
    removeLoading();
    // Whatever the non-zero code, the player gets the same message. The byte has to be read in any
    // case, because replayFlagged expects the flag next.
    if (reply.next<u8>() != 0)
        return showMessage(familybattle::text::ReplayGone);
    replayFlagged(reply);
}
