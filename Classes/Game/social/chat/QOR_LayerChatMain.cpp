/*
 * Runs the chat window: a table of partners picks the conversation, a scroll view shows its
 * bubbles, and an edit box sends to it. m_channel and m_selected name the conversation;
 * RoleIconClicked and ChannelClicked save the old scroll offset before changing them, then
 * resetChatNodes lays the bubbles out anew from the data centre's lists. Sending leaves the typed
 * text in place until onTalk or onTalkPrivate hears that it was accepted. Lineup requests pass
 * through askLineup, whose flag lets onLineup tell its own answers from those meant for another
 * window.
 */
#include "Game/social/chat/QOR_LayerChatMain.h"

#include "Engine/ui/EditBox.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/helper/Fitting.h"
#include "Game/core/scene/DetailWindows.h"
#include "Game/core/scene/QOR_SceneMain.h"
#include "Game/partners/compare/QOR_TeamLayerCompare.h"
#include "Game/partners/formation/FormationIds.h"
#include "Game/partners/formation/QOR_FunctionFormation.h"
#include "Game/shell/gates/QOR_GameController.h"
#include "Game/social/chat/QOR_ChatDataCenter.h"
#include "Game/social/chat/QOR_ChatNodeBoard.h"
#include "Game/social/chat/QOR_FunctionChat.h"
#include "Game/social/chat/QOR_NodeChatMessage.h"
#include "Game/social/chat/QOR_NodeChatTime.h"
#include "Game/social/filter/QOR_DirtyWordsManager.h"
#include "Game/social/friends/FriendIds.h"

using namespace chat;

namespace {

constexpr std::size_t kInputLength = 25;
constexpr float kGap = 5;
/// Messages further apart than this get the time between them.
constexpr u64 kSeparatedSeconds = 179;

QOR_ChatDataCenter& centre()
{
    return instance<QOR_ChatDataCenter>();
}

} // namespace

QOR_LayerChatMain::QOR_LayerChatMain() : FeatureWindow("res/chat_layer_main.ccbi", Modal::FullScreen)
{
    QOR_BIND(SendButton, m_pNodeEdit, m_pMenuItem, m_pNodeChat, m_pNodeFriend, m_pSpriteFloor);
    QOR_TAP(onCommitClicked, onSendTouch);
    bindClose("onCloseClick");
    using Self = QOR_LayerChatMain;
    onReply(msg::TalkReply, &Self::onTalk);
    onReply(msg::TalkPrivateReply, &Self::onTalkPrivate);
    onReply(msg::Message, &Self::onMessage);
    onReply(formation::msg::ViewOtherReply, &Self::onLineup);
    onReply(friends::msg::AddReply, &Self::onAddFriend);
    onReply(friends::msg::Renamed, &Self::onRenamed);
}

QOR_LayerChatMain::~QOR_LayerChatMain() = default;

void QOR_LayerChatMain::onFinishedInitialize()
{
    m_partners = std::make_unique<QOR_ChatFriendDataSource>(
        [this](const RefPtr<QOR_FriendData>& data) { RoleIconClicked(data); },
        [this](Channel channel) { ChannelClicked(channel); });
    // Must come before the scroll view is made, which takes its size from m_pNodeChat as it then
    // stands.
    reachIntoTheMenusStrip();
    NSGameHelper::adjustScrollNode(m_pNodeFriend);
    NSGameHelper::adjustScrollNode(m_pNodeChat);
    m_messages = m_pNodeChat->emplaceChild<ScrollView>(m_pNodeChat->size());
    m_partnerTable = addTableView(*m_pNodeFriend, *m_partners, TableView::FillOrder::TopDown);
    onResetWnd();
    resetChatNodes(Layout::KeepInView);
}

void QOR_LayerChatMain::reachIntoTheMenusStrip()
{
    if (!QOR_SceneMain::mainMenuHidden())
        return;
    // Over a window that hides the main menu, as the family's home does, the page covers the menu's strip: the
    // lists reach down into it and the input row follows them.
    constexpr float kMenuStrip = QOR_SceneMain::kMainMenuHeight;
    m_pSpriteFloor->setVisible(true);
    for (Node* list : {m_pNodeFriend.get(), m_pNodeChat.get()}) {
        Node& frame = *list->parent();
        frame.setSize({frame.size().width, frame.size().height + kMenuStrip});
        frame.setY(frame.position().y - kMenuStrip);
        list->setSize({list->size().width, list->size().height + kMenuStrip});
    }
    for (Node* row : {static_cast<Node*>(m_pNodeEdit.get()), static_cast<Node*>(m_pMenuItem.get()),
                      static_cast<Node*>(SendButton.get())})
        row->setY(row->position().y - kMenuStrip);
}

void QOR_LayerChatMain::onResetWnd()
{
    m_pNodeEdit->setMaxLength(kInputLength);
}

// Warns about a restriction on world chat without sending anything; onCommitClicked asks the gate
// again before it sends.
void QOR_LayerChatMain::onSendTouch()
{
    QOR_ResultDetail gate;
    if (m_channel == Channel::World && !instance<QOR_GameController>().getChatRestrictDetail(gate))
        showMessage(gate.message);
}

// Gate, cleaning, empty check and sending follow in that order. The edit box is not cleared here,
// so a message that the server refuses can be changed and sent again. In the private channel with
// no partner selected nothing is sent.
void QOR_LayerChatMain::onCommitClicked()
{
    QOR_ResultDetail gate;
    if (m_channel == Channel::World && !instance<QOR_GameController>().getChatRestrictDetail(gate))
        return showMessage(gate.message);

    std::string text = m_pNodeEdit->text();
    bool masked = QOR_DirtyWordsManager::replaceUnrecognizeCharCode(text);
    // The word check stands left of || so that it runs even when the first pass has already masked
    // something; the other way round it would be skipped.
    masked = instance<QOR_DirtyWordsManager>().checkAndReplaceDirtyWords(text) || masked;
    if (text.empty())
        return showMessage(text::Empty);
    if (masked)
        showMessage(text::Masked);
    if (m_channel == Channel::Private && m_selected)
        centre().sendtalk_person(m_selected->getRoleID(), m_selected->getRoleName(), text);
    else if (m_channel != Channel::Private)
        QOR_ChatDataCenter::sendtalk_world(m_channel, text);
}

// Does nothing for a role that is not among the partners; a freshly opened window then stays on
// the world channel.
void QOR_LayerChatMain::ChatByUID(u32 roleId)
{
    if (QOR_FriendData* data = m_partners->getFriendDatabyUID(roleId))
        RoleIconClicked(data);
}

void QOR_LayerChatMain::ChatByName(const std::string& name)
{
    if (QOR_FriendData* data = m_partners->getFriendDatabyName(name))
        RoleIconClicked(data);
}

void QOR_LayerChatMain::chatInFamily()
{
    ChannelClicked(Channel::Family);
}

// The messages are marked read before the table is redrawn. saveScrollPosition must run before
// m_selected and m_channel change, because currentKey builds its key from them; afterwards the old
// offset would be stored under the new partner.
void QOR_LayerChatMain::RoleIconClicked(const RefPtr<QOR_FriendData>& data)
{
    if (!data)
        return;
    QOR_ChatDataCenter::setMsgReaded(data->getRoleID());
    m_partnerTable->reloadInPlace();
    saveScrollPosition();
    m_selected = data;
    m_channel = Channel::Private;
    resetChatNodes(Layout::Saved);
    m_partners->setSelectedChannel(Channel::Private);
    m_partners->setSelectedFriend(data);
    NSGameHelper::reloadTableViewNoChangePos(m_partnerTable);
}

void QOR_LayerChatMain::ChannelClicked(Channel channel)
{
    QOR_ChatDataCenter::setMsgReaded(channel == Channel::World ? kWorldKey : kFamilyKey);
    saveScrollPosition();
    m_channel = channel;
    m_selected = nullptr;
    m_partners->setSelectedChannel(channel);
    m_partners->setSelectedFriend(nullptr);
    m_partnerTable->reloadInPlace();
    resetChatNodes(Layout::Saved);
    NSGameHelper::reloadTableViewNoChangePos(m_partnerTable);
}

void QOR_LayerChatMain::MsgRoleIconClicked(const std::string& name, u32 roleId)
{
    pushDetailWindow(
        controller().makeWindow<QOR_ChatNodeBoard>(name, roleId, guarded([this](u32 id) { askLineup(id); })));
}

void QOR_LayerChatMain::NewMsgTip()
{
    NSGameHelper::reloadTableViewNoChangePos(m_partnerTable);
}

void QOR_LayerChatMain::askLineup(u32 roleId)
{
    m_lineupAsked = true;
    QOR_FunctionFormation::send_partner_view_other_dtl(roleId, 0);
}

// Key of m_savedOffsets: the partner's role id in a private conversation, otherwise 0, which the
// world and family channels share.
u32 QOR_LayerChatMain::currentKey() const
{
    return m_channel == Channel::Private && m_selected ? m_selected->getRoleID() : 0;
}

// Skipped when the content is lower than the view: its offset is then just the padding that keeps
// it at the top, not a place the player scrolled to.
void QOR_LayerChatMain::saveScrollPosition()
{
    if (m_messages->contentSize().height >= m_messages->size().height)
        m_savedOffsets[currentKey()] = m_messages->offset().y;
}

// The private list mixes the conversations with different partners, so it is narrowed to messages
// sent by or to the selected one. With no list, or no partner in the private channel, the result
// is empty.
RefList<QOR_ChatData> QOR_LayerChatMain::shownMessages() const
{
    const RefList<QOR_ChatData>* list = centre().getChatListByType(m_channel);
    if (!list)
        return {};
    if (m_channel != Channel::Private)
        return *list;
    RefList<QOR_ChatData> shown;
    if (!m_selected)
        return shown;
    const u32 partner = m_selected->getRoleID();
    for (const RefPtr<QOR_ChatData>& message : *list) {
        if (message->getRoleID() == partner || message->getTargetUID() == partner)
            shown.push_back(message);
    }
    return shown;
}

// Stacks the messages from the bottom up, newest first, with y growing upward from 0. Offset 0
// shows the newest at the foot of the view and a negative offset shows older ones: content 1000
// high in a view of 400 scrolls between 0 and -600.
void QOR_LayerChatMain::resetChatNodes(Layout mode)
{
    const float oldOffset = m_messages->offset().y;
    Node& content = m_messages->container();
    content.removeAllChildren();

    const RefList<QOR_ChatData> shown = shownMessages();
    const float viewWidth = m_messages->size().width;
    float height = 0;
    float newestHeight = 0;
    // Starting from the present gives the newest message a time as well once it is more than 179
    // seconds old.
    u64 newerTime = serverTime();
    for (auto message = shown.rbegin(); message != shown.rend(); ++message) {
        // Bubbles survive the removal above because m_nodes holds references to them. The address
        // can serve as key because a bubble in turn holds its message, so the address is not
        // reused while the bubble lives. A bubble that could not be made leaves an empty entry and
        // is tried again at the next layout.
        RefPtr<QOR_NodeChatMessage>& node = m_nodes[message->get()];
        if (!node) {
            node = QOR_NodeChatMessage::create(*message);
            if (!node)
                continue;
            node->setSenderCallBack([this](const std::string& name, u32 id) { MsgRoleIconClicked(name, id); },
                                    [this](const std::string&, u32 id) {
                                        showLoading();
                                        askLineup(id);
                                    });
        }
        const Size size = node->getNodeSize();
        content.addChild(node);
        // A bubble's origin is its top, so y is where it ends: with nothing below, one 90 high is
        // placed at 95 and fills 5 to 95.
        node->setPosition({viewWidth / 2, height + size.height + kGap});
        height += size.height + kGap;
        if (message == shown.rbegin())
            newestHeight = size.height;

        const u64 time = (*message)->getTime();
        // The first test keeps the unsigned subtraction from wrapping when the times are out of
        // order. Messages at 1000 and 820 are 180 seconds apart and get a separator above the
        // older one; at 1000 and 821 they do not.
        if (newerTime > time && newerTime - time > kSeparatedSeconds) {
            const auto separator = make<QOR_NodeChatTime>(i64(time));
            if (separator) {
                content.addChild(separator);
                separator->setPosition({viewWidth / 2, height + separator->size().height});
                height += separator->size().height;
            }
        }
        newerTime = time;
    }

    m_messages->setContentSize({viewWidth, height});
    const float viewHeight = m_messages->size().height;
    float offset = 0;
    if (height < viewHeight) {
        // Short content is pushed to the top: 150 high in a view of 400 gets offset 250.
        offset = viewHeight - height;
    } else {
        // KeepInView allows for one new bubble: at offset -200 a newest bubble 90 high moves the
        // view to -295. Saved falls back to the newest message for a conversation with no stored
        // offset.
        switch (mode) {
        case Layout::Saved: {
            const auto saved = m_savedOffsets.find(currentKey());
            offset = saved != m_savedOffsets.end() ? saved->second : 0;
            break;
        }
        // Scrolled up, the view moves with what it shows. A view that held all its messages, and so the newest,
        // shows the newest still.
        case Layout::KeepInView: offset = oldOffset < 0 ? oldOffset - (newestHeight + kGap) : 0; break;
        case Layout::Newest: offset = 0; break;
        }
    }
    m_messages->setOffset({0, offset});
}

void QOR_LayerChatMain::reloadPartners()
{
    m_partners->rebuild();
    NSGameHelper::reloadTableViewNoChangePos(m_partnerTable);
}

void QOR_LayerChatMain::onTalk(QOR_MsgBuffer& reply)
{
    static constexpr ResultText kRefusals[] = {
        {TalkResult::TooPoor, text::TooPoor},           {TalkResult::Gagged, text::Gagged},
        {TalkResult::WorldRefused, text::WorldRefused}, {TalkResult::NoFamily, text::NoFamily},
        {TalkResult::TooLong, text::TooLong},           {TalkResult::NoHorn, text::NoHorn}};
    removeLoading();
    if (const auto result = reply.next<TalkResult>(); result != TalkResult::Sent)
        return showResult(result, kRefusals);
    m_pNodeEdit->setText("");
    resetChatNodes(Layout::Newest);
}

void QOR_LayerChatMain::onTalkPrivate(const PrivateReply& reply)
{
    static constexpr ResultText kRefusals[] = {{PrivateResult::NotOnline, text::NotOnline},
                                               {PrivateResult::NoSuchRole, text::NoSuchRole},
                                               {PrivateResult::Refused, text::PrivateRefused}};
    removeLoading();
    if (reply.result != PrivateResult::Sent)
        return showResult(reply.result, kRefusals);
    reloadPartners();
    m_pNodeEdit->setText("");
    resetChatNodes(Layout::Newest);
}

// Judges one message much as shownMessages picks from a list. A private message counts when the
// selected partner is its sender or its target, which covers the player's own; in the other
// channels a sender found by checkInBlackOder does not count.
bool QOR_LayerChatMain::isShown(const QOR_ChatData& message) const
{
    if (message.channel() != m_channel)
        return false;
    if (m_channel != Channel::Private)
        return !centre().checkInBlackOder(message.getRoleID());
    return m_selected &&
           (message.getRoleID() == m_selected->getRoleID() || message.getTargetUID() == m_selected->getRoleID());
}

void QOR_LayerChatMain::onMessage(const QOR_ChatData& message)
{
    removeLoading();
    if (message.channel() == Channel::Private)
        reloadPartners();
    else if (message.channel() != m_channel)
        m_partnerTable->reloadInPlace();
    // Read before the layout, which may move the view by the height of the newest bubble even if
    // that bubble is an old one.
    const float offset = m_messages->offset().y;
    resetChatNodes(Layout::KeepInView);
    // A message of another conversation adds nothing here, so the view stays where it was.
    if (!isShown(message))
        m_messages->setOffset({0, offset});
}

void QOR_LayerChatMain::onLineup(QOR_MsgBuffer& reply)
{
    removeLoading();
    // The friends window may lie under this one and have asked for a lineup of its own.
    if (std::exchange(m_lineupAsked, false))
        QOR_TeamLayerCompare::recv_team_view(reply, 0, this);
}

// Reports on requests such as those from QOR_ChatNodeBoard, which closes itself as soon as it has
// asked and so cannot show the result.
void QOR_LayerChatMain::onAddFriend(const friends::AddReply& reply)
{
    using friends::AddResult;
    static constexpr ResultText kRefusals[] = {{AddResult::NoSuchPlayer, friends::text::NoSuchPlayer},
                                               {AddResult::OwnListFull, friends::text::OwnListFull},
                                               {AddResult::TheirListFull, friends::text::TheirListFull},
                                               {AddResult::AlreadyAsked, friends::text::AlreadyAsked},
                                               {AddResult::AlreadyFriends, friends::text::AlreadyFriends},
                                               {AddResult::TheirRequestsFull, friends::text::TheirRequestsFull}};
    removeLoading();
    if (reply.result != AddResult::Asked)
        return showResult(reply.result, kRefusals);
    showMessage(text::FriendAsked);
    reloadPartners();
}

void QOR_LayerChatMain::onRenamed()
{
    m_partnerTable->reloadInPlace();
}
