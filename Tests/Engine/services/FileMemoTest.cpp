/*
 * Checks that a files::Memo forgets its entries after each change that can make a name mean
 * another file: a write, a removal or a new search path.
 */
#include "Engine/services/FileMemo.h"

#include "Engine/services/Files.h"
#include "Tests/Support/stage/Stage.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(FileMemo, ForgetsWheneverANameMayMeanAnotherFile)
{
    const Stage stage;
    const std::string path = stage.userFolder() + "patched";
    const std::function<void()> changes[] = {[&] { files::write(path, "new"); }, [&] { files::remove(path); },
                                             [] { files::setSearchPaths({"patch"}); }};
    files::Memo<int> memo;
    EXPECT_EQ(memo.find("name"), nullptr);
    for (const auto& change : changes) {
        // Added anew in each round, because the change before has emptied the memo.
        memo.add("name", 1);
        EXPECT_NE(memo.find("name"), nullptr);
        change();
        EXPECT_EQ(memo.find("name"), nullptr);
    }
}

} // namespace
} // namespace engine
