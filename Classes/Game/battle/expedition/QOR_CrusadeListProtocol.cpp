/*
 * Unpacks the server's list into today's state and finds the stage that is to be played next.
 */
#include "Game/battle/expedition/QOR_CrusadeListProtocol.h"

#include "Game/battle/expedition/QOR_CrusadeConfigure.h"
#include "Game/core/net/QOR_MsgBuffer.h"
#include "Game/core/role/QOR_RoleData.h"

void QOR_CrusadeListProtocol::readMsgBuffer(QOR_MsgBuffer& buffer)
{
    // The order is that of the message and must not change. The stages follow in the same buffer,
    // so convertMsgToNative has to come last.
    buffer.readFields(m_result, m_first, m_open, m_currentBattle, m_attributeBonus, m_fallen, m_rebirthPrice,
                      m_rebirthBonus, m_keys, m_keysToOpen, m_skipPrice, m_skipsCollectable, m_energyPerSkip, m_skipVip,
                      m_skips, m_skipsCollected, m_allowSkip);
    instance<QOR_RoleData>().setKeyNumber(m_keys);
    instance<QOR_CrusadeConfigure>().convertMsgToNative(buffer);
}

// Searches on each call, so it follows setCurBattleID at once.
QOR_CrusadeServerChapterData* QOR_CrusadeListProtocol::currentStage() const
{
    return instance<QOR_CrusadeConfigure>().findStage(m_currentBattle);
}
