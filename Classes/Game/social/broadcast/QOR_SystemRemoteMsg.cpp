/*
 * Turns the server's broadcasts into texts and queues them until the display asks for the next
 * one. Each handler reads its buffer in wire order, builds a text and hands it to enqueue, which
 * wraps it in a parameter object; popFront gives these back in order of arrival. An empty string
 * is the common sign for "nothing to show", so a failed lookup drops the broadcast. The template
 * handlers depend on load having filled m_templates, since an id that is not there gives an empty
 * text.
 */
#include "Game/social/broadcast/QOR_SystemRemoteMsg.h"

#include "Game/battle/campaign/config/QOR_AbsolvedConfigure.h"
#include "Game/core/config/QOR_XmlFile.h"
#include "Game/core/tables/QOR_IconDecorationData.h"
#include "Game/core/text/Texts.h"
#include "Game/core/widgets/QOR_RichElementText.h"
#include "Game/items/data/QOR_ItemTemplateData.h"
#include "Game/items/data/QOR_ItemView.h"
#include "Game/partners/data/QOR_PartnerView.h"
#include "Game/social/broadcast/BroadcastIds.h"

#include <fmt/format.h>

namespace {

using QOR_RichElementText::convert2RichText;

std::string readPlayerName(QOR_MsgBuffer& buffer)
{
    return convert2RichText(buffer.next<std::string>(), QOR_SystemRemoteMsgParam::kFirstHighlight);
}

template <class View>
std::string readGain(QOR_MsgBuffer& buffer, TextId text)
{
    // The name stands before the record in the buffer, so it has to be read first, even if the
    // record then proves unusable.
    const std::string player = readPlayerName(buffer);
    View view;
    std::string name;
    if (!buffer.readFields(view) || view.getNameRichString(name) == 0)
        return {};
    return fillMsg(text, player, name);
}

/// "Chapter-Stage"; empty when the campaign has no such stage.
std::string stageName(u32 chapterId, u32 dungeonId)
{
    auto& table = instance<QOR_AbsolvedConfigure>();
    const QOR_ChapterData* chapter = table.getChapterDataByChapterID(chapterId);
    const QOR_DungeonTemplate* stage = table.getChapterDungeonDataById(chapterId, dungeonId);
    return chapter && stage ? chapter->getName() + "-" + stage->getName() : "";
}

std::string readDrop(QOR_MsgBuffer& buffer)
{
    const std::string player = readPlayerName(buffer);
    u32 itemId = 0;
    u8 count = 0;
    u32 dungeonId = 0;
    u32 chapterId = 0;
    // The wire order is item, count, stage, chapter, while stageName takes the chapter first; mind
    // the swap when changing either.
    buffer.readFields(itemId, count, dungeonId, chapterId);

    const QOR_ItemTemplate* item = findItemTemplate(itemId);
    const std::string stage = stageName(chapterId, dungeonId);
    if (!item || stage.empty())
        return {};
    const Color starColor = instance<QOR_IconDecorationData>().getColorByStar(item->getItemStar());
    return fillMsg(broadcast::text::Drop, player, convert2RichText(stage, QOR_SystemRemoteMsgParam::kSecondHighlight),
                   convert2RichText(fmt::format("{} x{}", item->getName(), count), starColor));
}

} // namespace

QOR_SystemRemoteMsg::QOR_SystemRemoteMsg()
{
    using namespace broadcast::msg;
    // A message id added to All stops the build here, until a handler is registered below and the
    // number is raised.
    static_assert(std::size(All) == 6, "each broadcast has its handler");
    onReply(PartnerGained, &QOR_SystemRemoteMsg::onPartnerGained);
    onReply(ItemGained, &QOR_SystemRemoteMsg::onItemGained);
    onReply(Literal, &QOR_SystemRemoteMsg::onLiteral);
    onReply(Template, &QOR_SystemRemoteMsg::onTemplate);
    onReply(FilledTemplate, &QOR_SystemRemoteMsg::onFilledTemplate);
    onReply(Drop, &QOR_SystemRemoteMsg::onDrop);
}

bool QOR_SystemRemoteMsg::load()
{
    const auto root = QOR_XmlFile::create("config/head_notice.xml").selectFirst("messages");
    if (!root)
        return false;
    // Cleared only once the new file has been read, so a failed load keeps the old templates.
    // Without it emplace would keep the old text of a known id; within one file the first of two
    // equal ids wins.
    destroy();
    for (const QOR_XmlNode& row : root->select("message"))
        m_templates.emplace(row.get<u16>("mesid"), row.get<std::string>("messtr"));
    return true;
}

void QOR_SystemRemoteMsg::onPartnerGained(QOR_MsgBuffer& buffer)
{
    enqueue(readGain<QOR_PartnerView>(buffer, broadcast::text::PartnerGained));
}

void QOR_SystemRemoteMsg::onItemGained(QOR_MsgBuffer& buffer)
{
    enqueue(readGain<QOR_ItemView>(buffer, broadcast::text::ItemGained));
}

void QOR_SystemRemoteMsg::onLiteral(QOR_MsgBuffer& buffer)
{
    enqueue(buffer.next<std::string>());
}

void QOR_SystemRemoteMsg::onTemplate(QOR_MsgBuffer& buffer)
{
    enqueue(readTemplate(buffer));
}

void QOR_SystemRemoteMsg::onFilledTemplate(QOR_MsgBuffer& buffer)
{
    // The argument reads the template id before enqueue starts, which leaves the buffer at the
    // list of values.
    enqueue(readTemplate(buffer), &buffer);
}

void QOR_SystemRemoteMsg::onDrop(QOR_MsgBuffer& buffer)
{
    enqueue(readDrop(buffer));
}

void QOR_SystemRemoteMsg::enqueue(std::string text, QOR_MsgBuffer* values)
{
    // With 50 waiting a broadcast is still added and makes 51; the next one is dropped.
    if (m_queue.size() > getCapacity() || text.empty())
        return;
    const auto message = make<QOR_SystemRemoteMsgParam>();
    message->setTemplateString(std::move(text));
    if (values)
        message->readMsgBuffer(*values);
    m_queue.push_back(message);
}

std::string QOR_SystemRemoteMsg::readTemplate(QOR_MsgBuffer& buffer) const
{
    const auto found = m_templates.find(buffer.next<u16>());
    return found != m_templates.end() ? found->second : "";
}

RefPtr<QOR_SystemRemoteMsgParam> QOR_SystemRemoteMsg::popFront()
{
    if (m_queue.empty())
        return nullptr;
    // Takes its own reference first, because pop_front destroys the one in the queue.
    const RefPtr<QOR_SystemRemoteMsgParam> oldest = m_queue.front();
    m_queue.pop_front();
    return oldest;
}
