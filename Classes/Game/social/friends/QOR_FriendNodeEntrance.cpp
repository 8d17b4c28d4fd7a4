/*
 * Keeps the mark on the friends button in step with what waits for the player. Messages and the
 * chat read event lead to onResetWnd, which works out the state anew from the controller and the
 * chat data, then writes it to the button's flag and to the controller's red point. A click
 * reports to the tutorial before it goes on to the base class.
 */
#include "Game/social/friends/QOR_FriendNodeEntrance.h"

#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/role/RoleIds.h"
#include "Game/shell/tutorial/QOR_TutorialManager.h"
#include "Game/shell/tutorial/TutorialIds.h"
#include "Game/social/chat/QOR_ChatDataCenter.h"
#include "Game/social/friends/QOR_FunctionFriend.h"

using namespace friends;

QOR_FriendNodeEntrance::QOR_FriendNodeEntrance()
{
    // The controller has taken each of these in already.
    for (const MessageId id :
         {msg::Gift, msg::NewRequests, msg::StrangersReply, msg::RefuseReply, msg::AgreeReply, msg::GiveReply,
          msg::GiveAllReply, msg::DrawReply, msg::ChallengeReply, msg::RemoveReply, msg::Removed, msg::GiveState,
          msg::AddReply, msg::ExploreReply, msg::Added, role::msg::Energy, chat::msg::Message})
        onReply(id, &QOR_FriendNodeEntrance::onResetWnd);
    // Reading a chat is announced by this event and not by a message in the list above. Without it
    // the mark could stay lit after the last message was read.
    listen(chat::kReadEvent, [this] { onResetWnd(); });
}

void QOR_FriendNodeEntrance::onFinishedInitialize()
{
    // onEntranceClicked names the same tag to the tutorial, so the two must change together.
    setTag(tutorial::tag::Friends);
    setPressedPicture(MenuItem::State::Normal);
    QOR_FunctionEntrance::onFinishedInitialize();
    adjustFlag();
}

void QOR_FriendNodeEntrance::onResetWnd()
{
    QOR_FunctionEntrance::onResetWnd();
    const QOR_FunctionFriend* friends = findFunction<QOR_FunctionFriend>();
    // The controller check covers the whole bracket: without a controller the result is false even
    // with unread chat. With one, no energy and no requests, a single unread private message is
    // enough for true.
    const bool waiting = friends && (friends->checkDrawEnergyAvailable() || !friends->getRequests().empty() ||
                                     QOR_ChatDataCenter::hasUnreadPrivateMsg());
    if (m_pNodeFlag1)
        m_pNodeFlag1->setVisible(waiting);
    // The controller gets the same value as the flag, even when this layout has no flag.
    if (QOR_Function* controller = getTargetFunction())
        controller->setShowRedPoint(waiting);
}

void QOR_FriendNodeEntrance::onEntranceClicked()
{
    QOR_TutorialManager& tutorial = instance<QOR_TutorialManager>();
    tutorial.setCurrentTutorialNodeTag(tutorial::tag::Friends);
    tutorial.trigpetComplete(false);
    QOR_FunctionEntrance::onEntranceClicked();
}
