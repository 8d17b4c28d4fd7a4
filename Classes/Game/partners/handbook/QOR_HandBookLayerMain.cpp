/*
 * Shows the book as one scrolling page per tab. `showTab` takes a page from `m_pages`, building it
 * through `createPage` when it is not there yet, and puts it in the scroll view. Treasures form
 * one plain grid, while partners and equipment become a column of star sections made of such
 * grids. `onFinishedInitialize` must create the scroll view before it opens the first tab, as
 * `showTab` uses it.
 */
#include "Game/partners/handbook/QOR_HandBookLayerMain.h"

#include "Game/core/Theme.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/Fitting.h"
#include "Game/partners/handbook/QOR_FunctionHandBook.h"
#include "Game/partners/handbook/QOR_HandBookNodeIcon.h"

using handbook::Kind;

namespace {

constexpr u8 kTopStar = 7;
constexpr float kTitleFontSize = 35;
constexpr float kEquipmentTitleShift = -5;

template <class Entry>
RefPtr<Node> createGrid(const RefList<Entry>& entries, float width)
{
    const auto grid = make<Node>();
    for (const RefPtr<Entry>& entry : entries) {
        if (entry->getStatus() != QOR_BookData::Status::Hidden)
            grid->addChild(QOR_HandBookNodeIcon::create(*entry));
    }
    const auto& icons = grid->children();
    if (icons.empty())
        return grid;

    const Size cell = QOR_HandBookNodeIcon::getNodeSize();
    // At least one icon per row, even when the page is narrower than a cell. A width of 600 with
    // cells of 110 by 120 gives 5 per row; 12 icons then need (12 + 4) / 5 = 3 rows and a height
    // of 360.
    const auto perRow = std::size_t(std::max(1.0f, width / std::max(1.0f, cell.width)));
    const std::size_t rows = (icons.size() + perRow - 1) / perRow;
    const float height = float(rows) * cell.height;
    grid->setSize({width, height});
    for (std::size_t index = 0; index < icons.size(); ++index) {
        // Columns share the full width, and rows count down from the top edge. In that example
        // icon 6 is in row 1, column 1, at x = 55 + 600 / 5 = 175 and y = 360 - 1.5 * 120 = 180.
        const std::size_t row = index / perRow;
        icons[index]->setPosition({cell.width / 2 + float(index % perRow) * width / float(perRow),
                                   height - (float(row) + 0.5f) * cell.height});
    }
    return grid;
}

/// A title and a grid for each star that has entries, stacked upwards from the lowest star.
template <class EntriesOfStar>
RefPtr<Node> createStarSections(EntriesOfStar entriesOfStar, TextId titleText, float width, float titleShift = 0)
{
    const auto page = make<Node>();
    float height = 0;
    for (u8 star = 1; star <= kTopStar; ++star) {
        const auto entries = entriesOfStar(star);
        if (entries.empty())
            continue;
        const RefPtr<Node> grid = createGrid(entries, width);
        grid->setY(height);
        page->addChild(grid);
        height += grid->size().height;

        Label* title = page->emplaceChild<Label>(fillMsg(titleText, star), kTitleFontSize);
        title->setTextColor(theme::Gold);
        // The title takes a band of twice its own height above its grid. With a grid that ends at
        // 360 and a title 40 high, the title is placed at 400 and the next star starts at 440.
        title->setPosition({width / 2 + titleShift, height + title->size().height});
        height += 2 * title->size().height;
    }
    page->setSize({width, height});
    return page;
}

} // namespace

QOR_HandBookLayerMain::QOR_HandBookLayerMain() : FeatureWindow("res/main_layer_handbook.ccbi")
{
    QOR_BIND(m_pLableTreasure, m_pMenuBgImg, m_pMenuTreasure, m_pMenuEquip, m_pMenuPartner, m_pNodeContainer);
    bindTap("onPetClicked", [this] { showTab(Kind::Partner); });
    bindTap("onTreasureClicked", [this] { showTab(Kind::Treasure); });
    bindTap("onEquipClicked", [this] { showTab(Kind::Equipment); });
    bindTap("onCloseClicked", [] { enterFunction(FunctionType::Home); });
}

void QOR_HandBookLayerMain::onFinishedInitialize()
{
    m_pMenuTreasure->setVisible(false);
    m_pLableTreasure->setVisible(false);
    const Size strip = m_pMenuBgImg->size();
    // The strip behind the tabs gives up the width of the hidden treasure tab.
    m_pMenuBgImg->setSize({strip.width - m_pMenuTreasure->size().width, strip.height});

    NSGameHelper::adjustScrollNode(m_pNodeContainer);
    m_view = m_pNodeContainer->emplaceChild<ScrollView>(m_pNodeContainer->size());
    m_view->setTouchMode(engine::TouchMode::Swallow);
    showTab(Kind::Partner);
}

void QOR_HandBookLayerMain::showTab(Kind tab)
{
    RefPtr<Node>& page = m_pages[tab];
    if (!page)
        page = createPage(tab);
    NSGameHelper::showFromTop(*m_view, page);
    // The open tab's button is disabled, so it cannot be tapped again.
    m_pMenuEquip->setEnabled(tab != Kind::Equipment);
    m_pMenuPartner->setEnabled(tab != Kind::Partner);
}

RefPtr<Node> QOR_HandBookLayerMain::createPage(Kind tab) const
{
    const QOR_FunctionHandBook* book = &controller();
    const float width = m_pNodeContainer->size().width;
    if (tab == Kind::Treasure)
        return createGrid(book->getTreasures(), width);
    if (tab == Kind::Partner)
        return createStarSections([book](u8 star) { return book->getPartnerByStar(star); },
                                  handbook::text::PartnersOfStar, width);
    return createStarSections([book](u8 star) { return book->getEquipByStar(star); }, handbook::text::EquipmentOfStar,
                              width, kEquipmentTitleShift);
}
