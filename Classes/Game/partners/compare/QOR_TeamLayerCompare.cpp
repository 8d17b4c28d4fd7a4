/*
 * Shows the fighters of both sides in two tables and opens a team's lineup on request. The setters
 * only fill the two sides, and `reload` then has the tables build their rows through `createUnit`.
 * A tap on a row remembers the template, raises `m_awaitsLineup` and asks the server for the team
 * of that side's role. The reply lowers the flag again and opens a lineup window on top of this
 * one. The static functions do the same for other windows that hold such a reply.
 */
#include "Game/partners/compare/QOR_TeamLayerCompare.h"

#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/NumberFormats.h"
#include "Game/partners/compare/QOR_TeamNodeCompare.h"
#include "Game/partners/data/QOR_PartnerData.h"
#include "Game/partners/formation/QOR_FormationLayerMain.h"

namespace {

using Team = QOR_FunctionFormation::Team;

RefList<QOR_TeamPartner> readSlots(QOR_MsgBuffer& reply)
{
    // The fields ahead of the slots are read only to move the buffer on; the list can't be read
    // until it stands behind them.
    reply.skip<u32>();
    reply.next<std::string>();
    reply.skip<u16, u64>();
    return reply.readList<QOR_TeamPartner>();
}

void openLineup(const Team& team, int displayIndex, Node* parent)
{
    auto* controller = findFunction<QOR_FunctionFormation>();
    const auto window = controller && parent ? controller->makeWindow<QOR_FormationLayerMain>() : nullptr;
    if (!window)
        return;
    for (const auto& slot : team) {
        // A team has a fixed number of places, and those that nobody fills are null.
        if (slot)
            slot->refresh();
    }
    window->setGuestMode(true);
    window->setPartners(team);
    window->setShowPartner(displayIndex);
    // A second answer shows its team in place of the first, rather than over it.
    for (const RefPtr<Node>& child : std::vector(parent->children())) {
        // Only lineup windows in guest mode are removed, so other children of the parent stay. The
        // loop walks a copy of the child list because removing a child changes the list itself.
        if (const auto* shown = engine::as<QOR_FormationLayerMain>(child.get()); shown && shown->getGuestMode())
            child->removeFromParent();
    }
    parent->addChild(window);
}

} // namespace

void QOR_TeamLayerCompare::recv_team_view(QOR_MsgBuffer& reply, u8 displayIndex, Node* parent)
{
    Team team;
    for (const auto& slot : readSlots(reply)) {
        // Positions are one above the index, so position 3 goes to `team[2]`. A slot whose
        // position is refused is left out, and of two slots with the same position the later one
        // stays.
        if (formation::isPosition(slot->getPos()))
            team[slot->getPos() - 1] = slot;
    }
    openLineup(team, displayIndex, parent);
}

void QOR_TeamLayerCompare::recv_team_view_byTid(QOR_MsgBuffer& reply, u32 templateId, Node* parent)
{
    const auto slots = readSlots(reply);
    Team team;
    int shown = 0;
    // Here slots take their places in list order and their positions are not looked at, so an
    // index in the reply is also the display index. Slots beyond the size of the team are dropped.
    for (std::size_t index = 0; index < std::min(slots.size(), team.size()); ++index) {
        team[index] = slots[index];
        // The search goes on after a match: with the template at indexes 1 and 4, 4 is shown.
        if (const QOR_PartnerData* partner = slots[index]->getPartnerData();
            partner && partner->getTypeId() == templateId)
            shown = int(index);
    }
    openLineup(team, shown, parent);
}

QOR_TeamLayerCompare::QOR_TeamLayerCompare() : QOR_MsgWindow("res/formation_layer_compare.ccbi", Modal::FullScreen)
{
    QOR_BIND(m_pNodeAtkWin, m_pNodeAtkLose);
    bindSide(m_attacker, "Left");
    bindSide(m_defender, "Right");
    QOR_TAP(onCloseClick);
    bindTap("onBtnCloseClick", [this] { onCloseClick(); });
    onReply(formation::msg::ViewOtherReply, &QOR_TeamLayerCompare::onViewOther);
}

void QOR_TeamLayerCompare::bindSide(Side& side, std::string_view name)
{
    // With "Left" this binds `m_pNodeLeftContainer`, so the node names in the layout must follow
    // this pattern.
    bindMember(fmt::format("m_pNode{}Container", name), side.container);
    bindMember(fmt::format("m_pLabel{}Name", name), side.name);
    bindMember(fmt::format("m_pLabel{}Level", name), side.level);
    bindMember(fmt::format("m_pLabel{}Power", name), side.power);
}

void QOR_TeamLayerCompare::onFinishedInitialize()
{
    for (Side* side : {&m_attacker, &m_defender}) {
        side->source.setUnitSize(QOR_TeamNodeCompare::getNodeSize());
        // The row maker keeps a pointer to the side, which works because both sides are members of
        // the window and don't move while it lives.
        side->source.setCreateUnit(
            [this, side](const RefPtr<QOR_PartnerDetail>& fighter, int) { return createUnit(*side, *fighter); });
        side->table = addTableView(*side->container, side->source);
    }
}

void QOR_TeamLayerCompare::Side::show(const QOR_FightRole& owner)
{
    // A later tap sends this id to the server, so `setDetail` has to run before a fighter can be
    // tapped; until then it is 0.
    roleId = owner.getRoleID();
    name->setText(owner.getName());
    NSGameHelper::setNumber(level, owner.getLevel());
    NSGameHelper::setNumber(power, owner.getFightPower());
}

void QOR_TeamLayerCompare::setDetail(const QOR_FightRole& attacker, const QOR_FightRole& defender)
{
    m_attacker.show(attacker);
    m_defender.show(defender);
}

void QOR_TeamLayerCompare::setAtkPartners(RefList<QOR_PartnerDetail> partners)
{
    m_attacker.source.setGroupDataSource(std::move(partners));
}

void QOR_TeamLayerCompare::setDefPartners(RefList<QOR_PartnerDetail> partners)
{
    m_defender.source.setGroupDataSource(std::move(partners));
}

void QOR_TeamLayerCompare::setRecordDetail(bool attackerWon)
{
    m_pNodeAtkWin->setVisible(attackerWon);
    m_pNodeAtkLose->setVisible(!attackerWon);
}

void QOR_TeamLayerCompare::reload()
{
    m_attacker.table->reload();
    m_defender.table->reload();
}

RefPtr<Node> QOR_TeamLayerCompare::createUnit(const Side& side, const QOR_PartnerDetail& fighter)
{
    const auto row = make<QOR_TeamNodeCompare>();
    // The table still gets a node for the cell when the row can't be made.
    if (!row)
        return make<Node>();
    row->setDetail(fighter.getTypeID(), fighter.getLevel(), fighter.getRank());
    row->setResult(fighter.getDead());
    // The side is captured by reference, so the role id is read at the time of the tap and not
    // when the row was built.
    row->setDetailCallBack(guarded([this, &side](u32 templateId) { onPartnerClicked(side, templateId); }));
    // The row is centred on its origin, so it is placed at the middle of the cell.
    row->setPosition(side.source.getUnitSize().center());
    return row;
}

void QOR_TeamLayerCompare::onPartnerClicked(const Side& side, u32 templateId)
{
    m_showPartner = templateId;
    // Raised before the request goes out, so that the reply is recognised as this window's own.
    m_awaitsLineup = true;
    showLoading();
    QOR_FunctionFormation::send_partner_view_other_dtl(u32(side.roleId));
}

void QOR_TeamLayerCompare::onViewOther(QOR_MsgBuffer& buffer)
{
    // Reads and lowers the flag in one step, so replies that other windows asked for are ignored.
    // Two quick taps raise it only once: the first reply opens the lineup, with the template
    // tapped last, and the second is passed over.
    if (!std::exchange(m_awaitsLineup, false))
        return;
    removeLoading();
    recv_team_view_byTid(buffer, m_showPartner, this);
}

void QOR_TeamLayerCompare::onCloseClick()
{
    if (m_onClose)
        m_onClose(*this);
    else
        popWindow();
}
