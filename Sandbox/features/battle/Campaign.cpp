/*
 * Runs the campaign: answers requests for progress, chapters, fights, sweeps and star boxes from
 * the chapter tables and the player's Campaign state. Ids carry the structure, so a stage leads to
 * its chapter and difficulty by division alone. A fight is open up to the first stage not yet won
 * in its difficulty, while a sweep needs a full three stars; both pay through the same booking
 * step, which raises stars and uses up one of the day's wins. Boxes are paid from a chapter's star
 * total, once each.
 */
#include "Sandbox/features/battle/Campaign.h"

#include "Sandbox/features/commerce/Tasks.h"
#include "Sandbox/features/shell/Gates.h"
#include "Sandbox/features/shell/Tutorial.h"
#include "Sandbox/game/Feature.h"
#include "Sandbox/net/Single.h"
#include "Sandbox/world/Fight.h"
#include "Sandbox/world/Reward.h"

#include <fmt/format.h>

#include <algorithm>

namespace sandbox {
namespace {

namespace msg {
// Each reply's number is one above its request's. The enclosing unnamed namespace lets other
// features have a msg::Fight of their own.
enum : MessageId {
    Progress = 10201,
    ProgressReply = 10202,
    Chapter = 10203,
    ChapterReply = 10204,
    Fight = 10206,
    FightReply = 10207,
    OpenBox = 10208,
    OpenBoxReply = 10209,
    Sweep = 10214,
    SweepReply = 10215,
};
}
enum class FightResult : u8 { Fought = 1, NoEnergy = 2, NoTimes = 3, Locked = 4 };
enum class BoxResult : u8 { Opened = 1, TooFewStars = 2, OpenedBefore = 3 };
enum class SweepResult : u8 { Swept = 1, NoTimes = 2, NoEnergy = 3, TooFewStars = 4, LevelTooLow = 5 };

constexpr u8 kDifficulties[] = {1, 2, 3};
constexpr u8 kHard = 2;
constexpr u8 kMostStars = 3;
constexpr std::size_t kLongestSweep = 5;
constexpr u32 kYieldPerLevel = 5;
constexpr int kRareDropPercent = 40;

// Stage 2010302 gives 2. A chapter id must be multiplied by 100 first, as findChapter does.
u8 difficultyOf(u32 stageId)
{
    return static_cast<u8>(stageId / 1'000'000);
}

std::vector<Row> chaptersOf(u8 difficulty)
{
    constexpr const char* kLists[] = {"normal", "diffcult", "elite"};
    // Difficulties count from 1 and the list from 0. A request can carry any byte, so the range is
    // checked before indexing, and an unknown difficulty simply has no chapters.
    if (difficulty < 1 || difficulty > std::size(kLists))
        return {};
    return tables().rows("chapter/chapter_group.xml", fmt::format("explore|{}|Page|chapter", kLists[difficulty - 1]));
}

std::vector<Row> stagesOf(u32 chapterId)
{
    return tables().rows(fmt::format("chapter/chapter_{}.xml", chapterId), "Dungeons|Dungeon");
}

std::optional<Row> findRow(const std::vector<Row>& rows, const char* key, u32 id)
{
    const auto found = std::ranges::find(rows, id, [key](const Row& row) { return row.get<u32>(key); });
    if (found != rows.end())
        return *found;
    // The failure is reported here, so callers that get nullopt just return without a reply.
    fail("the campaign has no row {}", id);
    return std::nullopt;
}

std::optional<Row> findChapter(u32 chapterId)
{
    return findRow(chaptersOf(difficultyOf(chapterId * 100)), "id", chapterId);
}

std::optional<Row> findStage(u32 stageId)
{
    return findRow(stagesOf(stageId / 100), "ID", stageId);
}

std::vector<u32> stageIdsOf(u8 difficulty)
{
    std::vector<u32> ids;
    for (const Row& chapter : chaptersOf(difficulty))
        std::ranges::copy(stagesOfChapter(chapter.get<u32>("id")), std::back_inserter(ids));
    return ids;
}

/// The first stage that has not been won, or else the last.
u32 frontierOf(const Campaign& campaign, u8 difficulty)
{
    const std::vector<u32> ids = stageIdsOf(difficulty);
    // The search stops one short of the end, so when all the others are won it yields the last id,
    // won or not. The list must not be empty, or there is nothing to dereference.
    return *std::find_if(ids.begin(), ids.end() - 1, [&](u32 id) { return campaign.starsOf(id) == 0; });
}

// The sum is a u8: at three stars a stage it holds up to 85 stages.
u8 starsOfChapter(const Campaign& campaign, u32 chapterId)
{
    u8 stars = 0;
    for (const Row& stage : stagesOf(chapterId))
        stars += campaign.starsOf(stage.get<u32>("ID"));
    return stars;
}

// Only wins use up a day's times. The result is unsigned, so winsToday must not pass maxtimes: 5 -
// 6 would come out as 65535. Both callers of win() check for zero first.
u16 timesLeft(const Campaign& campaign, const Row& stage)
{
    const auto fought = campaign.stages.find(stage.get<u32>("ID"));
    return stage.get<u16>("maxtimes") - (fought == campaign.stages.end() ? 0 : fought->second.winsToday);
}

u8 starNeed(const Row& chapter, int box)
{
    return chapter.get<u8>(fmt::format("star_Num{}", box).c_str());
}

void sendProgress(Session& session, Reader&)
{
    const auto& campaign = session.state<Campaign>();
    std::vector<std::tuple<u8, u32, u32, u32>> frontiers;
    std::vector<u32> perfect;
    std::vector<std::tuple<u32, u8, u8>> bestScores;
    for (const u8 difficulty : kDifficulties) {
        const u32 frontier = frontierOf(campaign, difficulty);
        // Sends the difficulty, its frontier stage, that stage's chapter and how many stages the
        // chapter has. Frontier 1020304 lies in chapter 10203.
        frontiers.emplace_back(difficulty, frontier, frontier / 100, stagesOf(frontier / 100).size());
        for (const Row& chapter : chaptersOf(difficulty)) {
            const auto id = chapter.get<u32>("id");
            const u8 stars = starsOfChapter(campaign, id);
            const auto count = static_cast<u8>(stagesOf(id).size());
            if (stars > 0)
                bestScores.emplace_back(id, stars, count);
            // Five stages make a perfect chapter at 15 stars. Such a chapter is also in
            // bestScores.
            if (stars == count * kMostStars)
                perfect.push_back(id);
        }
    }
    session.send(msg::ProgressReply, frontiers, perfect, bestScores);
}

void sendChapter(Session& session, Reader& request)
{
    const auto difficulty = request.get<u8>();
    const auto id = request.get<u32>();
    const auto chapter = findRow(chaptersOf(difficulty), "id", id);
    if (!chapter)
        return;
    const auto& campaign = session.state<Campaign>();
    const std::vector<Row> stages = stagesOf(id);
    std::vector<std::tuple<u32, u16, u8>> fought;
    for (const Row& stage : stages) {
        // Stages without a record are left out; one that was only lost is sent with 0 stars.
        if (const auto stageId = stage.get<u32>("ID"); campaign.stages.contains(stageId))
            fought.emplace_back(stageId, timesLeft(campaign, stage), campaign.starsOf(stageId));
    }
    // Boxes are remembered by their star need, not their number, so the need is looked up before
    // the set is asked.
    const auto opened = [&](int box) { return campaign.openedBoxes.contains({id, starNeed(*chapter, box)}); };
    session.send(msg::ChapterReply, difficulty, id, opened(3), fought, static_cast<u32>(stages.size()),
                 starsOfChapter(campaign, id), u16{0}, opened(1), opened(2), opened(3));
}

FightSide monstersOf(const Row& stage)
{
    std::vector<u32> types;
    // A position missing from the row stays in the list as 0, so the monsters after it keep their
    // places.
    for (int position = 1; position <= kTeamSize; ++position)
        types.push_back(stage.get<u32>(fmt::format("Monster{}", position).c_str(), 0));
    return makeSide(stage.get<std::string>("Name"), types, stage.get<u16>("dungeon_level"));
}

/// One star for winning, one for losing nobody and one for being quick.
u8 starsFor(const Fight& result)
{
    // The comparisons add 0 or 1. A win with nobody lost but more rounds than perfectRound gives 1
    // + 1 + 0 = 2.
    return result.won ? 1 + (result.attackersFallen() == 0) + (result.rounds <= result.perfectRound) : 0;
}

/// What the stage's row and popup promise for a win, in experience and in coins alike: it goes by the role's level,
/// not by the stage.
u32 yieldAt(const Player& player)
{
    return kYieldPerLevel * player.role.level;
}

/// Books a win and pays the yield that was shown when the fight or the sweep was asked for.
Reward win(Session& session, const Row& stage, u8 stars, u32 yield)
{
    Player& player = session.player();
    Campaign::Stage& record = session.state<Campaign>().stages[stage.get<u32>("ID")];
    // Must be read before the stars are raised below. An earlier defeat leaves 0 stars, so the
    // next win still counts as the first.
    const bool isFirst = record.stars == 0;
    // A poorer win later on doesn't lower the best score.
    record.stars = std::max(record.stars, stars);
    ++record.winsToday;
    // Only difficulty 2 counts as hard; 1 and 3 both count as ordinary campaign wins.
    count(player, difficultyOf(stage.get<u32>("ID")) == kHard ? Deed::HardCampaignWin : Deed::CampaignWin);

    Reward reward{.coin = yield, .experience = yield};
    if (const auto common = stage.get<u16>("dropitem1", 0))
        reward.addItem(common, 1);
    // The rare item is certain on the first win and has a 40 percent chance on later ones.
    if (const auto rare = stage.get<u16>("dropitem2", 0);
        rare && (isFirst || session.random().chance(kRareDropPercent)))
        reward.addItem(rare, 1);
    grant(player, reward);

    // Each member gets the stage's full expgeneral, not a share. It is not part of the returned
    // reward. Every team member's uid must belong to a partner the player has, since the result is
    // dereferenced unchecked.
    for (const TeamMember& member : teamMembers(player))
        gainPartnerExperience(player, *findPartner(player, member.partner.uid), stage.get<u32>("expgeneral"));
    return reward;
}

void fightStage(Session& session, Reader& request)
{
    const auto difficulty = request.get<u8>();
    const auto id = request.get<u32>();
    const auto stage = findStage(id);
    if (!stage || difficulty != difficultyOf(id))
        return fail("difficulty {} has no stage {}", difficulty, id);
    auto& campaign = session.state<Campaign>();
    // Ids rise along the road, so one comparison locks all that lies beyond: with the frontier at
    // 1020304, stage 1020305 is refused and 1020303 may be fought again.
    if (id > frontierOf(campaign, difficulty))
        return session.send(msg::FightReply, FightResult::Locked);
    if (timesLeft(campaign, *stage) == 0)
        return session.send(msg::FightReply, FightResult::NoTimes);
    // Energy comes last because spend() takes it as it checks; a refusal for any other reason
    // costs nothing.
    if (!session.player().spend(Stamina::Energy, stage->get<u16>("costenergy")))
        return session.send(msg::FightReply, FightResult::NoEnergy);

    // After a defeat the tutorial would point at a stage that is still locked.
    if (session.state<Tutorial>().leadsTheFights())
        decideNextFight(session.world(), true);
    const Fight result = fight(session.world(), playerSide(session.player()), monstersOf(*stage), {.perfectRound = 8});
    const u8 stars = starsFor(result);
    // Gives a lost stage a record with 0 stars, so that sendChapter lists it as fought. An
    // existing record is left as it is.
    campaign.stages.try_emplace(id);
    const Reward reward = result.won ? win(session, *stage, stars, yieldAt(session.player())) : Reward{};
    session.send(msg::FightReply, FightResult::Fought, single(result), single(reward.asBattle()), stars);
}

void sweepStage(Session& session, Reader& request)
{
    const auto id = request.get<u32>();
    const auto stage = findStage(id);
    if (!stage)
        return;
    const auto& campaign = session.state<Campaign>();
    if (!session.state<Gates>().sweep.admits(session.role()))
        return session.send(msg::SweepReply, SweepResult::LevelTooLow);
    // Full stars mean the stage has been won before, so a sweep doesn't get the first win's
    // certain rare item.
    if (campaign.starsOf(id) < kMostStars)
        return session.send(msg::SweepReply, SweepResult::TooFewStars);
    if (timesLeft(campaign, *stage) == 0)
        return session.send(msg::SweepReply, SweepResult::NoTimes);

    // Every round pays what the popup showed, even when an earlier round has raised the level.
    const u32 yield = yieldAt(session.player());
    std::vector<Writer> rounds;
    // The order of the conditions matters: energy is spent only once a round is sure to be played.
    // win() raises winsToday in the same state that timesLeft reads, so each round counts. With
    // four times left and energy for three rounds, three are swept.
    while (rounds.size() < kLongestSweep && timesLeft(campaign, *stage) > 0 &&
           session.player().spend(Stamina::Energy, stage->get<u16>("costenergy")))
        rounds.push_back(win(session, *stage, kMostStars, yield).asBattle());
    // Times were left at the check above, so an empty list can only mean that the first round's
    // energy was lacking.
    if (rounds.empty())
        return session.send(msg::SweepReply, SweepResult::NoEnergy);
    session.send(msg::SweepReply, SweepResult::Swept, u8{0}, rounds);
}

void openBox(Session& session, Reader& request)
{
    const auto id = request.get<u32>();
    const auto need = request.get<u8>();
    const auto chapter = findChapter(id);
    if (!chapter)
        return;
    constexpr int kBoxes[] = {1, 2, 3};
    // The client names a box by its star need. With needs of 5, 10 and 15, a request for 10 finds
    // box 2, whose prizes are under "rewards2".
    const auto box = std::ranges::find(kBoxes, need, [&](int number) { return starNeed(*chapter, number); });
    if (box == std::end(kBoxes))
        return fail("chapter {} has no box for {} stars", id, need);

    auto& campaign = session.state<Campaign>();
    if (starsOfChapter(campaign, id) < need)
        return session.send(msg::OpenBoxReply, BoxResult::TooFewStars);
    // Checks and marks the box in one step, before the prizes are granted. It follows the star
    // check, so a refusal for too few stars leaves the box unopened.
    if (!campaign.openedBoxes.emplace(id, need).second)
        return session.send(msg::OpenBoxReply, BoxResult::OpenedBefore);
    grant(session.player(), readReward(chapter->rows(fmt::format("rewards{}|reward", *box)), "id", "value"));
    session.send(msg::OpenBoxReply, BoxResult::Opened);
}

/// A veteran is on the second page, with a few stars and most boxes still to collect.
void setUp(Player& player)
{
    if (!player.isVeteran())
        return;
    auto& campaign = player.state<Campaign>();
    campaign.advanceTo(1020304);
    campaign.advanceTo(2010302);
    // Has to follow advanceTo, which overwrites the records of these stages with three stars.
    for (const u32 id : {1010405, 1020104, 1020205, 1020303, 2010203})
        campaign.stages[id].stars = 2;
    campaign.openedBoxes = {{10101, 5}, {10101, 10}, {10101, 15}, {10102, 5}};
}

const Feature kCampaign{.start = setUp,
                        .handlers = {{msg::Progress, sendProgress},
                                     {msg::Chapter, sendChapter},
                                     {msg::Fight, fightStage},
                                     {msg::OpenBox, openBox},
                                     {msg::Sweep, sweepStage}}};

} // namespace

std::vector<u32> stagesOfChapter(u32 chapterId)
{
    std::vector<u32> ids;
    for (const Row& stage : stagesOf(chapterId))
        ids.push_back(stage.get<u32>("ID"));
    return ids;
}

u8 Campaign::starsOf(u32 stageId) const
{
    // Uses find rather than operator[], which would add a record and make the stage look fought. A
    // stage never fought and one only lost both give 0.
    const auto found = stages.find(stageId);
    return found == stages.end() ? 0 : found->second.stars;
}

void Campaign::advanceTo(u32 stageId, u8 stars)
{
    // Rewrites the whole difficulty and leaves the others alone. For 2010302, stages up to 2010301
    // get the stars and no wins today, while 2010302 and those after it lose their records.
    for (const u32 id : stageIdsOf(difficultyOf(stageId))) {
        if (id < stageId)
            stages[id] = {.stars = stars};
        else
            stages.erase(id);
    }
}

} // namespace sandbox
