#include "Game/items/bag/BagEntrance.h"

#include "Game/items/data/ItemIds.h"

BagEntrance::BagEntrance()
{
    msgRegister(item::msg::Added, item::msg::Removed, item::msg::Counts);
}

void BagEntrance::onFinishedInitialize()
{
    QOR_FunctionEntrance::onFinishedInitialize();
    setPressedPicture(MenuItem::State::Normal);
    adjustFlag();
}

void BagEntrance::onResetWnd()
{
    QOR_FunctionEntrance::onResetWnd();
    m_pNodeFlag1->setVisible(hasSomethingWaiting());
}

void BagEntrance::onMsgDeliver(MessageId, QOR_MsgBuffer&)
{
    onResetWnd();
}
