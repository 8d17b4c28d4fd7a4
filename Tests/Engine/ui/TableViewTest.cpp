/*
 * Drives a table over a source of 1300 rows and checks which cells it builds, reuses and shows.
 * Rows records each index it is asked to fill; with rows of 100 in a view of 300, three are in
 * sight when the offset fits the rows. By default row 0 is at the bottom and the table starts at
 * its top, with the last row; TopDown puts row 0 at the top.
 */
#include "Engine/ui/TableView.h"

#include "Engine/gfx/Label.h"
#include "Engine/ui/MenuItem.h"
#include "Tests/Support/stage/Stage.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Rows : TableSource {
    std::size_t cellCount() override { return count; }
    Size cellSize(std::size_t) override
    {
        ++sizesAsked;
        return {100, 100};
    }
    void fillCell(TableCell& cell, std::size_t index) override
    {
        filled.push_back(index);
        // A reused cell still holds the content of its former row.
        cell.removeAllChildren();
        cell.emplaceChild<Label>(fmt::format("Row {}.", index))->setPosition({50, 50});
        MenuItem& item = *cell.emplaceChild<MenuItem>();
        item.setSize({80, 80});
        item.setPosition({200, 50});
        item.setHandler([this, index](Node&) { onTap(index); }, "onRow");
        // Lets a test reload the table while this fill is still under way.
        if (onFill)
            onFill(index);
    }

    std::size_t count = 1300;
    int sizesAsked = 0;
    std::vector<std::size_t> filled;
    std::function<void(std::size_t)> onFill;
    std::function<void(std::size_t)> onTap;
};

struct Table : testing::Test {
    std::vector<std::size_t> takeFilled() { return std::exchange(rows->filled, {}); }

    // Held by a pointer, so that a test can destroy the source before the table. Declared first,
    // it otherwise outlives the table.
    std::unique_ptr<Rows> rows = std::make_unique<Rows>();
    Stage stage;
    TableView& table = stage.add<TableView>(rows.get(), Size{300, 300});
};

TEST_F(Table, ALoadBuildsOnlyTheCellsAtItsStartBeforeItReturns)
{
    // Filling goes by rising index, while texts() reads from the top, where the last row stands.
    EXPECT_THAT(takeFilled(), ElementsAre(1297, 1298, 1299));
    EXPECT_THAT(stage.texts(), ElementsAre("Row 1299.", "Row 1298.", "Row 1297."));
    EXPECT_EQ(table.cellAt(0), nullptr);

    table.setFillOrder(TableView::FillOrder::TopDown);
    EXPECT_THAT(takeFilled(), ElementsAre(0, 1, 2));
    EXPECT_THAT(stage.texts(), ElementsAre("Row 0.", "Row 1.", "Row 2."));

    rows->count = 1;
    table.reload();
    // A single row hangs from the top edge of the view, and stays there when the view grows.
    EXPECT_EQ(table.cellAt(0)->worldBounds().top(), 300);
    table.setSize({300, 500});
    EXPECT_EQ(table.cellAt(0)->worldBounds().top(), 500);

    rows->count = 9;
    table.setDirection(Direction::Horizontal);
    // The view is 300 wide, so cells 0 to 2 fill it.
    EXPECT_EQ(table.cellAt(4), nullptr);
    EXPECT_EQ(table.cellAt(2)->worldBounds().origin, Vec2(200, 0));
}

TEST_F(Table, CellsAreReusedAndBuiltHoweverTheOffsetChanges)
{
    const Node* reused = table.cellAt(1299);
    takeFilled();
    rows->sizesAsked = 0;
    table.setOffset({0, 0});
    EXPECT_THAT(takeFilled(), ElementsAre(0, 1, 2));
    // The node that showed row 1299 must serve one of the rows now in view.
    EXPECT_TRUE(reused->isShown());

    // Moves the container directly, past setOffset. The view now covers 150 to 450, that is rows 1
    // to 4, of which 1 and 2 are already built.
    table.container().setY(-150);
    stage.wait(1);
    EXPECT_THAT(takeFilled(), ElementsAre(3, 4));
    table.container().run(act::moveTo(0.2f, {0, -1000}));
    stage.wait(0.2f);
    EXPECT_THAT(stage.texts(), ElementsAre("Row 12.", "Row 11.", "Row 10."));
    EXPECT_EQ(table.container().children().size(), 3u);
    // Far below 1300, so moving the content does not measure every row again.
    EXPECT_LT(rows->sizesAsked, 20);
}

TEST_F(Table, ReloadingInPlaceKeepsTheTopRowsWhereTheyAre)
{
    table.setFillOrder(TableView::FillOrder::TopDown);
    table.setOffset(table.offset() + Vec2{0, 500});
    rows->count = 20;
    table.reloadInPlace();
    // The 500 above the view are kept although the content has shrunk, so row 5 stays on top.
    EXPECT_THAT(stage.texts(), ElementsAre("Row 5.", "Row 6.", "Row 7."));
    rows->count = 4;
    table.reloadInPlace();
    // Four rows are 400 high, so at most 100 can lie above the view of 300, which leaves rows 1 to
    // 3.
    EXPECT_THAT(stage.texts(), ElementsAre("Row 1.", "Row 2.", "Row 3."));
}

TEST_F(Table, SurvivesAReloadFromFillingACellOrFromItsHandler)
{
    rows->onFill = [&](std::size_t index) {
        // Row 1297 is filled by then. The reload leaves 5 rows, and the outer load must not go on
        // to row 1299.
        if (index != 1298)
            return;
        rows->count = 5;
        table.reload();
    };
    table.reload();
    EXPECT_THAT(stage.texts(), ElementsAre("Row 4.", "Row 3.", "Row 2."));

    // Tapping row 2 leaves rows 0 and 1, so the reload removes the tapped row while its handler
    // runs.
    rows->onTap = [&](std::size_t index) {
        rows->count = index;
        table.reload();
    };
    stage.tap("onRow", {.row = "Row 2."});
    EXPECT_THAT(stage.texts(), ElementsAre("Row 1.", "Row 0."));

    // Each fill asks for a reload, which would never end if the table obeyed at once every time.
    // After the next step the rows must be complete again.
    rows->onFill = [&](std::size_t) { table.reload(); };
    table.reload();
    rows->onFill = {};
    stage.step();
    EXPECT_THAT(stage.texts(), ElementsAre("Row 1.", "Row 0."));
}

TEST_F(Table, AsksNothingOfASourceThatHasShrunkOrGone)
{
    takeFilled();
    // The table is not told. The drag would bring rows 1296 and 1295 into view, which the source
    // no longer has.
    rows->count = 10;
    stage.drag({150, 50}, {150, 250});
    EXPECT_THAT(takeFilled(), IsEmpty());

    // The table was given a plain pointer, yet it must notice that the source has gone.
    rows.reset();
    table.setOffset({0, 0});
    table.reload();
    stage.step();
    EXPECT_THAT(stage.texts(), IsEmpty());
}

TEST_F(Table, ACellIsTappedOnlyWhenNeitherDraggedNorHitOnAControl)
{
    std::vector<std::size_t> tapped;
    table.setCellTapListener([&](TableCell& cell) { tapped.push_back(cell.index()); });
    rows->onTap = [](std::size_t) {};
    // This tap goes to the control of row 1299 and must not count for its cell; the next one hits
    // a label, which leaves it to the cell.
    stage.tap("onRow");
    stage.tapText("Row 1298.");
    stage.drag({50, 20}, {50, 60});
    EXPECT_THAT(tapped, ElementsAre(1298));
}

TEST_F(Table, TheStageScrollsToARowInEitherDirection)
{
    rows->count = 30;
    table.reload();
    std::vector<std::size_t> tapped;
    rows->onTap = [&](std::size_t index) { tapped.push_back(index); };
    // The table starts at row 29, so it scrolls down to 12, on to 0 and then all the way back up.
    for (const char* row : {"Row 12.", "Row 0.", "Row 29."}) {
        stage.scrollTo(row);
        stage.tap("onRow", {.row = row});
    }
    EXPECT_THAT(tapped, ElementsAre(12, 0, 29));
}

} // namespace
} // namespace engine
