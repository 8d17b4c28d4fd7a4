/*
 * Requests the announcement, reads the reply and leads from the notice window to the sign-in
 * window. The reply is read strictly in order: picture id, a list of bare ids, a list of full
 * entries, then data that the activity function reads from the same buffer. The highest id noted
 * goes out with the next request. The window state only moves forward, so one object offers the
 * sign-in at most once.
 */
#include "Game/social/notice/QOR_NoticeData.h"

#include "Game/commerce/activity/QOR_FunctionActivity.h"
#include "Game/commerce/sign/QOR_FunctionSign.h"
#include "Game/commerce/sign/SignIds.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/net/Requests.h"
#include "Game/core/scene/QOR_SceneMain.h"
#include "Game/social/notice/NoticeIds.h"
#include "Game/social/notice/QOR_NoticeMain.h"

#include <algorithm>

namespace {

constexpr int kShownEntry = 1;

} // namespace

QOR_NoticeData::QOR_NoticeData()
{
    onReply(notice::msg::ListReply, &QOR_NoticeData::onList);
}

void QOR_NoticeData::onList(QOR_MsgBuffer& buffer)
{
    recvMessageNotice(buffer);
}

void QOR_NoticeData::sendMessageNotice() const
{
    sendRequest(notice::msg::List, m_lastNoticeId);
}

void QOR_NoticeData::recvMessageNotice(QOR_MsgBuffer& reply)
{
    reply.readFields(m_pictureId);

    int index = 0;
    for (const u32 id : reply.readList<u32>())
        noteEntry(index++, id);

    // The second list is numbered afresh, so its first entry replaces the last id that the first
    // list left.
    index = 0;
    reply.forEach([&] {
        u32 id = 0;
        std::string title;
        std::string text;
        // All three fields are read even for an ignored entry, or the next read would start in the
        // wrong place.
        reply.readFields(id, title, text);
        if (index == kShownEntry)
            m_text = std::move(text);
        noteEntry(index++, id);
    });

    // The rest is the activities' list and details, and a count of no use to the client.
    QOR_FunctionActivity* activities = findFunction<QOR_FunctionActivity>();
    if (!activities)
        return;
    activities->RecvActivityGetList(reply);
    reply.forEach([&] { activities->RecvActivityInfoGet(reply); });
    reply.skip<u16>();
}

void QOR_NoticeData::noteEntry(int index, u32 id)
{
    // Ids 7 and 9 give 9 both as the notice and as the last id; ids 9 and 7 give notice 7 but keep
    // 9 as the last id.
    if (index == 0) {
        m_lastNoticeId = id;
    } else if (index == kShownEntry) {
        m_noticeId = id;
        m_lastNoticeId = std::max(m_lastNoticeId, id);
    }
}

RefPtr<Node> QOR_NoticeData::createMainWindow()
{
    if (m_windowState == WindowState::NothingShown)
        m_windowState = WindowState::NoticeShown;
    return make<QOR_NoticeMain>();
}

void QOR_NoticeData::goNextWindow()
{
    if (m_windowState != WindowState::NoticeShown)
        return;
    // Moved on before the checks, so the offer is used up even when no sign-in is open.
    m_windowState = WindowState::SignInOffered;
    QOR_FunctionSign* sign = findFunction<QOR_FunctionSign>();
    const QOR_DailyReward* daily = sign ? sign->getDailySign() : nullptr;
    QOR_SceneMain* scene = QOR_SceneMain::getCurrentInstance();
    if (!daily || daily->getIsGet() != u8(sign::SignState::Open) || !scene)
        return;
    // Any context marks the window as the notice's follower.
    scene->pushDetailWindow(sign->createMainWindow(true));
}
