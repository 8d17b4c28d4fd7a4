/*
 * Decides whether a gift goal can be claimed: it must be unclaimed and meet its kind's rule.
 */
#include "Game/commerce/gift/QOR_DailyRewrd.h"

#include "Game/commerce/gift/QOR_FunctionGift.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/net/Requests.h"
#include "Game/core/role/QOR_RoleData.h"

using gift::EGiftType;

bool QOR_DailyRewrd::getEnable() const
{
    if (m_isGet)
        return false;
    switch (m_type) {
    case EGiftType::Online:
        // With 300 seconds sent at time 1000, a goal of 400 opens at 1100.
        return i64(m_nowValue) + i64(serverTime()) - i64(QOR_FunctionGift::m_LoginTime) >= i64(m_needValue);
    case EGiftType::LoginDays: return m_nowValue == m_needValue;
    default: return instance<QOR_RoleData>().getLevel() >= m_needValue;
    }
}
