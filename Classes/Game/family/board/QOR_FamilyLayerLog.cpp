/*
 * Shows the family's summary above a single content area that switches between two contribution
 * boards and the log. A tab tap sets m_page, and onResetWnd then feeds the table, lays out the log
 * if it is chosen, and updates the tabs. Replies that change the family's figures refresh only the
 * summary, not the boards or the log.
 */
#include "Game/family/board/QOR_FamilyLayerLog.h"

#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/helper/Fitting.h"
#include "Game/core/helper/Sprites.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/family/board/QOR_FamilyBoardNode.h"
#include "Game/family/board/QOR_FamilyLogNode.h"
#include "Game/family/guild/FamilySummary.h"
#include "Game/family/guild/QOR_FunctionFamily.h"

#include <cmath>

using namespace guild;

namespace {

constexpr float kDayGap = 20;

} // namespace

QOR_FamilyLayerLog::QOR_FamilyLayerLog() : FeatureWindow("res/family_layer_board.ccbi", Modal::FullScreen)
{
    setHeaderVisible(false);
    QOR_BIND(m_pSpriteAvatar, m_pLableFamilyName, m_pLableContribution, m_pLableMember, m_pLableActivePoint,
             m_pSpriteLog, m_pSpritePanel, m_pBtnItemShop, m_pBtnGlodShop, m_pBtnBadgeShop, m_pContriContainer,
             m_pLogContainer, m_pNodeContri, m_pNodeLog);
    bindMembers("m_pBtnTab{}", m_tabs);
    bindTap("onPageClicked", [this](Node& tab) { onPageClicked(tab); });
    bindClose("onMenuClose");
    using Self = QOR_FamilyLayerLog;
    onReply(msg::BuildUpReply, &Self::onFiguresChanged);
    onReply(msg::ConReply, &Self::onFiguresChanged);
    onReply(msg::AgreeJoinReply, &Self::onFiguresChanged);
    onReply(msg::KickReply, &Self::onFiguresChanged);
    onReply(msg::LeaveReply, &Self::onFiguresChanged);
    onReply(msg::LeftContribution, &Self::onContribution);
}

void QOR_FamilyLayerLog::onFinishedInitialize()
{
    // The containers are fitted before the table and the scroll view are made, because the scroll
    // view takes its size from its container.
    for (Node* fitted : {m_pSpritePanel.get(), m_pContriContainer.get(), m_pLogContainer.get()})
        NSGameHelper::adjustScrollNode(fitted);
    const std::string& self = instance<QOR_RoleData>().getRoleName();
    const Size cell = QOR_FamilyBoardNode::getNodeSize();
    m_source.setUnitSize(cell);
    // The lambda keeps its own copy of the player's name and uses it to highlight the player's
    // line.
    m_source.setCreateUnit([self, cell](const RefPtr<QOR_FamilyBoardData>& row, int) -> RefPtr<Node> {
        auto line = make<QOR_FamilyBoardNode>(row);
        // A line that could not be made is replaced by an empty node, so the table still gets a
        // cell.
        if (!line)
            return make<Node>();
        line->setTag(1);
        line->highLight(row->getRoleName() == self);
        line->setPosition({cell.width / 2, cell.height / 2});
        return line;
    });
    m_table = addTableView(*m_pContriContainer, m_source);
    m_log = m_pLogContainer->emplaceChild<ScrollView>(m_pLogContainer->size(), engine::Direction::Vertical);
    updateBuildInfo();
    onResetWnd();
}

void QOR_FamilyLayerLog::updateBuildInfo()
{
    showFamilySummary(controller(), *m_pSpriteAvatar, *m_pLableFamilyName, *m_pLableContribution, *m_pLableMember,
                      *m_pLableActivePoint);
}

void QOR_FamilyLayerLog::onPageClicked(Node& sender)
{
    // Tab tags count from 1 and pages from 0: tag 3 becomes page 2, the log. A tap on the current
    // page or a tag outside the range changes nothing.
    const int page = sender.tag() - 1;
    if (page == m_page || page < kTotalPage || page > kLogPage)
        return;
    m_page = page;
    onResetWnd();
}

void QOR_FamilyLayerLog::onResetWnd()
{
    static const RefList<QOR_FamilyBoardData> kNoBoard;
    const bool board = m_page != kLogPage;
    // On the log page the table is given the empty list, so it holds no lines while its container
    // is hidden.
    m_source.setRows(board ? controller().getBoardList(m_page == kTotalPage ? Board::Total : Board::Week) : kNoBoard);
    m_pNodeContri->setVisible(board);
    m_pNodeLog->setVisible(!board);
    if (!board)
        layOutLog();
    m_table->reload();
    updatePageStatus();
}

// Stacks the day nodes with growing y and a gap of 20 between them, then sets the scroll offset so
// that the far end of the stack meets the view's upper edge. Days 98 and 132 high take y from 0 to
// 118 to 270; the content is 250 high, and a view of 400 gets the offset 150, as 150 + 250 = 400.
void QOR_FamilyLayerLog::layOutLog()
{
    Node& content = m_log->container();
    content.removeAllChildren();
    float y = 0;
    for (const auto& day : controller().getLogGroups()) {
        const auto node = make<QOR_FamilyLogNode>(day);
        // A day whose node could not be made is skipped and leaves no gap.
        if (!node)
            continue;
        node->setPosition({0, y});
        content.addChild(node);
        y = std::floor(y + node->size().height + kDayGap);
    }
    const Size view = m_log->size();
    // The gap after the last day is taken off again; with no days the height is held at 0 instead
    // of -20.
    m_log->setContentSize({view.width, std::max(y - kDayGap, 0.0f)});
    m_log->setOffset({0, view.height - y + kDayGap});
}

void QOR_FamilyLayerLog::updatePageStatus()
{
    // The current page's tab is disabled and the others are enabled; a tab's place in m_tabs is
    // its page number.
    for (int page = 0; page < int(m_tabs.size()); ++page)
        m_tabs[std::size_t(page)]->setEnabled(page != m_page);
}

void QOR_FamilyLayerLog::onFiguresChanged()
{
    removeLoading();
    updateBuildInfo();
}

// Only the player's own contribution changed, so the rest of the summary is left alone.
void QOR_FamilyLayerLog::onContribution()
{
    removeLoading();
    m_pLableContribution->setText(std::to_string(controller().getSelfContribution()));
}
