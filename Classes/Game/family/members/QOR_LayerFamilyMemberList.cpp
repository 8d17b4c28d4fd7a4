/*
 * Shows either the family's members or its join requests in one table, and keeps it in step with
 * the server's replies. setData picks the mode and points at one of the controller's lists; the
 * table then asks cellCount and createUnitAt for its rows. Reply handlers end the loading state,
 * re-read the viewer's title and sort where the change calls for it, and reload last. The rows and
 * the manage popup send the member and request commands, and their results arrive here.
 */
#include "Game/family/members/QOR_LayerFamilyMemberList.h"

#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/Fitting.h"
#include "Game/family/guild/QOR_FamilyMessage.h"
#include "Game/family/guild/QOR_FunctionFamily.h"
#include "Game/family/members/QOR_NodeFamilyMember.h"

using namespace guild;

namespace {

constexpr MessageId kFriendAddReply = 11709;

} // namespace

QOR_LayerFamilyMemberList::QOR_LayerFamilyMemberList() : FeatureWindow("res/family_member_list.ccbi", Modal::FullScreen)
{
    setHeaderVisible(false);
    QOR_BIND(m_pLableTitle, m_pNodeList);
    bindClose("onCloseClicked");
    using Self = QOR_LayerFamilyMemberList;
    onReply(msg::RequestListReply, &Self::onListChanged);
    onReply(msg::AgreeJoinReply, &Self::onAgreed);
    onReply(msg::RefuseJoinReply, &Self::onRefused);
    onReply(msg::LeaveReply, &Self::onLeft);
    onReply(msg::GetInfoReply, &Self::onListChanged);
    onReply(msg::DownReply, &Self::onDemoted);
    onReply(msg::UpReply, &Self::onPromoted);
    onReply(msg::KickReply, &Self::onListChanged);
    onReply(msg::DelListReply, &Self::onListChanged);
    onReply(msg::NewRequests, &Self::onListChanged);
    onReply(msg::MemberChanged, &Self::onMemberChanged);
    onReply(kFriendAddReply, &Self::onFriendAsked);
}

void QOR_LayerFamilyMemberList::onFinishedInitialize()
{
    NSGameHelper::adjustScrollNode(m_pNodeList.get());
    setUnitSize(QOR_NodeFamilyMember::getNodeSize());
    // This window is itself the table's data source, so the cell size is set before the table is
    // added.
    m_table = addTableView(*m_pNodeList, *this, TableView::FillOrder::TopDown);
}

void QOR_LayerFamilyMemberList::setMode(int mode, int ownTitle)
{
    m_mode = mode;
    m_ownTitle = ownTitle;
    m_pLableTitle->setText(QOR_FamilyMessage().getLan(mode == kRequests ? 4 : 3));
}

void QOR_LayerFamilyMemberList::setData(int mode, const RefList<QOR_FamilyMemberData>& members, int ownTitle)
{
    setMode(mode, ownTitle);
    // Only the address is kept, so the list must stay alive while this window shows it. The other
    // pointer is cleared so that one list at most is set.
    m_members = &members;
    m_requests = nullptr;
    reload();
}

void QOR_LayerFamilyMemberList::setData(int mode, const RefList<QOR_FamilyRequestData>& requests, int ownTitle)
{
    setMode(mode, ownTitle);
    m_requests = &requests;
    m_members = nullptr;
    reload();
}

// Counts rows only when the mode and its list agree. Before setData, or with a mode that does not
// fit the list, the table is empty and createUnitAt has no valid index.
std::size_t QOR_LayerFamilyMemberList::cellCount()
{
    if (m_mode == kMembers && m_members)
        return m_members->size();
    if (m_mode == kRequests && m_requests)
        return m_requests->size();
    return 0;
}

RefPtr<Node> QOR_LayerFamilyMemberList::createUnitAt(std::size_t index)
{
    auto row = make<QOR_NodeFamilyMember>();
    if (!row)
        return make<Node>();
    // The row needs the controller before its data, because setData draws at once and reads the
    // family through it.
    row->setFunctionInterface(&controller());
    // The list pointer is not checked here: an index is valid only below cellCount, which is 0
    // when the list for this mode is missing.
    if (m_mode == kMembers)
        row->setData((*m_members)[index], m_mode, m_ownTitle);
    else
        row->setData((*m_requests)[index], m_mode, m_ownTitle);
    const Size cell = getUnitSize();
    row->setPosition({cell.width / 2, cell.height / 2});
    return row;
}

void QOR_LayerFamilyMemberList::refreshTitle()
{
    m_ownTitle = controller().getFamilyInfo().getSelfTitle();
}

void QOR_LayerFamilyMemberList::resort()
{
    controller().getFamilyInfo().sort();
}

// Until onFinishedInitialize has made the table there is nothing to redraw, so the call is
// skipped.
void QOR_LayerFamilyMemberList::reload()
{
    if (m_table)
        m_table->reload();
}

void QOR_LayerFamilyMemberList::onFriendAsked(QOR_MsgBuffer& reply)
{
    // Pairs a result code with a text id: a reply byte of 2 stands beside 10192. Code 0 has no
    // entry.
    static constexpr ResultText kFriendResults[] = {{1, 10025}, {2, 10192}, {3, 10193}, {4, 10194},
                                                    {5, 10024}, {6, 10196}, {7, 10197}};
    removeLoading();
    showResult(reply.next<u8>(), kFriendResults);
}

void QOR_LayerFamilyMemberList::onAgreed(const AgreeReply& reply)
{
    removeLoading();
    if (reply.result != AgreeResult::Done) {
        // Failure texts lie in a row from AgreeFirst, so code 2 would show AgreeFirst + 2. A code
        // at or past AgreeCount has no text, and nothing is shown.
        if (const int code = int(reply.result); code < text::AgreeCount)
            showMessage(TextId(text::AgreeFirst + code));
    } else {
        // The title must be current before the reload below, since each new row is handed
        // m_ownTitle and chooses its buttons by it.
        refreshTitle();
        if (reply.joined != 0)
            showMessage(QOR_FamilyMessage::requestCodeText(0));
    }
    reload();
}

void QOR_LayerFamilyMemberList::onRefused(const RefuseReply& reply)
{
    removeLoading();
    if (reply.result != RefuseResult::Done) {
        if (const int code = int(reply.result); code < text::RefuseCount)
            showMessage(TextId(text::RefuseFirst + code));
    } else {
        refreshTitle();
        showMessage(QOR_FamilyMessage::requestCodeText(0));
    }
    // Also runs after a failure. The row disabled its button when tapped, and the rebuilt row
    // starts afresh.
    reload();
}

// Shared by the replies that need no message. The reload comes last because the rows are built
// with the title and order that the two calls before it settle.
void QOR_LayerFamilyMemberList::onListChanged()
{
    removeLoading();
    refreshTitle();
    resort();
    reload();
}

void QOR_LayerFamilyMemberList::onLeft(const LeaveReply& reply)
{
    removeLoading();
    if (reply.result != LeaveResult::Done) {
        // LeaderFirst is the only failure with a text here; other failures just end the loading
        // state.
        if (reply.result == LeaveResult::LeaderFirst)
            showMessage(text::LeaderCannotLeave);
    } else if (reply.left == 0) {
        resort();
        reload();
    } else {
        enterFunction(FunctionType::Home);
    }
}

// Handles both title changes, which share result codes but not texts: Taken gives text 26 for a
// promotion and 24 for a demotion. A demotion that succeeds shows no message here; the manage
// popup, if open, shows its own.
void QOR_LayerFamilyMemberList::onTitled(const TitleReply& reply, bool promoted)
{
    static constexpr ResultText kPromoted[] = {{TitleResult::NotAllowed, QOR_FamilyMessage::requestCodeText(22)},
                                               {TitleResult::NoMember, QOR_FamilyMessage::requestCodeText(24)},
                                               {TitleResult::Taken, QOR_FamilyMessage::requestCodeText(26)},
                                               {TitleResult::Full, QOR_FamilyMessage::requestCodeText(27)}};
    static constexpr ResultText kDemoted[] = {{TitleResult::NotAllowed, QOR_FamilyMessage::requestCodeText(22)},
                                              {TitleResult::NoMember, QOR_FamilyMessage::requestCodeText(23)},
                                              {TitleResult::Taken, QOR_FamilyMessage::requestCodeText(24)},
                                              {TitleResult::Full, QOR_FamilyMessage::requestCodeText(25)}};
    removeLoading();
    if (reply.result != TitleResult::Done)
        return showResult(reply.result, promoted ? std::span<const ResultText>(kPromoted) : kDemoted);
    refreshTitle();
    resort();
    reload();
    if (promoted)
        showMessage(QOR_FamilyMessage::requestCodeText(49));
}

// Redraws through the helper instead of reload, and leaves the order and the viewer's title as
// they were.
void QOR_LayerFamilyMemberList::onMemberChanged()
{
    removeLoading();
    NSGameHelper::reloadTableViewNoChangePos(m_table.get());
}
