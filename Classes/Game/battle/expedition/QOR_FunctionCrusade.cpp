/*
 * Sends the expedition's requests and keeps the list that the server answers with. SendCrusadeList
 * asks for it, onList stores it, and windows and stages read it through today(). The other senders
 * only pass on their arguments: they check nothing and change no state here, so any check belongs
 * in the caller.
 */
#include "Game/battle/expedition/QOR_FunctionCrusade.h"

#include "Game/battle/expedition/QOR_CrusadeChapterDataSourceEx.h"
#include "Game/battle/expedition/QOR_CrusadeConfigure.h"
#include "Game/battle/expedition/QOR_CrusadeLayerMain.h"
#include "Game/battle/expedition/QOR_CrusadeNodeEntrance.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/net/Requests.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/shell/functions/QOR_FunctionConfigure.h"
#include "Game/shell/functions/QOR_FunctionItem.h"

namespace msg = expedition::msg;

QOR_FunctionCrusade::QOR_FunctionCrusade() : QOR_Function(kType)
{
    onReply(msg::ListReply, &QOR_FunctionCrusade::onList);
    // Without a page list there is no data source, and getDataSource returns null.
    if (auto* pageList = instance<QOR_CrusadeConfigure>().queryChapterPageList())
        m_dataSource = std::make_unique<QOR_CrusadeChapterDataSourceEx>(pageList);
}

// Defined here because the header only declares QOR_CrusadeChapterDataSourceEx, and unique_ptr
// needs the complete type to delete it.
QOR_FunctionCrusade::~QOR_FunctionCrusade() = default;

// Null in two cases: the function itself is not found, or no list has arrived yet.
QOR_CrusadeListProtocol* QOR_FunctionCrusade::today()
{
    const QOR_FunctionCrusade* self = findFunction<QOR_FunctionCrusade>();
    return self ? self->m_list.get() : nullptr;
}

RefPtr<Node> QOR_FunctionCrusade::createMainWindow(const std::any&)
{
    return makeWindow<QOR_CrusadeLayerMain>();
}

RefPtr<Node> QOR_FunctionCrusade::createEntrance()
{
    return makeWindow<QOR_CrusadeNodeEntrance>();
}

// Needs the role's level as well as the keys: 9 keys give no mark, 10 do. The count comes from the
// role, so no list has to be at hand.
bool QOR_FunctionCrusade::checkList()
{
    constexpr u16 kKeysWorthAMark = 10;
    const QOR_FunctionItem* item = instance<QOR_FunctionConfigure>().queryFunctionItemByType(kType);
    return item && item->isLevelReached() && instance<QOR_RoleData>().getKeyNumber() >= kKeysWorthAMark;
}

void QOR_FunctionCrusade::setCurChapterData(QOR_CrusadeChapterData* chapter)
{
    m_currentChapter = chapter;
}

void QOR_FunctionCrusade::onList(QOR_MsgBuffer& buffer)
{
    // The object is made once and then refilled, so that those who hold a pointer to it, such as
    // the stages, see the new values.
    if (!m_list)
        m_list = make<QOR_CrusadeListProtocol>();
    m_list->readMsgBuffer(buffer);
}

void QOR_FunctionCrusade::SendCrusadeList()
{
    sendRequest(msg::List);
}

void QOR_FunctionCrusade::sendCrusadeFight(u16 battleId)
{
    sendRequest(msg::Fight, battleId);
}

void QOR_FunctionCrusade::sendCrusadeReward(u16 battleId, expedition::Prize prize)
{
    sendRequest(msg::Reward, battleId, prize);
}

void QOR_FunctionCrusade::sendCrusadeReset()
{
    sendRequest(msg::Reset);
}

void QOR_FunctionCrusade::SendCrusadeBorn()
{
    sendRequest(msg::Rebirth);
}

void QOR_FunctionCrusade::SendCrusadeOpern()
{
    sendRequest(msg::Open);
}

// Takes the opponent's role number, not the battle number that the fight and reward requests use.
void QOR_FunctionCrusade::SendCrusadeCardInfo(u32 roleId)
{
    sendRequest(msg::Opponent, roleId);
}

void QOR_FunctionCrusade::sendCrusadeSetSkip(bool allow)
{
    sendRequest(msg::SetSkip, allow);
}

void QOR_FunctionCrusade::sendCrusadeSkipFight(u16 battleId)
{
    sendRequest(msg::SkipFight, battleId);
}

void QOR_FunctionCrusade::sendCrusadeGetSkip()
{
    sendRequest(msg::CollectSkip);
}
