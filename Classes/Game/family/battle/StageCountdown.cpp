/*
 * Writes the time left while at least 1 second remains; from 0 down it leaves the label as it is
 * and requests the battle info.
 */
#include "Game/family/battle/StageCountdown.h"

#include "Game/core/helper/Times.h"
#include "Game/core/window/QOR_ResWindow.h"
#include "Game/family/guild/QOR_FunctionFamily.h"

void StageCountdown::show(bool onStage, engine::Label& label, i64 left)
{
    if (!onStage)
        return;
    if (left >= 1)
        return label.setText(NSGameHelper::formatTimeStringHMS(left));
    if (m_requested)
        return;
    m_requested = true;
    QOR_ResWindow::showLoading();
    QOR_FunctionFamily::cs_family_battle_info();
}
