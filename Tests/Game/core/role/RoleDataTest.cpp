/*
 * Delivers hand-written server messages to the player's record and checks the getters afterwards.
 * `deliver` hands a payload straight to the record without a socket; only the loading test
 * connects, because there the record itself sends requests. Messages build on the state that
 * earlier ones left in the same record, so their order within a test matters.
 */
#include "Game/core/role/QOR_RoleData.h"
#include "Tests/Game/core/net/LinkTest.h"
#include "Tests/Support/stage/Stage.h"

namespace {

using testing::ElementsAre;

class RoleData : public LinkTest {
protected:
    // Checks first that the record has registered for the id, since a payload handed over directly
    // would otherwise hide a missing registration.
    void deliver(MessageId id, Bytes payload)
    {
        EXPECT_TRUE(role.protocolRegisted(id)) << id;
        QOR_MsgBuffer buffer(std::move(payload));
        role.deliver(id, buffer);
    }

    QOR_RoleData role;
};

TEST_F(RoleData, TheRecordFillsEveryField)
{
    // Filler for bytes that none of the checked values come from. A field read at a wrong offset
    // would pick up 0xEE and fail its comparison.
    constexpr u8 _ = 0xEE;
    // Sets the energy to 99 before the record brings 12, so that the earlier value can be seen in
    // `getPreEnergy` below.
    deliver(10114, {0, 99, 0, 0, 0, 0});
    // clang-format off
    deliver(10102, {0, 0, 0, 1,  0, 2, 'A', 'l',  1,  0, 0,  0, 0, 0, 2,  0, 3,  0, 0, 0, 1, 0, 0, 0, 4,
                    0, 0, 0, 5,  0, 0, 0, 6,  0, 0, 0, 7,  0, 0, 0, 8,  0, 0, 0, 9,  10,  0, 0, 0, 11,
                    0, 12,  0, 13,  0, 0, 0, 14,  15,  0, 0, 0, 16,  17,  _, _, _,  18,  _,  0,  1,
                    0, 19,  0, 20,  _, _,  0, 21,  _,  0, 0, 0, 22,  _, _, _, _, _, _, _, _, _, _, _, _,
                    0, 0, 0, 23,  0, 0, 0, 24,  _, _, _, _, _, _, _, _,
                    0, 0, 0, 0, 0, 0, 0, 25,  26,  0, 27,  28,  0, 29});
    // The payload numbers its fields from 1 in the order of these getters, so entry i must equal i
    // + 1 and two swapped fields are noticed. The experience is sent as 2^32 + 4; taking off 2^32
    // leaves 4 and proves that the upper half was read as well.
    const std::vector<u64> numbers{
        role.getRoleID(), role.getFamilyID(), role.getLevel(), role.getExp() - (u64(1) << 32), role.getCoin(),
        role.getBadge(), role.getGold(), role.getGoldBonus(), role.getGoldUsed(), role.getVipLevel(),
        role.getGoldTotalPaid(), role.getEnergy(), role.getEnergyBuyTimes(), role.getNextEnergyTime(),
        role.getDiscoveryTimes(), role.getNextDescoveryTime(), role.getPvpArenaTimes(), role.getTitle(),
        role.getDescoveryBuyTimes(), role.getPvpArenaBuyTimes(), role.getCoinBuyTimes(), role.getNextPvpArenaTime(),
        role.getHead(), role.getPayExtReward(), role.getCreateRoleTime(), role.getRenameTimes(),
        role.getBestPvpRank(), role.getPub(), role.getKeyNumber()};
    // clang-format on
    for (std::size_t i = 0; i < numbers.size(); ++i)
        EXPECT_EQ(numbers[i], i + 1);
    EXPECT_EQ(role.getRoleName(), "Al");
    EXPECT_TRUE(role.getIsMale() && role.getIsPushNightMute() && !role.getIsPvpArenaPushOpen());
    EXPECT_EQ(role.getPreEnergy(), 99u);

    // The payload ends within the count of the name. The id before the cut is taken, while the
    // name and the level keep their former values.
    deliver(10102, {0, 0, 0, 50, 0});
    EXPECT_EQ(role.getRoleID(), 50u);
    EXPECT_EQ(role.getRoleName(), "Al");
    EXPECT_EQ(role.getLevel(), 3);
}

TEST_F(RoleData, PushesChangeTheirValues)
{
    using Role = QOR_RoleData;
    // The rows run in order on one record. Three bytes are too few for the coins, so the second
    // 10109 leaves them at 2. The energy of 7 comes from the 10114 row and must survive to the
    // end, where a purchase whose first byte is 2 instead of 1 changes nothing.
    const struct {
        MessageId id;
        Bytes payload;
        // The getters return different types; `std::function` converts each result to u64, so a
        // flag compares as 0 or 1.
        std::function<u64(const Role&)> value;
        u64 expected;
    } kSteps[] = {
        {10108, {0, 0, 0, 0, 0, 0, 1, 0}, &Role::getExp, 256},
        {10109, {0, 0, 0, 2}, &Role::getCoin, 2},
        {10109, {0, 0, 9}, &Role::getCoin, 2},
        {10110, {0, 0, 0, 3}, &Role::getBadge, 3},
        {10111, {0, 0, 0, 4}, &Role::getGold, 4},
        {10112, {0, 0, 0, 5}, &Role::getGoldBonus, 5},
        {10113, {6}, &Role::getVipLevel, 6},
        {10114, {0, 7, 0, 0, 0, 8}, &Role::getNextEnergyTime, 8},
        {10115, {9, 0, 0, 0, 10}, &Role::getNextDescoveryTime, 10},
        {10116, {11, 0, 0, 0, 12}, &Role::getNextPvpArenaTime, 12},
        {10121, {13}, &Role::getTitle, 13},
        {10129, {0, 0, 0, 14}, &Role::getBuyConinValue, 14},
        {10131, {0, 0, 0, 15}, &Role::getPayExtReward, 15},
        {10186, {120, 16}, &Role::getDiscoveryTimesMax, 16},
        {10186, {120, 16}, &Role::getPreEnergy, 7},
        {10197, {1, 0, 0, 0, 17}, &Role::getGoldTotalPaid, 17},
        {10193, {1, 0, 1, 'r', 0, 0, 0, 18}, &Role::getGoldTotalPaid, 18},
        {10811, {0, 19}, &Role::getBestPvpRank, 19},
        {10151, {0, 1, 0, 0}, &Role::getIsPvpArenaPushOpen, true},
        {10151, {1, 1, 0, 2}, &Role::getIsPvpArenaPushOpen, false},
        {10151, {1, 2, 0, 1}, &Role::getIsPushNightMute, true},
        {10106, {1, 5, 0, 50, 0, 20}, &Role::getCoinBuyTimes, 20},
        {10106, {2, 1, 0, 50, 0, 21}, &Role::getEnergy, 7},
    };
    for (const auto& [id, payload, value, expected] : kSteps) {
        deliver(id, payload);
        EXPECT_EQ(value(role), expected) << id;
    }
}

TEST_F(RoleData, APurchaseIsStoredAndAnnounced)
{
    // The purchases are announced on screen, which needs a scene to show them in.
    Stage stage;
    stage.scene();
    deliver(10114, {0, 7, 0, 0, 0, 0});
    // After the result 1 come the kind, a two-byte amount and a two-byte number of purchases. Kind
    // 1 with 50 and 1 replaces the energy of 7 by 50, without adding to it, and sets the purchases
    // to 1.
    deliver(10106, {1, 1, 0, 50, 0, 1});
    stage.expectText("Energy restored");
    deliver(10106, {1, 2, 0, 9, 0, 2});
    stage.expectText("Purchase complete");
    deliver(10106, {1, 3, 0, 8, 0, 3});

    EXPECT_EQ(std::tuple(role.getPreEnergy(), role.getEnergy(), role.getEnergyBuyTimes()), std::tuple(7u, 50, 1));
    EXPECT_EQ(std::tuple(role.getDiscoveryTimes(), role.getDescoveryBuyTimes()), std::tuple(9, 2));
    EXPECT_EQ(std::tuple(role.getPvpArenaTimes(), role.getPvpArenaBuyTimes()), std::tuple(8, 3));
}

TEST_F(RoleData, KeepsNineBytesOfSettings)
{
    // The count says 12, but only the first nine bytes are stored and the length is reported as 9.
    deliver(10125, {0, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    EXPECT_THAT(role.getSettings(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
    EXPECT_EQ(role.getSttingLength(), 9);
}

TEST_F(RoleData, LoadingAsksForTheRecordAndEachLevelPushForTheCoinPrice)
{
    connect();
    role.onLoading();
    // A frame without payload is five bytes long, so four requests make 20 bytes, compared in the
    // order they were sent.
    EXPECT_EQ(peer.read(20), frame(10101) + frame(11801) + frame(10124) + frame(10128));

    deliver(10107, {0, 5});
    // The same level again still asks for the price, so two requests are expected below.
    deliver(10107, {0, 5});
    EXPECT_EQ(role.getLevel(), 5);
    EXPECT_EQ(peer.read(10), frame(10128) + frame(10128));
}

} // namespace
