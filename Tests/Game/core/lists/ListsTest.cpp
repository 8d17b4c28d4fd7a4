/*
 * Tests list views that build their rows from a data source, and the selection window made around
 * such a list. A source turns each element into a node through a callback, and the table shows
 * changes after a reload or a cell refresh. The Lists fixture opens a window of numbered Pets, and
 * its tests read the visible texts, the table's height and its scroll offset.
 */
#include "Game/core/lists/QOR_SelectLayerList.h"
#include "Game/core/lists/QOR_TableViewDataSource.h"
#include "Tests/Game/core/window/WindowTest.h"

namespace {

using testing::ElementsAre;

constexpr Size kUnit{608, 100};

RefPtr<Node> createUnit(const std::string& caption)
{
    const auto unit = make<Node>();
    unit->setPosition(kUnit.center());
    // Twelve units less than the row's height, which leaves a gap between neighbouring rows.
    unit->emplaceChild<NineSlice>("ui/row.png")->setSize({kUnit.width, kUnit.height - 12});
    unit->emplaceChild<Label>(caption);
    return unit;
}

struct Pet : engine::Ref {
    explicit Pet(int id) : id(id) {}
    int id;
};

class Lists : public WindowTest {
protected:
    Lists() : WindowTest({640, 1136}) {}

    auto& openPets(int count)
    {
        auto& list = add<QOR_SelectLayerList<RefPtr<Pet>>>();
        list.setTitle("Choose a partner");
        list.source().setUnitSize(kUnit);
        list.source().setReverse(true);
        // The first callback marks the selected row's unit, the second builds units. The index it
        // gets is -1 for the selected row and counts from 0 for the others.
        list.source().setUnitProc(
            [](Node& unit) { unit.setTint(Color::hex(0xffd76a)); },
            [](const RefPtr<Pet>& pet, int index) { return createUnit(fmt::format("Pet {} at {}", pet->id, index)); });
        list.source().setGroupDataSource(pets(count));
        list.reloadData();
        return list;
    }

    static RefList<Pet> pets(int count)
    {
        RefList<Pet> result;
        for (int id = 1; id <= count; ++id)
            result.push_back(make<Pet>(id));
        return result;
    }
};

TEST_F(Lists, ASourceFollowsItsVectorAndSurvivesItsShrinking)
{
    std::vector<std::string> rows{"a", "b", "c"};
    QOR_TableViewDataSource<std::string> source(rows);
    source.setUnitSize(kUnit);
    source.setCreateUnit([](const std::string& row, int) { return createUnit(row); });
    const auto table = addTableView(scene(), source);
    EXPECT_THAT(texts(), ElementsAre("c", "b", "a"));
    source.setReverse(true);
    table->reload();
    EXPECT_THAT(texts(), ElementsAre("a", "b", "c"));

    // The source refers to this vector and the table has not been reloaded, so it still asks for
    // three cells. Those without an element must come out empty instead of reading past the end.
    rows.resize(1);
    for (std::size_t cell = 0; cell < 3; ++cell)
        table->refreshCell(cell);
    EXPECT_THAT(texts(), ElementsAre("a"));
    // The table reads from a source that is local to this test, so it has to leave the scene
    // before the source is destroyed.
    table->removeFromParent();
}

TEST_F(Lists, TheSelectedRowStaysAboveTheOthersAndCounts)
{
    auto& list = openPets(12);
    const float fullHeight = find<TableView>()->size().height;
    // This Pet is not in the group, so it adds a row of its own: 12 + 1 gives the 13 shown, and
    // the table gives up one unit of height to make room.
    list.source().setSelectData(make<Pet>(77));
    list.reloadData();
    engine::events::dispatch(SelectListWindow::kChosenCountEvent, 3);
    shot("select-list");
    for (const char* text : {"Pet 77 at -1", "Pet 1 at 0", "数量:13", "3/10"})
        expectText(text);
    EXPECT_EQ(find<TableView>()->size().height, fullHeight - kUnit.height);

    list.source().setSelectData(nullptr);
    list.reloadData();
    expectNoText("Pet 77");
    EXPECT_EQ(find<TableView>()->size().height, fullHeight);
}

TEST_F(Lists, AReloadInPlaceKeepsTheRowsWhereTheyAreAndLeavesNoGap)
{
    auto& list = openPets(30);
    TableView& table = *find<TableView>();
    // Returns the vertical offset after a reload in place. One row less makes the content 100
    // shorter, so -1000 becomes -900 and the rows stay put. From -20 the same shift would give 80,
    // which is held at 0 so that no gap opens.
    const auto shrinkTo = [&](int count) {
        list.source().setGroupDataSource(pets(count));
        list.reloadData(false);
        return table.offset().y;
    };
    table.setOffset({0, -1000});
    EXPECT_EQ(shrinkTo(29), -900);
    table.setOffset({0, -20});
    EXPECT_EQ(shrinkTo(28), 0);
    shrinkTo(2);
    EXPECT_EQ(table.offset(), table.minOffset());
}

TEST_F(Lists, ACloseCallbackTakesThePlaceOfClosing)
{
    auto& list = openPets(1);
    std::string calls;
    // The callback clears itself while it is running, so the window must not destroy it under its
    // own call. The first tap runs this one, the second tap the other, and the third finds neither
    // and closes the window.
    list.setCloseCallback([&](SelectListWindow& self) {
        calls += '1';
        self.setCloseCallback({});
    });
    list.setSecondCloseCallback([&](SelectListWindow& self) {
        calls += '2';
        self.setSecondCloseCallback({});
    });
    for (int i = 0; i < 3; ++i)
        tap("onCloseClicked");
    EXPECT_EQ(calls, "12");
    EXPECT_FALSE(find<SelectListWindow>());
}

} // namespace
