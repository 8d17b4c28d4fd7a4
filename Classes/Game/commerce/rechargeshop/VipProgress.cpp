/*
 * Fills the labels, the two status nodes and the bar its owner points it at, from the player's VIP
 * level, the total paid and the rows of the VIP configuration. show looks up the current and the
 * next row and hands their totals to percent as pointers, where null stands for a missing row.
 */
#include "Game/commerce/rechargeshop/VipProgress.h"

#include "Game/commerce/recharge/QOR_RechargeSystem.h"
#include "Game/commerce/recharge/RechargeIds.h"
#include "Game/core/helper/Sprites.h"
#include "Game/core/role/QOR_RoleData.h"

#include <algorithm>

int VipProgress::percent(u32 paid, const u32* currentUpPay, const u32* nextUpPay)
{
    // A total below the current level's would wrap in the unsigned subtraction, and equal totals
    // would divide by zero.
    if (!currentUpPay || !nextUpPay || paid < *currentUpPay || *nextUpPay <= *currentUpPay)
        return 0;
    // With totals of 100 and 300, 150 paid gives 50 * 100 / 200 = 25, and 500 paid gives 200, cut
    // to 100. The 64 bits keep the product from overflowing.
    const u64 gained = u64{paid} - *currentUpPay;
    return int(std::min<u64>(gained * 100 / (u64{*nextUpPay} - *currentUpPay), 100));
}

void VipProgress::show(bool needBothRows) const
{
    const QOR_RoleData& role = instance<QOR_RoleData>();
    const QOR_RechargeSystem& vip = instance<QOR_RechargeSystem>();
    const u8 level = role.getVipLevel();
    levelStatus->setVisible(level < recharge::kTopVipLevel);
    maxLevel->setVisible(level == recharge::kTopVipLevel);
    currentLevel->setText("V" + std::to_string(level));

    const QOR_VipConfig* next = vip.getVipConfigByLevel(u8(level + 1));
    const QOR_VipConfig* current = vip.getCurrentVipConfig();
    const u32 paid = role.getGoldTotalPaid();
    // Without a next row the label keeps the text it had.
    if (next && (current || !needBothRows))
        nextLevelNeed->setText(std::to_string(i64{next->getUpPay()} - i64{paid}));
    nextLevel->setText("V" + std::to_string(level + 1));

    const u32 currentUpPay = current ? current->getUpPay() : 0;
    const u32 nextUpPay = next ? next->getUpPay() : 0;
    // The bar is built anew on each call, so the old sprites must go first or they would pile up.
    progressBar->removeAllChildren();
    progressBar->emplaceChild<Sprite>("tiao_2.png");
    Sprite* front = progressBar->emplaceChild<Sprite>("tiao_1.png");
    if (const RefPtr<engine::ProgressBar> bar = NSGameHelper::makeProgressBar(front))
        bar->setPercent(float(percent(paid, current ? &currentUpPay : nullptr, next ? &nextUpPay : nullptr)));
}
