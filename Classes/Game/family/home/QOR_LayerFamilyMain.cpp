/*
 * Runs the guild home window: taps send requests or open sub-windows, and the bound reply handlers
 * bring the answers back into the view. The family's data is held by the controller, so handlers
 * mostly take away the loading sign and redraw from it. resetView() redraws the figures, notice
 * and badge, while onResetWnd() also rebuilds the buildings. Sub-windows go through addSubLayer(),
 * which keeps one in the holder. The board is gathered from three separate replies before its
 * window opens.
 */
#include "Game/family/home/QOR_LayerFamilyMain.h"

#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/dialogs/QOR_LayerFunctionRule.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/Sprites.h"
#include "Game/core/scene/QOR_SceneMain.h"
#include "Game/family/battle/QOR_FamilyBattleLayerFight.h"
#include "Game/family/battle/QOR_FamilyBattleLayerResult.h"
#include "Game/family/battle/QOR_FamilyBattleLayerSign.h"
#include "Game/family/board/QOR_FamilyLayerLog.h"
#include "Game/family/buildings/QOR_NodeFamilyBuilder.h"
#include "Game/family/guild/FamilySummary.h"
#include "Game/family/guild/QOR_FamilyMessage.h"
#include "Game/family/guild/QOR_FunctionFamily.h"
#include "Game/social/chat/QOR_FunctionChat.h"
#include "Game/social/filter/QOR_DirtyWordsManager.h"

using namespace guild;

namespace {

// One bit for each reply that the board needs; together they make 1 | 2 | 4 = 7, which is
// kAllParts.
enum BoardPart { kTotalBoard = 1, kWeekBoard = 2, kLog = 4, kAllParts = 7 };

constexpr float kNoticeFontSize = 22;

void setMenuVisible(bool visible)
{
    if (QOR_SceneMain* scene = QOR_SceneMain::getCurrentInstance())
        scene->getMainMenuLayer()->setVisible(visible);
}

} // namespace

QOR_LayerFamilyMain::QOR_LayerFamilyMain() : FeatureWindow("res/family_layer_main.ccbi", Modal::FullScreen)
{
    setHeaderVisible(false);
    bindMembers("m_pNodeBuild{}", m_buildingHolders);
    QOR_BIND(m_pSpriteAvatar, m_pLableFamilyName, m_pLableContribution, m_pLableMember, m_pLableActivePoint,
             m_pNodeNative, m_pBtSendNotice, m_pNodeSub, m_pNodeControl, m_pNodeMsgCount, m_pNodeNotice);
    QOR_TAP(onMenuBoardClicked, onHomeClicked, onChatClicked, onMemberClicked, onRequestClicked, onSendNoitceClicked,
            onRuleClick, onOtherFamilyClicked);
    // The notice is edited by touching it.
    bindTap("onChangeNoticeClicked", [] {});
    using Self = QOR_LayerFamilyMain;
    // Replies are bound by how much they can alter: onChanged() rebuilds the buildings as well,
    // onFiguresChanged() redraws only the figures, notice and badge, and onRequests() touches only
    // the badge.
    onReply(msg::BuildUpReply, &Self::onBuildUpReply);
    onReply(msg::ChangeNoticeReply, &Self::onNoticeReply);
    onReply(msg::ConReply, &Self::onChanged);
    onReply(msg::RequestListReply, &Self::onRequests);
    onReply(msg::AgreeJoinReply, &Self::onChanged);
    onReply(msg::RefuseJoinReply, &Self::onChanged);
    // Shares its handler with the answer to the list request, so the badge follows both.
    onReply(msg::NewRequests, &Self::onRequests);
    onReply(msg::KickReply, &Self::onKicked);
    onReply(msg::LeaveReply, &Self::onFiguresChanged);
    onReply(msg::BuyReply, &Self::onFiguresChanged);
    onReply(msg::SignReply, &Self::onFiguresChanged);
    onReply(msg::RequestBoardReply, &Self::onBoardReply);
    onReply(msg::RequestLogReply, &Self::onLogReply);
    onReply(msg::LeftContribution, &Self::onContribution);
    onReply(msg::BattleInfoReply, &Self::onBattleInfo);
}

QOR_LayerFamilyMain::~QOR_LayerFamilyMain()
{
    // Whatever a guild window opened next needs the menu.
    setMenuVisible(true);
}

void QOR_LayerFamilyMain::onFinishedInitialize()
{
    setMenuVisible(false);
    // Asked for at once so that the badge is brought up to date by onRequests() when the list
    // arrives.
    QOR_FunctionFamily::cs_family_request_list();
    // The condition is a callback, so title and holder can be checked anew at the time of asking:
    // the notice may be edited only by a high enough title and while no sub-window is in the
    // holder.
    m_notice.create(*m_pNodeNative, *m_pNodeNotice, kNoticeFontSize,
                    [this] { return mayEditNotice() && m_pNodeSub->children().empty(); });
    FeatureWindow::onFinishedInitialize();
}

void QOR_LayerFamilyMain::onEnter()
{
    FeatureWindow::onEnter();
    // showRemoved() sets the flag, so a window entered again after the player lost the family
    // repeats the message. It is put off through runAfter() instead of being shown in the middle
    // of entering, and its callback captures nothing of this window.
    if (m_removed)
        runAfter(0, [] {
            QOR_ResWindow::showMessage(text::RemovedTitle, text::RemovedBody, text::RemovedButton,
                                       [] { enterFunction(FunctionType::Home); });
        });
}

// Titles are compared as numbers: Assistant and every value below it may edit. A change in the
// order of the titles would change who has this right.
bool QOR_LayerFamilyMain::mayEditNotice() const
{
    return controller().getFamilyInfo().getSelfTitle() <= u8(Title::Assistant);
}

void QOR_LayerFamilyMain::onResetWnd()
{
    resetView();
    reloadBuilding();
}

void QOR_LayerFamilyMain::resetView()
{
    QOR_FunctionFamily& family = controller();
    // Without the player's own member data the view keeps what it last showed. onKicked() relies
    // on this, since it calls here even after the player was removed.
    if (!family.getFamilyInfo().getSelfData())
        return;
    const QOR_FamilyInfoData& info = family.getFamilyInfo();
    showFamilySummary(family, *m_pSpriteAvatar, *m_pLableFamilyName, *m_pLableContribution, *m_pLableMember,
                      *m_pLableActivePoint);
    m_notice.show(info.getNotice());
    m_pBtSendNotice->setVisible(mayEditNotice());
    showRequestBadge();
}

void QOR_LayerFamilyMain::showRequestBadge()
{
    m_pNodeMsgCount->setVisible(!controller().getRequestList().empty());
}

void QOR_LayerFamilyMain::reloadBuilding()
{
    // Types count from 1 and holders from 0, so type 6 goes into holder 5.
    for (int type = 1; type <= kBuildingCount; ++type) {
        Node& holder = *m_buildingHolders[std::size_t(type - 1)];
        // Emptied first, because this runs again after each change and the buildings would
        // otherwise pile up.
        holder.removeAllChildren();
        // A type for which the factory gives nothing leaves its holder empty.
        if (const auto building = QOR_NodeFamilyBuilderFactory::create(type)) {
            building->setFunctionInterface(&controller());
            holder.addChild(building);
        }
    }
}

// Passing null just closes the window shown now, since the holder is emptied before the check.
void QOR_LayerFamilyMain::addSubLayer(const RefPtr<Node>& window)
{
    m_notice.detach();
    m_pNodeSub->removeAllChildren();
    if (!window)
        return;
    // The anchor has to count for the centring to work: with the anchor in the window's middle, a
    // holder of 600 by 400 puts that middle at 300, 200.
    window->setIgnoresAnchor(false);
    window->setAnchor({0.5f, 0.5f});
    window->setPosition({m_pNodeSub->size().width / 2, m_pNodeSub->size().height / 2});
    m_pNodeSub->addChild(window);
}

void QOR_LayerFamilyMain::enterFamilyBattleResult()
{
    addSubLayer(controller().makeWindow<QOR_FamilyBattleLayerResult>());
}

void QOR_LayerFamilyMain::enterFamilyBattleSign()
{
    addSubLayer(controller().makeWindow<QOR_FamilyBattleLayerSign>());
}

void QOR_LayerFamilyMain::enterFamilyBattleMain()
{
    addSubLayer(controller().makeWindow<QOR_FamilyBattleLayerFight>());
}

void QOR_LayerFamilyMain::onHomeClicked()
{
    m_notice.detach();
    enterFunction(FunctionType::Home);
}

void QOR_LayerFamilyMain::onChatClicked()
{
    m_notice.detach();
    if (QOR_FunctionChat* chat = findFunction<QOR_FunctionChat>())
        chat->chatInFamily();
}

void QOR_LayerFamilyMain::onRuleClick()
{
    m_notice.detach();
    pushWindow(QOR_LayerFunctionRule::create(FunctionType::Family));
}

// No detach is needed here, because addSubLayer() does it first. Handlers that open nothing in the
// holder, such as onChatClicked(), detach the notice themselves.
void QOR_LayerFamilyMain::onMemberClicked()
{
    addSubLayer(controller().createFamilyMemberLayer());
}

void QOR_LayerFamilyMain::onRequestClicked()
{
    addSubLayer(controller().createFamilyRequestLayer());
}

void QOR_LayerFamilyMain::onOtherFamilyClicked()
{
    addSubLayer(controller().createFamilyListLayer());
}

void QOR_LayerFamilyMain::onMenuBoardClicked()
{
    m_notice.detach();
    // Starts the gathering afresh, so parts left from an unfinished earlier request do not count
    // towards this one. onBoardPart() opens the window once the three replies are in, whatever
    // their order.
    m_boardMask = 0;
    showLoading();
    QOR_FunctionFamily::cs_family_request_board(Board::Total);
    QOR_FunctionFamily::cs_family_request_board(Board::Week);
    QOR_FunctionFamily::cs_family_request_log();
}

void QOR_LayerFamilyMain::onSendNoitceClicked()
{
    m_notice.detach();
    // A copy: the filters below may replace characters in it, but that changes neither the field
    // nor what is sent, as a hit ends the method.
    std::string notice = m_notice.text();
    const auto& filter = instance<QOR_DirtyWordsManager>();
    if (filter.checkAndReplaceDirtyWords(notice) || QOR_DirtyWordsManager::replaceUnrecognizeCharCode(notice))
        return showMessage(text::BadNotice);
    // An empty or unchanged notice is answered here and costs no request.
    if (notice.empty() || notice == controller().getFamilyInfo().getNotice())
        return showMessage(QOR_FamilyMessage::lanText(8));
    m_notice.field()->showAction(false);
    showLoading();
    QOR_FunctionFamily::cs_family_change_notice(notice);
}

void QOR_LayerFamilyMain::onChanged()
{
    removeLoading();
    onResetWnd();
}

void QOR_LayerFamilyMain::onFiguresChanged()
{
    removeLoading();
    resetView();
}

void QOR_LayerFamilyMain::onKicked()
{
    removeLoading();
    // Missing own data means that the player was the one removed; otherwise another member left
    // and only the figures need redrawing.
    if (!controller().getFamilyInfo().getSelfData())
        showRemoved();
    resetView();
}

void QOR_LayerFamilyMain::onRequests()
{
    removeLoading();
    showRequestBadge();
}

void QOR_LayerFamilyMain::onContribution()
{
    removeLoading();
    // Only this one figure is rewritten; the rest of the view stays as it is.
    m_pLableContribution->setText(std::to_string(controller().getSelfContribution()));
}

void QOR_LayerFamilyMain::onBoardReply(const BoardReply& reply)
{
    removeLoading();
    // A board of another kind gives 0, which adds no bit and so cannot complete the set.
    onBoardPart(reply.board == Board::Total ? kTotalBoard : reply.board == Board::Week ? kWeekBoard : 0);
}

void QOR_LayerFamilyMain::onLogReply()
{
    removeLoading();
    onBoardPart(kLog);
}

void QOR_LayerFamilyMain::showRemoved()
{
    // Remembered for onEnter(), which shows the message again if the window is entered later.
    m_removed = true;
    showMessage(text::RemovedTitle, text::RemovedBody, text::RemovedButton, [] { enterFunction(FunctionType::Home); });
}

void QOR_LayerFamilyMain::onNoticeReply(const NoticeReply& reply)
{
    static constexpr ResultText kResults[] = {{NoticeResult::Done, QOR_FamilyMessage::requestCodeText(40)},
                                              {NoticeResult::BadWord, QOR_FamilyMessage::requestCodeText(41)},
                                              {NoticeResult::NotAllowed, QOR_FamilyMessage::requestCodeText(22)},
                                              {NoticeResult::NotNow, QOR_FamilyMessage::requestCodeText(24)}};
    removeLoading();
    // The text comes from the family data, not from the reply. On a refusal the notice field is
    // left alone and only the message below appears.
    if (reply.result == NoticeResult::Done)
        m_notice.show(controller().getFamilyInfo().getNotice());
    showResult(reply.result, kResults);
}

void QOR_LayerFamilyMain::onBuildUpReply(const BuildUpReply& reply)
{
    static constexpr ResultText kRefusals[] = {
        {1, QOR_FamilyMessage::requestCodeText(28)}, {2, QOR_FamilyMessage::requestCodeText(24)},
        {3, QOR_FamilyMessage::requestCodeText(29)}, {4, QOR_FamilyMessage::requestCodeText(30)},
        {5, QOR_FamilyMessage::requestCodeText(31)}, {6, QOR_FamilyMessage::requestCodeText(32)}};
    removeLoading();
    // A refused build changes nothing on the view, so the method ends with the matching text.
    if (reply.result != BuildResult::Done)
        return showResult(reply.result, kRefusals);
    // A finished build can alter both the building and the figures, hence the full reset.
    onResetWnd();
    if (reply.roomGrew != 0)
        showMessage(QOR_FamilyMessage::requestCodeText(51));
}

void QOR_LayerFamilyMain::onBoardPart(int bit)
{
    // With the week board first, then the log, then the total, the mask goes 2, 6, 7, and only the
    // last step gets past the check. A repeated part sets a bit that is already there and changes
    // nothing.
    m_boardMask |= bit;
    if (m_boardMask != kAllParts)
        return;
    // Cleared before the window opens, so the next board needs all three parts again.
    m_boardMask = 0;
    addSubLayer(controller().makeWindow<QOR_FamilyLayerLog>());
    removeLoading();
}

void QOR_LayerFamilyMain::onBattleInfo()
{
    removeLoading();
    const QOR_FunctionFamily& family = controller();
    // Waiting for the next battle outranks the stage: the sign window opens even if the stored
    // stage is still Result or Fight.
    if (family.needWaitNextBattle())
        return enterFamilyBattleSign();
    switch (Stage(family.getBattleInfo().getStage())) {
    case Stage::Result: return enterFamilyBattleResult();
    case Stage::Fight:
    case Stage::AllIn: return enterFamilyBattleMain();
    // Any stage not named above also leads to the sign window.
    default: return enterFamilyBattleSign();
    }
}
