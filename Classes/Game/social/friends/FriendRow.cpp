/*
 * Fills the parts that the rows of the friends window have in common and hands their taps on. The
 * subclasses supply the level and name labels, either of which may be null. A tap goes out through
 * a table of callbacks that the row points to but does not own, so the table must outlive the row.
 */
#include "Game/social/friends/FriendRow.h"

#include "Game/core/helper/NSGameHelper.h"
#include "Game/core/net/Requests.h"
#include "Game/core/text/LevelTexts.h"
#include "Game/social/friends/FriendIds.h"

namespace {

constexpr Color kOnlineTint{255, 255, 255};
constexpr Color kOfflineTint{128, 128, 128};
constexpr float kLevelOutline = 4;

} // namespace

FriendRow::FriendRow(std::string layoutPath) : QOR_ResWindow(std::move(layoutPath))
{
    bindSize();
    QOR_BIND(m_pSpriteRoleIcon, m_pLabelPower);
    QOR_BIND_OPTIONAL(m_pMenuRoot);
}

void FriendRow::onFinishedInitialize()
{
    if (Label* level = levelLabel())
        level->setOutline(engine::color::Black, kLevelOutline);
    if (m_pMenuRoot)
        m_pMenuRoot->setSwallowsTouches(false);
    onResetWnd();
}

void FriendRow::showRole(bool male, u32 head, u8 title, int level, const std::string& name, u64 power)
{
    m_pLabelPower->setText(std::to_string(power));
    NSGameHelper::setRoleIcon(m_pSpriteRoleIcon, male, head, title);
    if (Label* label = levelLabel())
        label->setText(levelCaption(level));
    if (Label* label = nameLabel())
        label->setText(name);
}

void FriendRow::showOnline(u32 logoutTime, Label* logout)
{
    const bool online = logoutTime == 0;
    m_pSpriteRoleIcon->setTint(online ? kOnlineTint : kOfflineTint);
    if (!logout)
        return;
    // Both times are widened before subtracting: a logout 5 seconds ahead of the server's clock
    // gives -5, where u32 would wrap to 4294967291.
    logout->setText(online ? NSGameHelper::getMsg(friends::text::Online)
                           : NSGameHelper::convertDeltaTime2Data(i64{serverTime()} - i64{logoutTime}));
}

void FriendRow::call(QOR_FriendProcess::ByRole QOR_FriendProcess::*callback, u32 roleId) const
{
    // The row may have no table yet, and a table may leave an entry empty.
    if (m_callbacks && m_callbacks->*callback)
        (m_callbacks->*callback)(roleId);
}
