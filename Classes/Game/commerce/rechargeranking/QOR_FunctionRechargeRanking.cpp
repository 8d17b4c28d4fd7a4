/*
 * Asks the server for the ranking, keeps the last reply's period and lines, and builds the icon
 * and the window that show them. A request goes out on loading, on a tap of the icon and, while
 * the period runs, on building the window. The answer reaches onRanking(), which fills the fields
 * that the windows read through the getters. The icon's tap is judged by checkOpen() on the dates
 * held at that moment.
 */
#include "Game/commerce/rechargeranking/QOR_FunctionRechargeRanking.h"

#include "Game/commerce/rechargeranking/QOR_RechargeRankingEntrance.h"
#include "Game/commerce/rechargeranking/QOR_RechargeRankingLayerMain.h"
#include "Game/commerce/rechargeranking/RechargeRankingIds.h"
#include "Game/core/scene/QOR_SceneMain.h"
#include "Game/core/text/Texts.h"

using namespace rechargeranking;

QOR_FunctionRechargeRanking::QOR_FunctionRechargeRanking() : QOR_Function(kType)
{
    onReply(msg::InfoReply, &QOR_FunctionRechargeRanking::onRanking);
    s_instance = this;
}

QOR_FunctionRechargeRanking::~QOR_FunctionRechargeRanking()
{
    // A newer controller may have taken the pointer over; it must not be cleared by an older one
    // going away.
    if (s_instance == this)
        s_instance = nullptr;
}

RefPtr<engine::Node> QOR_FunctionRechargeRanking::createMainWindow(const std::any&)
{
    if (checkOpen())
        send_recharge_ranking_info_for_all();
    return makeWindow<QOR_RechargeRankingLayerMain>();
}

RefPtr<engine::Node> QOR_FunctionRechargeRanking::createEntrance()
{
    return makeWindow<QOR_RechargeRankingEntrance>();
}

void QOR_FunctionRechargeRanking::send_recharge_ranking_info_for_all()
{
    sendRequest(msg::Info);
}

bool QOR_FunctionRechargeRanking::checkOpen() const
{
    const u32 now = serverTime();
    // Until a reply sets them both bounds are 0, so any server time above 0 counts as closed.
    return m_begin <= now && now <= m_end;
}

void QOR_FunctionRechargeRanking::onRanking(QOR_MsgBuffer& buffer)
{
    buffer.readFields(m_begin, m_end);
    const auto count = buffer.next<u16>();
    // A reply without lines keeps the last ones.
    if (count > 0)
        m_ranking.clear();
    for (u16 i = 0; i < count && buffer.remaining() > 0; ++i) {
        const auto record = make<QOR_RechargeRankingData>();
        record->readMsgBuffer(buffer);
        // The first record is the player's own line and stays out of the table: a count of 3 gives
        // m_own and two rows.
        if (i == 0)
            m_own = record;
        else
            m_ranking.push_back(record);
    }
}

QOR_RechargeRankingEntrance::QOR_RechargeRankingEntrance() : QOR_NodeHoverEntry(/*replace=*/false)
{
    onReply(msg::InfoReply, &QOR_NodeHoverEntry::onResetWnd);
}

void QOR_RechargeRankingEntrance::onEnterFunction(QOR_ResultDetail& detail)
{
    // Sent before the check, so a tap that is turned away still asks for fresh dates.
    QOR_FunctionRechargeRanking::send_recharge_ranking_info_for_all();
    auto* ranking = dynamic_cast<QOR_FunctionRechargeRanking*>(getTargetFunction());
    if (ranking && !ranking->checkOpen()) {
        // Any code but 0 has the text shown.
        detail = {1, getMsg(text::Closed)};
        return;
    }
    QOR_SceneMain* scene = QOR_SceneMain::getCurrentInstance();
    // Without a scene or a controller the window is null, and detail stays as the caller passed
    // it.
    const RefPtr<engine::Node> window = scene && ranking ? ranking->createMainWindow({}) : nullptr;
    if (!window)
        return;
    scene->pushDetailWindow(window);
    detail = {};
}
