/*
 * Declares the window that holds the friends pages: one table, one page marker and one set of
 * callbacks serve them together. The create...Unit methods turn a record into a row, and a tapped
 * row answers through m_callbacks with a role id, for which the on...Process methods have matching
 * signatures. The handlers further down take what comes back from the server or from other parts
 * of the game. What must last between a tap and its answer is kept in the fields, such as
 * m_lineupAsked and m_challengeName.
 */
#pragma once

#include "Game/core/lists/QOR_SelectUnitDataSource.h"
#include "Game/core/window/FeatureWindow.h"
#include "Game/social/friends/FriendIds.h"
#include "Game/social/friends/QOR_FriendAddData.h"
#include "Game/social/friends/QOR_FriendData.h"
#include "Game/social/friends/QOR_FriendProcess.h"
#include "Game/social/friends/QOR_StrangeFriend.h"

class QOR_FunctionFriend;
namespace engine {
class EditBox;
}

/// The friends window: five pages in one list. Friends, energy, friendly fights, strangers to ask, requests.
class QOR_FriendLayerMain : public FeatureWindow<QOR_FunctionFriend> {
public:
    // None is what m_page holds until a page has been chosen, so a caller of currentPage() must be
    // ready for a value that is no page.
    enum class FriendLayerPage { None = 0, Friends = 1, Energy = 2, Challenge = 3, Explore = 4, Requests = 5 };

    QOR_FriendLayerMain();

    void onResetWnd() override { resetDetail(); }

    FriendLayerPage currentPage() const { return m_page; }

private:
    void onFinishedInitialize() override;
    void switch2Page(FriendLayerPage page);
    void resetStatus();
    void redirectDataSource();
    void resetDetail();
    void refresh(bool fully);
    /// Builds the energy page's list anew.
    void reopenEnergyPage();
    void sortFriends();
    void sortRequests();
    /// Says why not.
    bool checkDraw() const;

    // Friends, energy and challenge rows share one record type. Strangers and requests have their
    // own, because those people are not in the friend list and carry other state, such as an add
    // status or a time stamp.
    RefPtr<Node> createFriendUnit(const RefPtr<QOR_FriendData>& data);
    RefPtr<Node> createFriendEnergyUnit(const RefPtr<QOR_FriendData>& data);
    RefPtr<Node> createFriendChanllengeUnit(const RefPtr<QOR_FriendData>& data);
    RefPtr<Node> createFriendExploreUnit(const RefPtr<QOR_StrangeFriend>& stranger);
    RefPtr<Node> createFriendMessageUnit(const RefPtr<QOR_FriendAddData>& request);

    void onCloseClicked();
    void onSearchClicked();
    void onChangeStrangerClicked();
    void onAddListClicked();
    void onOnekeyAddClicked();
    void onOnkeyDrawClicked();
    void onOnekeyGivenClicked();

    // A row hands over a role id and not itself or its index, so a handler does not depend on the
    // row still being there or on the order of the list.
    void onChatProcess(u32 roleId);
    void onRemoveFriendProcess(u32 roleId);
    void onRoleDetailProcess(u32 roleId);
    void onDrawEnergyProcess(u32 roleId);
    void onGivenEnergyProcess(u32 roleId);
    // The name comes by reference and holds for the length of the call; whatever is needed later
    // has to be copied.
    void onChanllengeProcess(u32 roleId, const std::string& name);
    void onAgreeFriendProcess(u32 roleId);
    void onRefuseFriendProcess(u32 roleId);
    void onAddFriendProcess(u32 roleId);

    // Handlers without a parameter learn only that something happened and must read the new state
    // elsewhere. Those with a reply can also look at its contents.
    void onStrangers();
    void onAdd(const friends::AddReply& reply);
    void onNewRequests();
    void onAgree(const friends::AgreeReply& reply);
    void onRefuse();
    void onRemove(const friends::RemoveReply& reply);
    void onRemoved();
    void onAdded();
    void onGive(const friends::GiveReply& reply);
    void onGift();
    void onDraw(const friends::DrawReply& reply);
    void onGiveState();
    void onGiveAll();
    void onOnline();
    void onRenamed();
    void onChatMessage();
    // Gets the message buffer itself, not a decoded reply as its neighbours do, so the decoding is
    // left to this handler.
    void onLineup(QOR_MsgBuffer& reply);
    void onChallenge(const friends::ChallengeReply& reply);
    /// After a refusal that has a text of its own.
    void showGiveTo();

    FriendLayerPage m_page = FriendLayerPage::None;
    RefPtr<TableView> m_table;
    QOR_SelectUnitDataSource<RefPtr<QOR_FriendData>> m_energySource;
    // Held by value, so it ends with the window. A row that still points to it must not be tapped
    // after that.
    QOR_FriendProcess m_callbacks;
    bool m_exploreResultPending = false;
    /// Only the window that asked for a lineup shows it.
    bool m_lineupAsked = false;
    // A string of the window's own, so a name stored here outlasts the row and the record it came
    // from.
    std::string m_challengeName;

    RefPtr<Label> m_pLabelTitle;
    RefPtr<Button> m_pBtnFriend;
    RefPtr<Button> m_pBtnEnergy;
    RefPtr<Button> m_pBtnChanllenge;
    RefPtr<Button> m_pBtnAdd;
    RefPtr<Button> m_pBtnMessage;
    RefPtr<Node> m_pNodeDrawEnergy;
    RefPtr<Node> m_pNodeMsgCount;
    RefPtr<Node> m_pNodeNewMsg;
    RefPtr<Node> m_pNodeFriendList;
    RefPtr<Label> m_pLabelFriendCount;
    RefPtr<Node> m_pNodeEnergy;
    RefPtr<Label> m_pLabelLeftDrawTimes;
    RefPtr<Button> m_pBtnOnkeyDraw;
    RefPtr<Button> m_pBtnOnekeyGiven;
    RefPtr<Node> m_pNodeChanllenge;
    RefPtr<Label> m_pLabelLeftChanllengeTimes;
    RefPtr<Node> m_pNodeExploreFriend;
    RefPtr<engine::EditBox> m_pEditBoxRoleName;
    RefPtr<Node> m_pNodeContainer;
    /// What the requests page says in place of the other pages' counts.
    RefPtr<Node> m_pNodeRequests;
};
