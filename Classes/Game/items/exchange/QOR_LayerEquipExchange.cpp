/*
 * Lists the equipment of one type and asks the server to put the chosen piece on the partner set
 * by setPartnerUID. init has to succeed before setSize, setPartnerUID or refresh, since it creates
 * the table that they use. A tap in a row comes back through onEquipExchange, which sends the
 * request; the reply leads to onExchanged, which either hands over to the owner's callback or
 * reloads the list.
 */
#include "Game/items/exchange/QOR_LayerEquipExchange.h"

#include "Game/core/Theme.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/items/bag/BagRules.h"
#include "Game/items/data/QOR_ItemDataCenter.h"
#include "Game/items/data/QOR_ItemTemplate.h"
#include "Game/items/detail/ItemDetailIds.h"
#include "Game/items/exchange/QOR_ItemNodeExchangeEquip.h"
#include "Game/shell/tutorial/QOR_TutorialManager.h"

using namespace item;

namespace {

constexpr Color kEmptyNoteColor = Color::hex(0x353535);
constexpr float kEmptyPictureY = 120;

} // namespace

QOR_LayerEquipExchange::QOR_LayerEquipExchange(ItemType type) : m_type(type)
{
    onReply(msg::EquipReply, &QOR_LayerEquipExchange::onEquipReply);
}

bool QOR_LayerEquipExchange::init()
{
    // Checked before anything is built, so a refused page has no table.
    if (!QOR_ItemTemplate::getIsEquip(m_type))
        return false;

    m_source.setUnitSize(QOR_ItemNodeExchangeEquip::getNodeSize());
    m_source.setCreateUnit([this](const RefPtr<QOR_ItemData>& piece, int index) { return createNode(piece, index); });
    takeEquipment();
    m_table = addTableView(*this, m_source);
    // Decided once, here; setSize gives the note its place later.
    if (m_source.getCount() == 0)
        addEmptyNote();
    return true;
}

void QOR_LayerEquipExchange::takeEquipment()
{
    m_source.setGroupDataSource(bag::sortedEquipment(instance<QOR_ItemDataCenter>().queryItemsByType(m_type)));
}

void QOR_LayerEquipExchange::addEmptyNote()
{
    m_emptyNote = emplaceChild<Node>();
    m_emptyNote->emplaceChild<Sprite>("item_detail/nothing.png")->setY(kEmptyPictureY);
    Label* words = m_emptyNote->emplaceChild<Label>(getMsg(text::NothingToWear), 48.0f);
    words->setBold(true);
    words->setTextColor(kEmptyNoteColor);
    words->setOutline(theme::Text, 3);
}

void QOR_LayerEquipExchange::setSize(Size size)
{
    Layer::setSize(size);
    m_table->setSize(size);
    // The note exists only if the list was empty in init.
    if (m_emptyNote)
        m_emptyNote->setPosition({size.width / 2, size.height / 3});
}

void QOR_LayerEquipExchange::setPartnerUID(u64 uid)
{
    m_partnerUid = uid;
    // Which rows can be chosen depends on the partner, so the cells have to be made anew.
    refresh();
}

void QOR_LayerEquipExchange::refresh()
{
    m_table->reload();
}

RefPtr<Node> QOR_LayerEquipExchange::createNode(QOR_ItemData* piece, int index)
{
    // The tutorial names a row by its index, and that one cell keeps its nodes open to it.
    const auto cell = QOR_ItemNodeExchangeEquip::create(index == instance<QOR_TutorialManager>().getCellIndex());
    // An empty node stands in for a cell that could not be made, so the table still gets something
    // to place.
    if (!cell)
        return make<Node>();
    // The test for 0 matters: with no partner set, an unworn piece also has wearer 0, and the
    // comparison alone would disable it.
    cell->setData(piece);
    // The piece that the partner already wears in this position cannot be put on again.
    cell->setExchangeEnable(m_partnerUid == 0 || piece->getTargetPartnerID() != m_partnerUid);
    cell->setExchangeProc(guarded([this](QOR_ItemData& chosen) { onEquipExchange(chosen); }));
    // The cell is drawn around its origin, so it is moved by half its size to fill the table's
    // cell from the corner.
    cell->setPosition({cell->size().width / 2, cell->size().height / 2});
    return cell;
}

void QOR_LayerEquipExchange::onEquipExchange(const QOR_ItemData& piece) const
{
    instance<QOR_TutorialManager>().trigpetComplete();
    QOR_ResWindow::showLoading();
    // The position comes from the page's type. The last argument is the piece's present wearer, 0
    // for an unworn piece.
    QOR_ItemDataCenter::send_item_up_equip(m_partnerUid, QOR_ItemDataCenter::getEquipPosByType(m_type), piece.getUid(),
                                           piece.getTargetPartnerID());
}

void QOR_LayerEquipExchange::onEquipReply(const EquipReply& reply)
{
    static constexpr ResultText kRefusals[] = {{EquipResult::CannotWear, text::CannotWear},
                                               {EquipResult::WearerNotInTeam, text::WearerNotInTeam},
                                               {EquipResult::WrongPosition, text::WrongPosition},
                                               {EquipResult::InUse, text::InUse},
                                               {EquipResult::Failed, text::ExchangeFailed}};
    // Done ahead of the result check, so that a refusal takes the loading sign away as well.
    QOR_ResWindow::removeLoading();
    if (reply.result != EquipResult::Equipped)
        return QOR_ResWindow::showResult(reply.result, kRefusals);
    onExchanged();
}

void QOR_LayerEquipExchange::onExchanged()
{
    // Returns straight after the callback, which may close the window around this page; no member
    // is touched after it.
    if (m_onExchanged)
        return m_onExchanged();
    // The source is filled again before the reload, which builds its rows from it.
    takeEquipment();
    refresh();
}
