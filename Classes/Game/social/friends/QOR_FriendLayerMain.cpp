/*
 * Runs the friends window, whose five pages share one table. Changing the page shows its nodes,
 * then gives the table that page's source, row maker and order. Taps in rows come back through one
 * set of callbacks, which check what can be checked here and send requests; the reply handlers
 * take the loading sign off, show the outcome and redraw. The lists live in the controller, save
 * for the energy page's selection, which is built here and must be rebuilt when friends or their
 * states change.
 */
#include "Game/social/friends/QOR_FriendLayerMain.h"

#include "Engine/ui/EditBox.h"
#include "Game/battle/record/QOR_BattleData.h"
#include "Game/battle/replay/QOR_BattleScene.h"
#include "Game/battle/result/QOR_ResultChanllengeProxy.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/Fitting.h"
#include "Game/core/net/OptionalRecord.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/core/role/RoleIds.h"
#include "Game/core/scene/QOR_SceneMain.h"
#include "Game/partners/compare/QOR_TeamLayerCompare.h"
#include "Game/partners/formation/FormationIds.h"
#include "Game/partners/formation/QOR_FunctionFormation.h"
#include "Game/shell/tutorial/QOR_TutorialManager.h"
#include "Game/social/chat/QOR_ChatDataCenter.h"
#include "Game/social/chat/QOR_FunctionChat.h"
#include "Game/social/friends/QOR_FriendNodeAdd.h"
#include "Game/social/friends/QOR_FriendNodeChanllenge.h"
#include "Game/social/friends/QOR_FriendNodeEnergy.h"
#include "Game/social/friends/QOR_FriendNodeList.h"
#include "Game/social/friends/QOR_FunctionFriend.h"

#include <fmt/format.h>

using namespace friends;
using Page = QOR_FriendLayerMain::FriendLayerPage;

namespace {

// Power decides between equal levels alone: level 30 with power 900 still comes before level 31
// with power 100.
bool byLevelThenPower(const QOR_FriendData& a, const QOR_FriendData& b)
{
    if (a.getLevel() != b.getLevel())
        return a.getLevel() < b.getLevel();
    return a.getPower() < b.getPower();
}

// Each order sorts ascending; the table shows the last row at the top, so the greatest come first on screen.

bool friendOrder(const QOR_FriendData& a, const QOR_FriendData& b)
{
    const bool unreadA = QOR_ChatDataCenter::hasUnreadMsg(a.getRoleID());
    const bool unreadB = QOR_ChatDataCenter::hasUnreadMsg(b.getRoleID());
    // When just one has unread messages, a comes first in the list if that one is b. This moves
    // unread friends to the end, which is the top on screen; the online test below works the same
    // way.
    if (unreadA != unreadB)
        return unreadB;
    if (a.isOnline() != b.isOnline())
        return b.isOnline();
    return byLevelThenPower(a, b);
}

bool energyOrder(const QOR_FriendData& a, const QOR_FriendData& b)
{
    const bool drawA = a.getDrawEnergy() == kReady;
    const bool drawB = b.getDrawEnergy() == kReady;
    if (drawA != drawB)
        return drawB;
    // Two friends without energy to draw count as equal. The answer must be false both ways round,
    // since a sort may not be told that a is before b and b before a.
    if (!drawA)
        return false;
    const bool giveA = a.getGivenEnergy() == kReady;
    const bool giveB = b.getGivenEnergy() == kReady;
    if (giveA != giveB)
        return giveB;
    // With nothing to give on either side the two are equal again; level and power order just
    // those who can both be drawn from and given to.
    return giveA && byLevelThenPower(a, b);
}

bool challengeOrder(const QOR_FriendData& a, const QOR_FriendData& b)
{
    if (a.getChanllenged() != b.getChanllenged())
        return b.getChanllenged();
    // Friends without the flag are equal among themselves, so level and power order the flagged
    // ones at the top.
    return a.getChanllenged() && byLevelThenPower(a, b);
}

bool requestOrder(const QOR_FriendAddData& a, const QOR_FriendAddData& b)
{
    return a.getPower() < b.getPower();
}

// Makes a row, links it to the callbacks and then fills it; the row's type follows from the fill
// method passed. The row keeps the address of the callbacks, so they must be a member of the
// window and not a local.
template <class Row, class Data>
RefPtr<Node> rowFor(const Data& data, const QOR_FriendProcess& callbacks, void (Row::*fill)(const Data&))
{
    const RefPtr<Row> row = make<Row>();
    // A row that cannot be made becomes an empty node, so that the table still gets something to
    // place.
    if (!row)
        return make<Node>();
    row->setProcessCallBack(&callbacks);
    ((*row).*fill)(data);
    return row;
}

} // namespace

QOR_FriendLayerMain::QOR_FriendLayerMain() : FeatureWindow("res/friend_layer_main.ccbi", Modal::FullScreen)
{
    QOR_BIND(m_pLabelTitle, m_pBtnFriend, m_pBtnEnergy, m_pBtnChanllenge, m_pBtnAdd, m_pBtnMessage, m_pNodeDrawEnergy,
             m_pNodeMsgCount, m_pNodeNewMsg, m_pNodeFriendList, m_pLabelFriendCount, m_pNodeEnergy,
             m_pLabelLeftDrawTimes, m_pBtnOnkeyDraw, m_pBtnOnekeyGiven, m_pNodeChanllenge, m_pLabelLeftChanllengeTimes,
             m_pNodeExploreFriend, m_pEditBoxRoleName, m_pNodeContainer);
    // A layout may do without this node, so its use is guarded by a null check.
    QOR_BIND_OPTIONAL(m_pNodeRequests);
    QOR_TAP(onSearchClicked, onCloseClicked, onChangeStrangerClicked, onAddListClicked, onOnekeyAddClicked,
            onOnkeyDrawClicked, onOnekeyGivenClicked);
    // The tab for strangers is not among these: its tap goes through onAddListClicked, which also
    // tells the tutorial.
    bindTap("onFriendClicked", [this] { switch2Page(Page::Friends); });
    bindTap("onEnergyClicked", [this] { switch2Page(Page::Energy); });
    bindTap("onFightClicked", [this] { switch2Page(Page::Challenge); });
    bindTap("onMessageClicked", [this] { switch2Page(Page::Requests); });
    using Self = QOR_FriendLayerMain;
    onReply(msg::StrangersReply, &Self::onStrangers);
    onReply(msg::RefuseReply, &Self::onRefuse);
    onReply(msg::AgreeReply, &Self::onAgree);
    onReply(msg::GiveReply, &Self::onGive);
    onReply(msg::GiveAllReply, &Self::onGiveAll);
    onReply(msg::DrawReply, &Self::onDraw);
    onReply(msg::ChallengeReply, &Self::onChallenge);
    onReply(msg::RemoveReply, &Self::onRemove);
    onReply(msg::Removed, &Self::onRemoved);
    onReply(msg::GiveState, &Self::onGiveState);
    onReply(msg::Gift, &Self::onGift);
    onReply(msg::AddReply, &Self::onAdd);
    onReply(msg::ExploreReply, &Self::onStrangers);
    onReply(msg::Added, &Self::onAdded);
    onReply(msg::NewRequests, &Self::onNewRequests);
    onReply(chat::msg::Message, &Self::onChatMessage);
    onReply(formation::msg::ViewOtherReply, &Self::onLineup);
    onReply(msg::Online, &Self::onOnline);
    onReply(msg::Renamed, &Self::onRenamed);
    // Reading one conversation may leave others unread, so the mark is worked out anew rather than
    // just hidden.
    listen(chat::kReadEvent, [this] { m_pNodeNewMsg->setVisible(QOR_ChatDataCenter::hasUnreadPrivateMsg()); });
}

void QOR_FriendLayerMain::onFinishedInitialize()
{
    // Must be filled before the first page is shown, because rows are handed this table as they
    // are made.
    m_callbacks = {
        .chat = [this](u32 id) { onChatProcess(id); },
        .remove = [this](u32 id) { onRemoveFriendProcess(id); },
        .roleDetail = [this](u32 id) { onRoleDetailProcess(id); },
        .drawEnergy = [this](u32 id) { onDrawEnergyProcess(id); },
        .giveEnergy = [this](u32 id) { onGivenEnergyProcess(id); },
        .challenge = [this](u32 id, const std::string& name) { onChanllengeProcess(id, name); },
        .agree = [this](u32 id) { onAgreeFriendProcess(id); },
        .refuse = [this](u32 id) { onRefuseFriendProcess(id); },
        .add = [this](u32 id) { onAddFriendProcess(id); },
    };
    // This source belongs to the window and serves one page, so its row maker and size are set
    // once. The controller's sources are set up again whenever their page opens.
    m_energySource.setCreateUnit(
        [this](const RefPtr<QOR_FriendData>& data, int) { return createFriendEnergyUnit(data); });
    m_energySource.setUnitSize(QOR_FriendNodeEnergy::getNodeSize());

    NSGameHelper::adjustScrollNode(m_pNodeContainer);
    m_table = addTableView(*m_pNodeContainer, controller().getFriendDataSource());
    resetDetail();
    // Works only while m_page is something other than Friends, as switch2Page returns early for
    // the page that is already open.
    switch2Page(Page::Friends);
}

RefPtr<Node> QOR_FriendLayerMain::createFriendUnit(const RefPtr<QOR_FriendData>& data)
{
    return rowFor(data, m_callbacks, &QOR_FriendNodeList::setData);
}

RefPtr<Node> QOR_FriendLayerMain::createFriendEnergyUnit(const RefPtr<QOR_FriendData>& data)
{
    return rowFor(data, m_callbacks, &QOR_FriendNodeEnergy::setData);
}

RefPtr<Node> QOR_FriendLayerMain::createFriendChanllengeUnit(const RefPtr<QOR_FriendData>& data)
{
    return rowFor(data, m_callbacks, &QOR_FriendNodeChanllenge::setData);
}

RefPtr<Node> QOR_FriendLayerMain::createFriendExploreUnit(const RefPtr<QOR_StrangeFriend>& stranger)
{
    return rowFor(*stranger, m_callbacks, &QOR_FriendNodeAdd::setStrangeFriend);
}

RefPtr<Node> QOR_FriendLayerMain::createFriendMessageUnit(const RefPtr<QOR_FriendAddData>& request)
{
    return rowFor(*request, m_callbacks, &QOR_FriendNodeAdd::setAddFriend);
}

void QOR_FriendLayerMain::switch2Page(Page page)
{
    // Nothing is rebuilt for the open page. Code that needs a rebuild goes through
    // reopenEnergyPage or calls redirectDataSource itself.
    if (page == m_page)
        return;
    // Set before the calls below, since resetStatus and redirectDataSource both go by it.
    m_page = page;
    m_pNodeFriendList->setVisible(page == Page::Friends);
    m_pNodeEnergy->setVisible(page == Page::Energy);
    m_pNodeChanllenge->setVisible(page == Page::Challenge);
    m_pNodeExploreFriend->setVisible(page == Page::Explore);
    if (m_pNodeRequests)
        m_pNodeRequests->setVisible(page == Page::Requests);
    resetStatus();
    redirectDataSource();
}

// The open page's tab is the one disabled, which marks it and keeps it from being tapped again.
void QOR_FriendLayerMain::resetStatus()
{
    const std::pair<Button*, Page> tabs[] = {{m_pBtnFriend, Page::Friends},
                                             {m_pBtnEnergy, Page::Energy},
                                             {m_pBtnChanllenge, Page::Challenge},
                                             {m_pBtnAdd, Page::Explore},
                                             {m_pBtnMessage, Page::Requests}};
    for (const auto& [tab, page] : tabs)
        tab->setEnabled(page != m_page);
}

void QOR_FriendLayerMain::sortFriends()
{
    controller().sortFriendData(friendOrder);
}

void QOR_FriendLayerMain::sortRequests()
{
    controller().sortFreindAddData(requestOrder);
}

// Sets up the source of the current page and hands it to the table last, once row maker, row size
// and order fit together. It may be called again on the same page to sort or select anew.
void QOR_FriendLayerMain::redirectDataSource()
{
    QOR_FunctionFriend& friends = controller();
    switch (m_page) {
    case Page::Friends: {
        // The challenge page uses this same source with other rows, so row maker and size have to
        // be set on each visit and not just once.
        auto& source = friends.getFriendDataSource();
        source.setCreateUnit([this](const RefPtr<QOR_FriendData>& data, int) { return createFriendUnit(data); });
        source.setUnitSize(QOR_FriendNodeList::getNodeSize());
        sortFriends();
        m_table->setSource(&source);
        break;
    }
    case Page::Energy: {
        // A selection of its own, so that leaving friends out does not touch the controller's
        // list. A friend with draw state 2 and give state 1 is kept; one with 2 and 2 is left out.
        RefList<QOR_FriendData> chosen;
        for (const RefPtr<QOR_FriendData>& data : friends.getFriends()) {
            if (data->getDrawEnergy() == kReady || data->getGivenEnergy() == kReady)
                chosen.push_back(data);
        }
        std::sort(chosen.begin(), chosen.end(), [](const auto& a, const auto& b) { return energyOrder(*a, *b); });
        // The selection is fixed from here on: a friend whose state changes later enters or leaves
        // it at the next rebuild.
        m_energySource.setGroupDataSource(std::move(chosen));
        m_table->setSource(&m_energySource);
        break;
    }
    case Page::Challenge: {
        auto& source = friends.getFriendDataSource();
        source.setCreateUnit(
            [this](const RefPtr<QOR_FriendData>& data, int) { return createFriendChanllengeUnit(data); });
        source.setUnitSize(QOR_FriendNodeChanllenge::getNodeSize());
        friends.sortFriendData(challengeOrder);
        m_table->setSource(&source);
        break;
    }
    case Page::Explore: {
        auto& source = friends.getFriendExploreDataSource();
        source.setCreateUnit(
            [this](const RefPtr<QOR_StrangeFriend>& data, int) { return createFriendExploreUnit(data); });
        source.setUnitSize(QOR_FriendNodeAdd::getNodeSize());
        m_table->setSource(&source);
        // With no strangers yet, the page asks for some at once, as if the player had tapped for
        // others; onStrangers shows them when they arrive.
        if (friends.getExplored().empty())
            onChangeStrangerClicked();
        break;
    }
    case Page::Requests: {
        auto& source = friends.getFriendAddDataSource();
        source.setCreateUnit(
            [this](const RefPtr<QOR_FriendAddData>& data, int) { return createFriendMessageUnit(data); });
        source.setUnitSize(QOR_FriendNodeAdd::getNodeSize());
        sortRequests();
        m_table->setSource(&source);
        break;
    }
    case Page::None: break;
    }
}

// Brings the marks and counters of all pages up to date, whichever is open, and redraws the rows
// where the table stands. It neither sorts nor selects.
void QOR_FriendLayerMain::resetDetail()
{
    const QOR_FunctionFriend& friends = controller();
    m_pNodeDrawEnergy->setVisible(friends.checkDrawEnergyAvailable());
    m_pNodeMsgCount->setVisible(!controller().getRequests().empty());
    m_pNodeNewMsg->setVisible(QOR_ChatDataCenter::hasUnreadPrivateMsg());
    m_pLabelLeftDrawTimes->setText(std::to_string(friends.getLeftDrawEnergyTimes()));
    m_pLabelFriendCount->setText(fmt::format("{}/{}", controller().getFriends().size(), kMaxFriends));
    m_pLabelLeftChanllengeTimes->setText(std::to_string(friends.getLeftChanllengeTimes()));
    NSGameHelper::reloadTableViewNoChangePos(m_table);
}

void QOR_FriendLayerMain::refresh(bool fully)
{
    // The handlers are registered in the constructor, before the table exists, so a message may
    // come too early to draw.
    if (!m_table)
        return;
    // Set by onStrangers for one refresh. Without it, any redraw with an empty list of strangers
    // would bring the message up again.
    if (m_exploreResultPending) {
        if (controller().getExplored().empty())
            showMessage(text::NoStrangers);
        m_exploreResultPending = false;
    }
    if (fully)
        m_table->reload();
    else
        NSGameHelper::reloadTableViewNoChangePos(m_table);
}

// Forgets the current page first, as switch2Page would otherwise return early on the energy page
// and keep the old selection.
void QOR_FriendLayerMain::reopenEnergyPage()
{
    m_page = Page::None;
    switch2Page(Page::Energy);
}

// Tells the first reason against drawing and returns false, or returns true without a message. The
// order matters: with nothing waiting and no draws left, the player reads NothingToDraw. The
// server can still refuse for the same reasons.
bool QOR_FriendLayerMain::checkDraw() const
{
    const QOR_RoleData& role = instance<QOR_RoleData>();
    if (controller().getDrawableEnergyCount() == 0)
        showMessage(text::NothingToDraw);
    else if (controller().getLeftDrawEnergyTimes() == 0)
        showMessage(text::NoDrawsLeft);
    else if (role.getEnergy() == role.getEnergyMax())
        showMessage(text::EnergyFull);
    else
        return true;
    return false;
}

void QOR_FriendLayerMain::onCloseClicked()
{
    QOR_FunctionFriend::send_friend_list();
    enterFunction(FunctionType::Home);
}

void QOR_FriendLayerMain::onSearchClicked()
{
    const std::string name = m_pEditBoxRoleName->text();
    if (name.empty())
        return showMessage(text::NameMissing);
    showLoading();
    QOR_FunctionFriend::send_friend_explore(name);
}

void QOR_FriendLayerMain::onChangeStrangerClicked()
{
    showLoading();
    QOR_FunctionFriend::send_friend_strangerlist();
}

void QOR_FriendLayerMain::onAddListClicked()
{
    instance<QOR_TutorialManager>().trigpetComplete(false);
    switch2Page(Page::Explore);
}

void QOR_FriendLayerMain::onOnekeyAddClicked()
{
    instance<QOR_TutorialManager>().trigpetComplete(false);
    std::vector<u32> ids;
    for (const RefPtr<QOR_StrangeFriend>& stranger : controller().getExplored()) {
        // Strangers in another add state are passed over, so a second tap does not ask them again
        // once their state has changed.
        if (stranger->getAddStatus() == kReady)
            ids.push_back(stranger->getRoleID());
    }
    if (ids.empty())
        return showMessage(text::NobodyToAdd);
    // Shown on sending, not on the answer; that is why onAdd has no message for success.
    showMessage(text::Asked);
    showLoading();
    controller().send_friend_add(ids);
}

void QOR_FriendLayerMain::onOnkeyDrawClicked()
{
    if (!checkDraw())
        return;
    showLoading();
    QOR_FunctionFriend::send_friend_draw_all();
}

void QOR_FriendLayerMain::onOnekeyGivenClicked()
{
    // Holds for an empty friend list too, which therefore gets the same message.
    if (std::ranges::none_of(controller().getFriends(),
                             [](const auto& data) { return data->getGivenEnergy() == kReady; }))
        return showMessage(text::NobodyToGive);
    showLoading();
    QOR_FunctionFriend::send_friend_given_energy_one_key();
}

void QOR_FriendLayerMain::onChatProcess(u32 roleId)
{
    if (QOR_FunctionChat* chat = findFunction<QOR_FunctionChat>())
        chat->ChatByUID(roleId);
}

void QOR_FriendLayerMain::onRemoveFriendProcess(u32 roleId)
{
    // The request is sent from the confirming answer alone. That comes after this method has
    // returned, so the id is captured by value.
    showMessage(text::RemoveTitle, text::RemoveQuestion, text::RemoveYes, text::RemoveNo, [roleId] {
        showLoading();
        QOR_FunctionFriend::send_friend_remove(roleId);
    });
}

void QOR_FriendLayerMain::onRoleDetailProcess(u32 roleId)
{
    // The player's own row leads to the formation window instead of asking the server for a
    // lineup.
    if (roleId == instance<QOR_RoleData>().getRoleID()) {
        enterFunction(FunctionType::Formation);
        return;
    }
    showLoading();
    // Lets onLineup know that the next lineup was asked for here.
    m_lineupAsked = true;
    QOR_FunctionFormation::send_partner_view_other_dtl(roleId, 0);
}

void QOR_FriendLayerMain::onDrawEnergyProcess(u32 roleId)
{
    if (!checkDraw())
        return;
    showLoading();
    QOR_FunctionFriend::send_friend_draw_energy({roleId});
}

void QOR_FriendLayerMain::onGivenEnergyProcess(u32 roleId)
{
    showLoading();
    QOR_FunctionFriend::send_friend_given_energy({roleId});
}

void QOR_FriendLayerMain::onChanllengeProcess(u32 roleId, const std::string& name)
{
    if (controller().getLeftChanllengeTimes() == 0)
        return showMessage(text::NoChallengesLeft);
    // Kept for onChallenge, since the reply carries no name and the battle needs one to show.
    m_challengeName = name;
    showLoading();
    QOR_FunctionFriend::send_friend_chanllenge(roleId, name);
}

void QOR_FriendLayerMain::onAgreeFriendProcess(u32 roleId)
{
    showLoading();
    controller().send_friend_agree({roleId});
}

void QOR_FriendLayerMain::onRefuseFriendProcess(u32 roleId)
{
    showLoading();
    controller().send_friend_refuse({roleId});
}

void QOR_FriendLayerMain::onAddFriendProcess(u32 roleId)
{
    showMessage(text::Asked);
    showLoading();
    controller().send_friend_add(std::vector{roleId});
}

void QOR_FriendLayerMain::onStrangers()
{
    removeLoading();
    // Must come before refresh, which reads the flag and clears it.
    m_exploreResultPending = true;
    refresh(false);
}

void QOR_FriendLayerMain::onAdd(const AddReply& reply)
{
    static constexpr ResultText kRefusals[] = {
        {AddResult::NoSuchPlayer, text::NoSuchPlayer},     {AddResult::OwnListFull, text::OwnListFull},
        {AddResult::TheirListFull, text::TheirListFull},   {AddResult::AlreadyAsked, text::AlreadyAsked},
        {AddResult::AlreadyFriends, text::AlreadyFriends}, {AddResult::TheirRequestsFull, text::TheirRequestsFull}};
    removeLoading();
    // The player was told on sending, so success just redraws the rows.
    if (reply.result == AddResult::Asked)
        refresh(false);
    else
        showResult(reply.result, kRefusals);
}

void QOR_FriendLayerMain::onNewRequests()
{
    if (m_page == Page::Requests)
        refresh(false);
    // Runs on any page, because the count mark on the requests tab is visible from all of them.
    resetDetail();
}

void QOR_FriendLayerMain::onAgree(const AgreeReply& reply)
{
    static constexpr ResultText kRefusals[] = {{AgreeResult::Refused, text::AgreeRefused},
                                               {AgreeResult::Gone, text::RequestGone},
                                               {AgreeResult::NoSuchPlayer, text::NoSuchPlayer},
                                               {AgreeResult::OwnListFull, text::AgreeOwnFull},
                                               {AgreeResult::TheirListFull, text::AgreeTheirFull}};
    removeLoading();
    // Each refusal has its text; success is silent and shows in the list.
    if (reply.result != AgreeResult::Done)
        return showResult(reply.result, kRefusals);
    if (m_page == Page::Requests) {
        sortRequests();
        resetDetail();
    }
}

void QOR_FriendLayerMain::onRefuse()
{
    removeLoading();
    // Other pages show no requests, and opening the requests page sorts them anyway.
    if (m_page != Page::Requests)
        return;
    sortRequests();
    resetDetail();
    refresh(false);
}

void QOR_FriendLayerMain::onRemove(const RemoveReply& reply)
{
    removeLoading();
    // From here on, a removal by the player and one by the friend are handled alike.
    if (reply.result == RemoveResult::Removed)
        onRemoved();
}

void QOR_FriendLayerMain::onRemoved()
{
    // The energy page holds its own selection, which would still contain the removed friend; the
    // other pages read the controller's lists and need just a sort and a redraw.
    if (m_page == Page::Energy) {
        reopenEnergyPage();
    } else {
        sortFriends();
        refresh(false);
    }
    resetDetail();
}

void QOR_FriendLayerMain::onAdded()
{
    sortFriends();
    refresh(false);
    resetDetail();
}

void QOR_FriendLayerMain::showGiveTo()
{
    switch2Page(Page::Energy);
    resetDetail();
    // Needed when the energy page was open already: switch2Page then did nothing, and a friend who
    // has been given to may have to leave the selection.
    redirectDataSource();
}

void QOR_FriendLayerMain::onGive(const GiveReply& reply)
{
    static constexpr ResultText kRefusals[] = {{GiveResult::Refused, text::GiveRefused},
                                               {GiveResult::GivenAlready, text::GivenAlready}};
    removeLoading();
    if (reply.result != GiveResult::Given)
        return showResult(reply.result, kRefusals);
    showMessage(text::Given);
    showGiveTo();
}

void QOR_FriendLayerMain::onGiveAll()
{
    removeLoading();
    showMessage(text::Given);
    // Ends on the energy page like a single gift, so both give the same view.
    showGiveTo();
}

void QOR_FriendLayerMain::onGift()
{
    if (m_page == Page::Energy)
        refresh(false);
    // A friend who was not in the energy selection may belong there now that a gift waits, so a
    // redraw of the old rows is not enough.
    redirectDataSource();
    resetDetail();
}

void QOR_FriendLayerMain::onDraw(const DrawReply& reply)
{
    static constexpr ResultText kRefusals[] = {{DrawResult::EnergyFull, text::EnergyFull},
                                               {DrawResult::Refused, text::DrawRefused},
                                               {DrawResult::NothingToDraw, text::NothingToDraw},
                                               {DrawResult::NoDrawsLeft, text::NoDrawsLeft}};
    removeLoading();
    if (reply.result != DrawResult::Drawn)
        return showResult(reply.result, kRefusals);
    showMessage(text::Drawn);
    // From another page this builds a new selection. On the energy page it does nothing, and
    // resetDetail redraws the rows that are there.
    switch2Page(Page::Energy);
    resetDetail();
}

void QOR_FriendLayerMain::onGiveState()
{
    // A changed state can bring a friend into the selection or take one out. On other pages the
    // marks and counters suffice, as the selection is built when the page opens.
    if (m_page == Page::Energy)
        reopenEnergyPage();
    resetDetail();
}

void QOR_FriendLayerMain::onOnline()
{
    // These three pages list friends; the other two list strangers and requests. Rows are redrawn
    // in place, and a friend who comes online moves up at the next sort.
    if (m_page == Page::Friends || m_page == Page::Energy || m_page == Page::Challenge)
        refresh(false);
}

void QOR_FriendLayerMain::onRenamed()
{
    refresh(false);
}

void QOR_FriendLayerMain::onChatMessage()
{
    m_pNodeNewMsg->setVisible(QOR_ChatDataCenter::hasUnreadPrivateMsg());
}

void QOR_FriendLayerMain::onLineup(QOR_MsgBuffer& reply)
{
    removeLoading();
    // The chat may lie over this window and have asked for a lineup of its own.
    if (!std::exchange(m_lineupAsked, false))
        return;
    // There may be no main scene at the moment; the lineup is then dropped.
    if (const QOR_SceneMain* scene = QOR_SceneMain::getCurrentInstance())
        QOR_TeamLayerCompare::recv_team_view(reply, 0, scene->getBattleLayer());
}

void QOR_FriendLayerMain::onChallenge(const ChallengeReply& reply)
{
    removeLoading();
    // Null when the challenge was refused or brought no readable record; the page and its counters
    // are still brought up to date below.
    if (reply.battle) {
        // Carries the rewards to the result shown after the replay, as the battle info has no
        // place for them here.
        const auto outcome = std::make_shared<QOR_ResultChanllengeProxy>();
        outcome->setCoin(reply.coin);
        outcome->setReputation(reply.reputation);
        auto info = make<QOR_BattleInfo>(reply.battle, BattleType::Campaign, m_challengeName,
                                         instance<QOR_RoleData>().getRoleName());
        info->setSpeedScale(1.0f);
        info->setCanSkipBattle(true);
        showBattle(info, outcome);
    }
    if (m_page == Page::Challenge) {
        sortFriends();
        refresh(false);
    }
    resetDetail();
}
