/*
 * Fills three lists from the config table, asks the server for each list which entries are
 * collected, and marks those in memory. The constructor registers the message handlers and loads
 * the table, so the entries exist before `onLoading` sends its requests. Both server messages run
 * through `onCollected`, which finds each entry by kind and template id and changes its status.
 * The star queries filter copies of the lists but hand out the same shared entries.
 */
#include "Game/partners/handbook/QOR_FunctionHandBook.h"

#include "Game/core/config/QOR_XmlFile.h"
#include "Game/core/helper/Lookup.h"
#include "Game/partners/handbook/QOR_HandBookLayerMain.h"
#include "Game/partners/handbook/QOR_HandBookNodeEntrance.h"

using handbook::Kind;

namespace {

template <class Entry, class GetStar>
RefList<Entry> entriesOfStar(RefList<Entry> entries, GetStar getStar, u8 star)
{
    // Works on the by-value copy, so the member list stays whole. An entry whose template is
    // unknown is dropped too, because it has no star to compare.
    std::erase_if(entries, [&](const RefPtr<Entry>& entry) {
        const auto* shown = entry->getTemplate();
        return !shown || std::invoke(getStar, *shown) != star;
    });
    return entries;
}

} // namespace

QOR_FunctionHandBook::QOR_FunctionHandBook() : QOR_Function(kType)
{
    onReply(handbook::msg::ListReply, &QOR_FunctionHandBook::onCollected);
    onReply(handbook::msg::Collected, &QOR_FunctionHandBook::onCollected);
    loadNativateConfig();
}

void QOR_FunctionHandBook::loadNativateConfig()
{
    const auto file = QOR_XmlFile::create("config/books.xml");
    m_treasures = file.readNodesByName<QOR_BookItemData>("pics|treasure|pic");
    m_partners = file.readNodesByName<QOR_BookPartnerData>("pics|partner|pic");
    m_equipment = file.readNodesByName<QOR_BookItemData>("pics|equip|pic");
}

RefPtr<Node> QOR_FunctionHandBook::createMainWindow(const std::any&)
{
    return makeWindow<QOR_HandBookLayerMain>();
}

RefPtr<Node> QOR_FunctionHandBook::createEntrance()
{
    return makeWindow<QOR_HandBookNodeEntrance>();
}

void QOR_FunctionHandBook::onLoading()
{
    for (const Kind kind : {Kind::Equipment, Kind::Partner, Kind::Treasure})
        send_gather_get_list(kind);
}

void QOR_FunctionHandBook::onDestroy()
{
    m_equipment.clear();
    m_treasures.clear();
    m_partners.clear();
}

void QOR_FunctionHandBook::send_gather_get_list(Kind kind)
{
    sendRequest(handbook::msg::List, kind);
}

// The reply and the push have the same form and meaning.
void QOR_FunctionHandBook::onCollected(QOR_MsgBuffer& buffer)
{
    const auto kind = buffer.next<Kind>();
    for (const u16 templateId : buffer.readList<u16>())
        activat(kind, templateId);
}

void QOR_FunctionHandBook::activat(Kind kind, u16 templateId)
{
    QOR_BookData* entry = findEntry(kind, templateId);
    // An id that the table lacks is skipped. A hidden entry stays hidden even when the server
    // reports it, and marking one twice changes nothing.
    if (entry && entry->getStatus() != QOR_BookData::Status::Hidden)
        entry->setStatus(QOR_BookData::Status::Collected);
}

QOR_BookData* QOR_FunctionHandBook::findEntry(Kind kind, u16 templateId) const
{
    switch (kind) {
    case Kind::Partner: return findBy(m_partners, &QOR_BookData::getTid, templateId);
    case Kind::Treasure: return findBy(m_treasures, &QOR_BookData::getTid, templateId);
    case Kind::Equipment: return findBy(m_equipment, &QOR_BookData::getTid, templateId);
    }
    // Reached when the kind read from a message is none of the three; `activat` then ignores the
    // id.
    return nullptr;
}

RefList<QOR_BookPartnerData> QOR_FunctionHandBook::getPartnerByStar(u8 star) const
{
    return entriesOfStar(m_partners, &QOR_PartnerTemplate::getStar, star);
}

RefList<QOR_BookItemData> QOR_FunctionHandBook::getEquipByStar(u8 star) const
{
    return entriesOfStar(m_equipment, &QOR_ItemTemplate::getItemStar, star);
}
