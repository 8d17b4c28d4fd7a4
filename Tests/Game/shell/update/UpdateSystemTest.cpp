/*
 * Checks the decisions an update rests on: which of two app versions is higher, whether the
 * server's version is newer than the app, and which packages a text list offers. The functions
 * under test are static and take plain text, so the cases share no state and can run in any order.
 */
#include "Game/shell/update/QOR_UpdateSystem.h"

#include <gtest/gtest.h>

namespace {

TEST(UpdateSystem, ComparesAppVersionsPartByPartAsNumbers)
{
    // 1.0.10 against 1.0.9 rules out a comparison as text. A part left out counts as 0, so 1.0.0
    // equals 1.0.
    const std::tuple<const char*, const char*, int> kCases[] = {
        {"1.0.10", "1.0.9", 1}, {"2.0.0", "1.99.99", 1}, {"1.0.1", "1.0", 1}, {"1.0.0", "1.0", 0}, {"1", "", 1}};
    for (const auto& [a, b, order] : kCases) {
        EXPECT_EQ(QOR_UpdateSystem::compareVersionCode(a, b), order) << a << " and " << b;
        // With the arguments swapped the sign has to turn, and 0 stays 0.
        EXPECT_EQ(QOR_UpdateSystem::compareVersionCode(b, a), -order) << b << " and " << a;
    }
}

TEST(UpdateSystem, ComparesTheServersVersionWithTheAppsDigits)
{
    // The app's 1.0.2 is reduced to 102. Digits are compared from the left and not as a whole
    // number: 2 is newer than 102, while 1029 agrees in its first three digits and is not.
    const std::pair<const char*, bool> kCases[] = {{"103", true},  {"2", true},     {"102", false},   {"101", false},
                                                   {"099", false}, {"1029", false}, {"1.0.3", false}, {"", false}};
    for (const auto& [server, newer] : kCases)
        EXPECT_EQ(QOR_UpdateSystem::isNewerThanApp(server, "1.0.2"), newer) << server;
}

TEST(UpdateSystem, ReadsPackageLinesUpToAnIncompleteOne)
{
    // The third line has two commas instead of three. Reading stops there, so the complete fourth
    // line is dropped as well. Commas after the third belong to the address.
    const auto patches = QOR_UpdateSystem::resolvUrlPatch("7,0,1.5M,http://a/7.zip\r\n"
                                                          "8,1,20 KB,http://a/8.zip?x=1,2\n"
                                                          "9,0,3M\n"
                                                          "10,0,3M,http://a/10.zip\n");
    ASSERT_EQ(patches.size(), 2u);
    EXPECT_EQ(patches[0].updateUrl, "http://a/7.zip");
    EXPECT_EQ(patches[1].version, "8");
    EXPECT_EQ(patches[1].type, QOR_PatchDetail::Type::Optional);
    EXPECT_EQ(patches[1].size, "20 KB");
    EXPECT_EQ(patches[1].updateUrl, "http://a/8.zip?x=1,2");
}

} // namespace
