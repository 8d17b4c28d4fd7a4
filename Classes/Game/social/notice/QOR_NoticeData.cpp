#include "Game/social/notice/QOR_NoticeData.h"

#include "Game/core/net/Requests.h"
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

    index = 0;
    reply.forEach([&] {
        u32 id = 0;
        std::string title;
        std::string text;
        reply.readFields(id, title, text);
        if (index == kShownEntry)
            m_text = std::move(text);
        noteEntry(index++, id);
    });
}

void QOR_NoticeData::noteEntry(int index, u32 id)
{
    if (index == 0) {
        m_lastNoticeId = id;
    } else if (index == kShownEntry) {
        m_noticeId = id;
        m_lastNoticeId = std::max(m_lastNoticeId, id);
    }
}

RefPtr<Node> QOR_NoticeData::createMainWindow()
{
    m_signInDue = true;
    return make<QOR_NoticeMain>();
}

void QOR_NoticeData::goNextWindow()
{
    m_signInDue = false;
}
