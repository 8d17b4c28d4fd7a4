/*
 * Turns a tap on one of three buttons into option 1, 2 or 3 for the owner's callback.
 */
#include "Game/arena/boss/QOR_WorldBossLayerAddBuffer.h"

QOR_WorldBossLayerAddBuffer::QOR_WorldBossLayerAddBuffer(std::string layoutPath)
    : QOR_ResWindow(std::move(layoutPath), Modal::AboveMenu)
{
    bindTap("onBufOneClicked", [this] { choose(1); });
    bindTap("onBuffTowClicked", [this] { choose(2); });
    bindTap("onBuffeThreeClicked", [this] { choose(3); });
    bindClose("onCloseClicked");
}

void QOR_WorldBossLayerAddBuffer::choose(u8 option)
{
    // Calling an empty std::function would throw.
    if (m_select)
        m_select(option);
}
