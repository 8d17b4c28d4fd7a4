/*
 * Puts each kind of icon and card on a board laid over the running game, then checks them in three
 * ways: by the pictures in their node tree, by the texts of their visible labels, and by what a
 * tap reports. The fixture owns the player and the board, and the helpers only read nodes. Taps
 * reach either callbacks set on the icon or the delegate that surrounds it, and a tap with neither
 * opens a card.
 */
#include "Game/core/icons/QOR_ItemNodeIcon.h"
#include "Game/core/icons/QOR_NodeIconProperty.h"
#include "Game/core/icons/QOR_NodeIconUnit.h"
#include "Game/core/icons/QOR_NodePlayerIcon.h"
#include "Game/core/icons/QOR_PartnerNodeIcon.h"
#include "Game/core/icons/QOR_UnityIconDelegate.h"
#include "Game/core/reward/QOR_NodeRewardPartner.h"
#include "Game/core/reward/QOR_RewardData.h"
#include "Game/partners/card/QOR_NodePartnerCard.h"
#include "Game/partners/card/QOR_NodePartnerCardUnit.h"
#include "Game/partners/card/QOR_NodePartnerCardUnit2.h"
#include "Game/partners/data/QOR_PartnerDataCenter.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

constexpr u16 kBlade = 20504;
constexpr u16 kBladeShard = 21504;
constexpr u16 kVulpa = 4040;
constexpr u16 kUnknown = 999;

/// Covers the game, and notes the taps on the cards that lie on it.
struct Board : engine::ColorLayer, QOR_UnityIconDelegate {
    Board() : ColorLayer(Color::hex(0x1a2247)) { setZ(50); }
    // The two callbacks write different words, so a test can tell which one a card chose and not
    // just that it was tapped.
    void onPetIconClickedUid(u64 uid, Node&) override { taps.push_back(fmt::format("uid {}", uid)); }
    void onPetIconClickedTid(u16 id, Node&) override { taps.push_back(fmt::format("template {}", id)); }

    std::vector<std::string> taps;
};

class Icons : public testing::Test {
protected:
    // Adds the widget to the board, which keeps it as a child, so the returned reference stays
    // good after the caller's temporary pointer is gone.
    template <class T>
    T& put(const RefPtr<T>& widget, Vec2 position = {320, 480})
    {
        widget->setPosition(position);
        board.addChild(widget);
        return *widget;
    }

    // Searches the node and everything below it. Pictures are compared as the objects that the
    // picture store gives, so a sprite matches only if it took its picture from the same store
    // under the same path.
    static bool shows(const Node& node, std::string_view picture)
    {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        if (sprite && sprite->isShown() && sprite->picture() == engine::pictures::get(picture))
            return true;
        return std::ranges::any_of(node.children(), [&](const auto& child) { return shows(*child, picture); });
    }

    // Reads only the labels directly under the unit's first child, in child order, so the unit
    // must have a child. Hidden labels are left out, but a visible label without text still
    // counts, as "".
    static std::vector<std::string> textsOf(const Node& unit)
    {
        std::vector<std::string> texts;
        for (const auto& child : unit.children().front()->children()) {
            if (const auto* label = engine::as<Label>(child); label && label->isVisible())
                texts.push_back(label->text());
        }
        return texts;
    }

    // The first partner the veteran owns. The tests below rely on it being Emberwyrm+3, template
    // 5010, at level 56 and rank 13. An empty partner list would break front().
    static QOR_PartnerData* leader() { return instance<QOR_PartnerDataCenter>().getPartnerArray().front(); }

    Pilot player{Start::Veteran};
    // Must be declared after the player, since members are initialised in order and this one is
    // added through it.
    Board& board = player.add<Board>();
};

TEST_F(Icons, ShowEveryGradeShapeAndMark)
{
    for (int grade = 1; grade <= 7; ++grade) {
        // Four to a row, 160 apart: grade 4 lands at (560, 890) and grade 5 starts the next row at
        // (80, 750). Grade 7 ends at x 400, which leaves (560, 750) free for the shard.
        const Vec2 place{float(80 + (grade - 1) % 4 * 160), grade <= 4 ? 890.0f : 750.0f};
        const auto& unit = put(QOR_NodeIconUnit::createByTid(u32(20004 + 100 * grade), RewardType::Item), place);
        EXPECT_TRUE(shows(unit, fmt::format("ui/grade_{}.png", grade)));
        EXPECT_FALSE(shows(unit, "suipian.png"));
    }
    EXPECT_TRUE(
        shows(put(QOR_NodeIconUnit::createForReward({RewardType::Item, kBladeShard, 12}), {560, 750}), "suipian.png"));

    for (int shape = 1; shape <= 5; ++shape) {
        auto& icon = put(QOR_PartnerNodeIcon::create(), {float(shape * 124 - 52), 600});
        // Gives the ranks 9, 19, 29, 39 and 40. The first four are the last rank before a change
        // of shape, and 40 is already the fifth shape.
        icon.setTid(5010, 1, u16(shape * 10 - 1 - (shape == 5 ? 9 : 0)));
        EXPECT_TRUE(shows(icon, fmt::format("face/cinderwyrm_{}.png", shape)));
        EXPECT_EQ(shows(icon, "icon_rim.png"), shape > 1);
    }

    // From here on the widgets are judged only by the picture taken at the end, so each needs a
    // place of its own.
    auto& counted = put(QOR_ItemNodeIcon::create(), {72, 476});
    counted.setTid(30101);
    counted.setNumStatus(12);
    auto& titled = put(QOR_ItemNodeIcon::create(), {196, 476});
    titled.setTid(30102);
    titled.setTitle("Total 25");
    titled.setItemName("Honey Pot");
    put(QOR_NodeIconUnit::createByTid(kBlade, RewardType::Item), {320, 476}).activateSuitEffective();
    put(QOR_NodeIconUnit::createByTid(kVulpa, RewardType::Partner), {444, 476}).activateHighQuanlityEffective();
    put(QOR_ItemNodeIcon::create(), {568, 476}).setTid(kUnknown);

    put(QOR_NodePlayerIcon::createSelfIcon(), {72, 320});
    put(QOR_NodePlayerIcon::create(7, true, kVulpa, 0), {196, 320}).showIconShap(QOR_NodePlayerIcon::Shape::Round);
    put(QOR_NodeIconProperty::create(1, 1520), {360, 340});
    put(QOR_NodeIconProperty::create(13, 2500), {360, 300});
    put(QOR_NodeRewardPartner::create(QOR_RewardData::create(RewardType::Partner, 7010, 2)), {100, 130});
    put(QOR_NodePartnerCardUnit::createByUid(leader()->getUid()), {290, 130});
    put(QOR_NodePartnerCardUnit2::createByData(leader()), {510, 140});
    player.shot("icons");
}

TEST_F(Icons, AUnitWordsItsNameByModeAndRank)
{
    struct Case {
        u16 rank;
        int mode;
        const char* name;
    };
    // Rank 3 keeps the first name, while 10 and 13 give the second. Mode 4 puts the level in
    // front, and mode 12 also adds "+3 " for rank 13, with its trailing space. Rank 10 in mode 8
    // gets no plus, and mode -1 leaves the label visible but empty.
    const Case cases[] = {
        {3, 2, "Vulpa"},    {13, 18, "Vulpara"}, {13, 4, "Lv.12 Vulpara"}, {13, 12, "Lv.12 Vulpara+3 "},
        {10, 8, "Vulpara"}, {13, -1, ""},
    };
    auto& unit = put(QOR_NodeIconUnit::createByTid(kVulpa, RewardType::Partner));
    for (const auto& [rank, mode, name] : cases) {
        unit.setDetail(12, rank, 1, mode);
        EXPECT_THAT(textsOf(unit), ElementsAre(name)) << "mode " << mode;
    }
    // Without a mode the plain name is shown. The third argument is 0 here and reads "X0", whereas
    // the 1 passed in the cases above showed no count.
    unit.setDetail(1, 0, 0);
    EXPECT_THAT(textsOf(unit), ElementsAre("X0", "Vulpa"));

    // An unknown template removes the icon and empties the name, but the count from the call
    // before stays.
    unit.setTid(kUnknown, RewardType::Partner);
    EXPECT_EQ(unit.getNodeIcon(), nullptr);
    EXPECT_THAT(textsOf(unit), ElementsAre("X0", ""));
}

TEST_F(Icons, ATapPrefersTheOwnedPartnerAndFallsBackOnTheTemplate)
{
    std::vector<std::string> taps;
    const auto onTemplate = [&](auto&, QOR_PartnerTemplate& kind, u16 level, u16 rank) {
        taps.push_back(fmt::format("{} {} {}", kind.getTypeID(), level, rank));
    };
    auto& icon = put(QOR_PartnerNodeIcon::create());
    // The position is read anew at each tap, and the offset moves the touch right of it and down.
    const auto tap = [&] { player.tapAt(icon.worldPosition() + Vec2{45, -45}); };

    // Of the five taps, three are noted. The first finds an empty icon and the last a disabled
    // one. With a uid the partner callback wins; uid 0 drops the partner but keeps its template,
    // level 56 and rank 13.
    icon.setIconClicked(onTemplate, [&](auto&, QOR_PartnerData& partner) { taps.push_back(partner.getName()); });
    tap();
    icon.setUid(leader()->getUid());
    tap();
    icon.setUid(0);
    tap();
    icon.setIconClicked(onTemplate, {});
    // The partner is set, but its callback is now empty, so the template callback is used, with
    // the level 1 and rank 0 given here.
    icon.setPartnerDataAndTemplate(leader(), nullptr, 1, 0);
    tap();
    icon.setTouchEnableEx(false);
    tap();
    EXPECT_THAT(taps, ElementsAre("Emberwyrm+3", "5010 56 13", "5010 1 0"));
}

TEST_F(Icons, OverAnotherSceneATapOpensTheCardOnThatScene)
{
    // This icon has no callbacks and hangs on a scene of its own instead of the board, so its tap
    // must open the card over the scene that was pushed.
    const auto icon = QOR_PartnerNodeIcon::create();
    icon->setUid(leader()->getUid());
    icon->setPosition({320, 480});
    const auto battle = make<engine::Scene>();
    battle->addChild(icon);
    engine::scenes::push(battle);
    player.step();
    player.tap("onIconClicked");
    player.expectText("Emberwyrm");
}

TEST_F(Icons, ACardReportsItsTapToTheWindowAroundIt)
{
    // Nobody hands the card its delegate: the board is merely its parent. A uid, once set, takes
    // the place of the template in the report, and the third tap adds nothing because touch is
    // off.
    auto& card = put(QOR_NodePartnerCard::createByTid(kVulpa));
    player.tap("onCardClicked");
    card.setUid(77);
    player.tap("onCardClicked");
    card.setTouchEnable(false);
    player.tap("onCardClicked");
    EXPECT_THAT(board.taps, ElementsAre("template 4040", "uid 77"));
}

} // namespace
