/*
 * Lets the player choose a server from zones of sixteen. Tapping a tab calls selectRange(), which
 * moves the selection and puts a new container of servers into the scroll view. Tapping a server
 * there, or the one played last, ends in onServerSelect(), which hands it to the user manager and
 * closes the panel.
 */
#include "Game/shell/login/QOR_LayerServerPanel.h"

#include "Game/core/lists/UnitSource.h"
#include "Game/core/text/Texts.h"
#include "Game/shell/account/QOR_UserManager.h"
#include "Game/shell/login/LoginIds.h"
#include "Game/shell/login/QOR_LayerServerContainer.h"
#include "Game/shell/login/QOR_NodeServerZone.h"
#include "Game/shell/login/QOR_ServerList.h"

namespace {

constexpr int kZoneSize = 16;
constexpr int kZoneTag = 1;

const QOR_ServerZoneDetail* recentServer()
{
    return QOR_ServerList::getInstance()->getLastLoginedServerZone(0);
}

} // namespace

QOR_LayerServerPanel::QOR_LayerServerPanel() : QOR_ResWindow("res/severchoose_layer.ccbi", Modal::FullScreen)
{
    QOR_BIND(m_pServerView, m_pServerContainer, m_pNodeLastLogin, m_pZoneNameText, m_pZoneIDText);
    bindMembers(ServerStateMarks::kMembers, m_stateMarks.nodes);
    QOR_TAP(onCloseClick, onOldServerClicked);
}

void QOR_LayerServerPanel::onFinishedInitialize()
{
    // TableSource is a private base, so the conversion has to happen inside the class.
    engine::TableSource& source = *this;
    m_zoneTabs =
        addTableView(*m_pServerContainer, source, TableView::FillOrder::BottomUp, engine::Direction::Horizontal);
    m_serverScroll = make<ScrollView>(m_pServerView->size());
    m_pServerView->addChild(m_serverScroll);

    // Opens on the newest zone. For 35 servers there are 3 cells, so last is 48 and the range
    // starts at 33. The tabs and the scroll view must exist by now, because selectRange() uses
    // both.
    const int last = int(cellCount()) * kZoneSize;
    selectRange(last - kZoneSize + 1, last);
    m_zoneTabs->setOffset(m_zoneTabs->minOffset());
    onResetWnd();
}

void QOR_LayerServerPanel::onResetWnd()
{
    // Null when nothing is remembered or the remembered server isn't in the list; the whole row is
    // hidden then.
    const QOR_ServerZoneDetail* server = recentServer();
    m_pNodeLastLogin->setVisible(server != nullptr);
    if (!server)
        return;
    m_stateMarks.show(*server);
    m_pZoneNameText->setText(server->getServerName());
    m_pZoneIDText->setText(fillMsg(login::text::RecentServerNumber, server->getServerID()));
}

std::size_t QOR_LayerServerPanel::cellCount()
{
    // Rounds up so that a partly filled zone gets a tab: 32 servers give 2 and 33 give 3.
    return (QOR_ServerList::getInstance()->getServerZoneCount() + kZoneSize - 1) / kZoneSize;
}

Size QOR_LayerServerPanel::cellSize(std::size_t)
{
    return QOR_NodeServerZone::getWndSize();
}

void QOR_LayerServerPanel::fillCell(engine::TableCell& cell, std::size_t index)
{
    // A cell that already has its tab keeps it and only gets a new range and state.
    if (!cell.childByTag(kZoneTag))
        if (const auto tab = make<QOR_NodeServerZone>()) {
            tab->setSelectCallBack(guarded([this](int first, int last) { selectRange(first, last); }));
            cell.addChild(tab, 0, kZoneTag);
        }
    if (auto* tab = engine::as<QOR_NodeServerZone>(cell.childByTag(kZoneTag))) {
        // Index 2 becomes the range 33 to 48, even if the list ends earlier.
        tab->setDetail(int(index) * kZoneSize + 1, int(index + 1) * kZoneSize);
        tab->select(index == m_selectedZone);
    }
}

void QOR_LayerServerPanel::selectRange(int first, int last)
{
    // Positions count from 1, so the first of a zone divides down to its index: 1 gives 0, 17
    // gives 1.
    resetServerZone(std::size_t(first / kZoneSize));
    m_serverScroll->stopInertia();
    m_serverScroll->setContainer(
        make<QOR_LayerServerContainer>(first, last, guarded([this](int serverId) { onServerSelect(serverId); })));
    m_serverScroll->scrollToTop();
}

void QOR_LayerServerPanel::resetServerZone(std::size_t zone)
{
    // The exchange stores the new zone before the old cell is refreshed, so that cell no longer
    // finds itself selected.
    m_zoneTabs->refreshCell(std::exchange(m_selectedZone, zone));
    m_zoneTabs->refreshCell(zone);
}

void QOR_LayerServerPanel::onServerSelect(int serverId)
{
    const auto* server = QOR_ServerList::getInstance()->getServerZoneDetailByServerID(serverId);
    QOR_UserManager::getInstance()->setServerDetail(server);
    onCloseClick();
}

void QOR_LayerServerPanel::onOldServerClicked()
{
    if (const QOR_ServerZoneDetail* server = recentServer())
        onServerSelect(server->getServerID());
}

void QOR_LayerServerPanel::onCloseClick()
{
    QOR_UserManager::getInstance()->showLogin();
    popWindow();
}
