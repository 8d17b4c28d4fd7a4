/*
 * Fills one ranking row and handles taps on its icon and its friend button. setData writes the
 * common parts through setBase, then calls the virtual setDesc for the subclass's figure. setBase
 * also keeps the role id, which both taps need to tell the player's own row from others and to
 * address their requests.
 */
#include "Game/arena/ranking/QOR_RankingNodeUnit.h"

#include "Game/arena/ranking/RankingIds.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/Holders.h"
#include "Game/core/helper/Sprites.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/core/text/LevelTexts.h"
#include "Game/partners/formation/QOR_FunctionFormation.h"
#include "Game/social/friends/QOR_FunctionFriend.h"

QOR_RankingNodeUnit::QOR_RankingNodeUnit(std::string layoutPath) : QOR_ResWindow(std::move(layoutPath))
{
    QOR_BIND(m_pLabelRoleRank, m_pRoleHeader, m_pNodeLv, m_pDesc0, m_pDesc1, m_pDesc2);
    bindSize();
    QOR_TAP(onIconClicked, onAddFriendClicked);
}

void QOR_RankingNodeUnit::setData(const RefPtr<QOR_RankingData>& row)
{
    if (!row)
        return;
    setBase(*row);
    setDesc(*row);
}

void QOR_RankingNodeUnit::setBase(const QOR_RankingData& row)
{
    constexpr float kLevelFontSize = 24;
    m_roleId = row.getRoleID();
    m_pLabelRoleRank->setText(std::to_string(row.getRoleRank()));
    // The rows do not say whether a player is male.
    NSGameHelper::setRoleIcon(m_pRoleHeader, true, row.getHead(), row.getRoleTitle());
    refillWith<Label>(*m_pNodeLv, levelCaption(row.getRoleLevel()), kLevelFontSize);
    m_pDesc0->setText(row.getRoleName());
    // Without a family the label keeps the text it had.
    if (!row.getFamilyName().empty())
        m_pDesc2->setText(row.getFamilyName());
}

bool QOR_RankingNodeUnit::isOwnRow() const
{
    return m_roleId == instance<QOR_RoleData>().getRoleID();
}

void QOR_RankingNodeUnit::onIconClicked()
{
    if (isOwnRow()) {
        enterFunction(FunctionType::Formation);
        return;
    }
    // The loading sign stays until QOR_RankingLayerMain::onViewOther receives the reply.
    showLoading();
    QOR_FunctionFormation::send_partner_view_other_dtl(m_roleId);
}

void QOR_RankingNodeUnit::onAddFriendClicked()
{
    if (isOwnRow())
        return showMessage(ranking::text::OwnFriend);
    // Without the friends function the tap does nothing. The server's answer is shown by
    // QOR_RankingLayerMain::onAddFriend.
    if (QOR_FunctionFriend* friends = findFunction<QOR_FunctionFriend>())
        friends->send_friend_add(m_roleId);
}
