/*
 * Runs the partner list window: it wires a data source to a list page and opens the level-up,
 * evolve and star-upgrade windows from the row buttons. init makes the page and sets it up;
 * onResetWnd then takes the partners anew, sorts them and reloads the page. Level-up and evolve
 * replies and the star-upgrade event mark the window dirty, which is how changes made in those
 * windows reach the list.
 */
#include "Game/partners/list/QOR_PartnerLayerStore.h"

#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/partners/data/PartnerTraits.h"
#include "Game/partners/data/QOR_PartnerData.h"
#include "Game/partners/data/QOR_PartnerTemplate.h"
#include "Game/partners/evolve/QOR_CardLayerEnhance.h"
#include "Game/partners/levelup/QOR_CardLayerLevelUp.h"
#include "Game/partners/list/PartnerListIds.h"
#include "Game/partners/list/QOR_PartnerLayerMain.h"
#include "Game/partners/starup/QOR_UpgradeLayerMain.h"
#include "Game/shell/functions/QOR_FunctionUnlockManager.h"

#include <tuple>

namespace {

// Compared from left to right: team membership first, then star, rank, level and type id. As false
// is less than true, partners in the team get the higher rows; at equal membership, star 3 goes
// before star 4.
auto standing(const QOR_PartnerData& partner)
{
    return std::tuple(partner.getIsInTeam(), partner::starOf(partner), partner.getRank(), partner.getLevel(),
                      partner.getTypeId());
}

template <class Window>
RefPtr<Window> windowFor(QOR_PartnerData& partner)
{
    const auto window = Window::create();
    if (window)
        window->setPartnerData(RefPtr<QOR_PartnerData>(&partner));
    return window;
}

} // namespace

QOR_PartnerLayerStore::QOR_PartnerLayerStore() : FeatureWindow("")
{
    onReply(partner::msg::LevelUpReply, &QOR_PartnerLayerStore::dirtyWindow);
    onReply(partner::msg::EvolveReply, &QOR_PartnerLayerStore::dirtyWindow);
    listen(partnerlist::event::StarUpgraded, [this] { dirtyWindow(); });
}

// The window has no layout of its own: its content is the list page that the partner choosers use too.
bool QOR_PartnerLayerStore::init()
{
    m_list = make<QOR_PartnerLayerMain>();
    if (!m_list)
        return false;
    resetTarget(m_list);
    onFinishedInitialize();
    return true;
}

void QOR_PartnerLayerStore::onFinishedInitialize()
{
    // The callbacks go in before the page gets the source, since a cell takes them over when it is
    // made.
    m_source.setUpdateLvCallBack(guarded([this](Node*, QOR_PartnerData& partner) { onUpdateClicked(partner); }));
    m_source.setEnhanceCallBack(guarded([this](Node*, QOR_PartnerData& partner) { onEnhanceClicked(partner); }));
    m_source.setUpgradeCallBack(guarded([this](Node*, QOR_PartnerData& partner) { onUpgradeClicked(partner); }));
    m_list->setTitle(partnerlist::text::ListTitle);
    m_list->setCloseCallBack([] { enterFunction(FunctionType::Home); });
    m_list->setDataSource(m_source);
    onResetWnd();
}

void QOR_PartnerLayerStore::onResetWnd()
{
    m_source.refresh();
    m_source.sort(sortPartners);
    m_list->reload();
}

bool QOR_PartnerLayerStore::sortPartners(const QOR_PartnerData& a, const QOR_PartnerData& b)
{
    return standing(a) < standing(b);
}

void QOR_PartnerLayerStore::onUpdateClicked(QOR_PartnerData& partner)
{
    pushWindow(windowFor<QOR_CardLayerLevelUp>(partner));
}

void QOR_PartnerLayerStore::onEnhanceClicked(QOR_PartnerData& partner)
{
    // While the feature is locked, the tap has no effect.
    if (instance<QOR_FunctionUnlockManager>().isOpen(unlock::Enhance))
        pushWindow(windowFor<QOR_CardLayerEnhance>(partner));
}

void QOR_PartnerLayerStore::onUpgradeClicked(QOR_PartnerData& partner)
{
    if (instance<QOR_FunctionUnlockManager>().isOpen(unlock::Upgrade))
        pushWindow(windowFor<QOR_UpgradeLayerMain>(partner));
}
