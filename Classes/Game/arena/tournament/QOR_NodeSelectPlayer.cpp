/*
 * Draws a player's portrait on the head sprite inherited from the choice control.
 */
#include "Game/arena/tournament/QOR_NodeSelectPlayer.h"

#include "Game/core/helper/Sprites.h"

void QOR_NodeSelectPlayer::setHeadID(bool isMale, u32 head, u8 title)
{
    NSGameHelper::setRoleIcon(m_pSpriteHead, isMale, head, title);
}
