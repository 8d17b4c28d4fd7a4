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

QOR_LayerFamilyMemberList::QOR_LayerFamilyMemberList()
    : QOR_FunctionWindowOf("res/family_member_list.ccbi", Modal::FullScreen)
{
    setHeaderVisible(false);
    QOR_BIND(m_pLableTitle, m_pNodeList);
    bindClose("onCloseClicked");
    msgRegister(msg::RequestListReply, msg::AgreeJoinReply, msg::RefuseJoinReply, msg::LeaveReply, msg::GetInfoReply,
                msg::DownReply, msg::UpReply, msg::KickReply, msg::DelListReply, msg::NewRequests, msg::MemberChanged,
                kFriendAddReply);
}

void QOR_LayerFamilyMemberList::onFinishedInitialize()
{
    NSGameHelper::adjustScrollNode(m_pNodeList.get());
    setUnitSize(QOR_NodeFamilyMember::getNodeSize());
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
    row->setFunctionInterface(controller());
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
    if (const QOR_FunctionFamily* family = controller())
        m_ownTitle = family->getFamilyInfo().getSelfTitle();
}

void QOR_LayerFamilyMemberList::resort()
{
    if (QOR_FunctionFamily* family = controller())
        family->getFamilyInfo().sort();
}

void QOR_LayerFamilyMemberList::reload()
{
    if (m_table)
        m_table->reload();
}

void QOR_LayerFamilyMemberList::onMsgDeliver(MessageId id, QOR_MsgBuffer& buffer)
{
    static constexpr ResultText kFriendResults[] = {{1, 10025}, {2, 10192}, {3, 10193}, {4, 10194},
                                                    {5, 10024}, {6, 10196}, {7, 10197}};
    static constexpr ResultText kPromoted[] = {{1, QOR_FamilyMessage::requestCodeText(22)},
                                               {2, QOR_FamilyMessage::requestCodeText(24)},
                                               {3, QOR_FamilyMessage::requestCodeText(26)},
                                               {4, QOR_FamilyMessage::requestCodeText(27)}};
    static constexpr ResultText kDemoted[] = {{1, QOR_FamilyMessage::requestCodeText(22)},
                                              {2, QOR_FamilyMessage::requestCodeText(23)},
                                              {3, QOR_FamilyMessage::requestCodeText(24)},
                                              {4, QOR_FamilyMessage::requestCodeText(25)}};
    removeLoading();
    switch (id) {
    case kFriendAddReply: showResult(buffer.next<u8>(), kFriendResults); break;
    case msg::AgreeJoinReply: {
        const auto result = buffer.next<u8>();
        if (result != 0) {
            if (result < text::AgreeCount)
                showMessage(TextId(text::AgreeFirst + result));
        } else {
            refreshTitle();
            if (buffer.next<u8>() != 0)
                showMessage(QOR_FamilyMessage::requestCodeText(0));
        }
        reload();
        break;
    }
    case msg::RefuseJoinReply: {
        const auto result = buffer.next<u8>();
        if (result != 0) {
            if (result < text::RefuseCount)
                showMessage(TextId(text::RefuseFirst + result));
        } else {
            refreshTitle();
            showMessage(QOR_FamilyMessage::requestCodeText(0));
        }
        reload();
        break;
    }
    case msg::GetInfoReply:
    case msg::KickReply:
    case msg::RequestListReply:
    case msg::DelListReply:
    case msg::NewRequests:
        refreshTitle();
        resort();
        reload();
        break;
    case msg::LeaveReply: {
        const auto result = buffer.next<u8>();
        if (result != 0) {
            if (result == 6)
                showMessage(text::LeaderCannotLeave);
        } else if (buffer.next<u8>() == 0) {
            resort();
            reload();
        } else {
            enterFunction(FunctionType::Home);
        }
        break;
    }
    case msg::UpReply:
    case msg::DownReply: {
        const auto result = buffer.next<u8>();
        if (result != 0) {
            showResult(result, id == msg::UpReply ? std::span<const ResultText>(kPromoted) : kDemoted);
            break;
        }
        refreshTitle();
        resort();
        reload();
        if (id == msg::UpReply)
            showMessage(QOR_FamilyMessage::requestCodeText(49));
        break;
    }
    case msg::MemberChanged: NSGameHelper::reloadTableViewNoChangePos(m_table.get()); break;
    default: break;
    }
}
