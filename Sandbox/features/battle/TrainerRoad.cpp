/*
 * Moves a player along a road of stages 101 to 140, where a won fight pays a prize and a box then
 * opens the next stage. The message handlers and the timed run work on the same Road state and
 * change it through the same two steps, passStage and emptyBox: the status goes from NotPassed to
 * Passed, then back to NotPassed on the next stage or, after the last box, to Rewarded. A run
 * repeats these steps in batches from scheduled callbacks until a defeat, the end of the road, a
 * stop or a reset clears its running flag.
 */
#include "Sandbox/game/Feature.h"
#include "Sandbox/net/Single.h"
#include "Sandbox/world/Agenda.h"
#include "Sandbox/world/Fight.h"
#include "Sandbox/world/ItemIds.h"
#include "Sandbox/world/Reward.h"

namespace sandbox {
namespace {

namespace msg {
enum : MessageId {
    Info = 14101,
    InfoReply = 14102,
    Reset = 14103,
    ResetReply = 14104,
    Fight = 14105,
    FightReply = 14106,
    ExtraFight = 14107,
    ExtraFightReply = 14108,
    Box = 14109,
    BoxReply = 14110,
    StartRun = 14111,
    StartRunReply = 14112,
    RunProgress = 14113,
    EndRun = 14114,
    RunEnded = 14115,
};
}

enum class Result : u8 { Done = 0, NotAvailable = 1, DoneBefore = 2 };
enum class Status : u8 { NotPassed = 0, Passed = 1, Rewarded = 2 };
enum class Ending : u8 { Finished = 0, Lost = 1, Stopped = 2, NoRun = 3 };

constexpr u8 kFirstStage = 101;
constexpr u8 kLastStage = 140;
/// The clock counts whole seconds, so a single one might be over before the client has opened its popup.
constexpr u32 kRunStepSeconds = 2;
// A whole road of 40 stages, won without a defeat, takes ten steps or 20 seconds.
constexpr int kStagesPerRunStep = 4;

struct Road {
    u8 resetsLeft = 2;
    u8 stage = kFirstStage;
    Status status = Status::NotPassed;
    // 0 while no extra fight waits, else the stage whose master may be fought again.
    u8 extraStage = 0;
    bool running = false;
    /// Tells the steps of a stopped run from those of the next.
    int runsStarted = 0;

    void write(Writer& out) const { out.put(resetsLeft, stage, status, extraStage); }
};

Row rowOf(std::string_view path, u8 stage)
{
    return tables().find("trainer_road.xml", path, "id", stage).value();
}

Fight challenge(Player& player, u8 stage)
{
    const Row master = rowOf("roads|page|dungeon", stage);
    World& world = player.world();
    return fight(world, playerSide(player),
                 randomSide(world.random, master.get<std::string>("name"), master.get<u16>("level")));
}

// Only works the prize out; the caller grants it. A master of level 30 is worth 3000 coins and 30
// badges.
Reward prizeOf(u8 stage)
{
    const u32 level = rowOf("roads|page|dungeon", stage).get<u32>("level");
    return {.coin = 100 * level, .badge = level};
}

Reward passStage(Player& player, Road& road)
{
    const Reward prize = prizeOf(road.stage);
    grant(player, prize);
    road.status = Status::Passed;
    // One extra fight waits at a time: while 105 is still open, passing 110 leaves it at 105.
    if (road.extraStage == 0 && rowOf("roads|page|dungeon", road.stage).get("extra", false))
        road.extraStage = road.stage;
    return prize;
}

Reward emptyBox(Player& player, Road& road)
{
    // The box belongs to the stage just passed, so its row is read before the stage number moves
    // on.
    const Row box = rowOf("roads|page|box", road.stage);
    const Reward content = Reward{.coin = box.get<u32>("coin")}.addItem(box.get<u16>("item"), box.get<u32>("count"));
    grant(player, content);
    if (road.stage == kLastStage) {
        road.status = Status::Rewarded;
    } else {
        ++road.stage;
        road.status = Status::NotPassed;
    }
    return content;
}

void info(Session& session, Reader&)
{
    session.send(msg::InfoReply, session.state<Road>());
}

void reset(Session& session, Reader&)
{
    Road& road = session.state<Road>();
    if (road.resetsLeft == 0)
        return session.send(msg::ResetReply, Result::NotAvailable);
    // The fields not named fall back to their defaults, so the stage is 101 again and a run in
    // progress stops. The run counter must survive: if it began again at 0, the next run would get
    // number 1 and a step still pending from an earlier run 1 would take it for its own.
    road = {.resetsLeft = u8(road.resetsLeft - 1), .runsStarted = road.runsStarted};
    session.send(msg::ResetReply, Result::Done);
}

void fightStage(Session& session, Reader&)
{
    Road& road = session.state<Road>();
    if (road.status != Status::NotPassed)
        return session.send(msg::FightReply, Result::DoneBefore);
    const Fight result = challenge(session.player(), road.stage);
    const Reward prize = result.won ? passStage(session.player(), road) : Reward{};
    session.send(msg::FightReply, Result::Done, result.won, road.extraStage, single(result), single(prize.asMail()));
}

void fightExtraStage(Session& session, Reader&)
{
    Road& road = session.state<Road>();
    if (road.extraStage == 0)
        return session.send(msg::ExtraFightReply, Result::NotAvailable);
    const Fight result = challenge(session.player(), road.extraStage);
    Reward prize;
    // A win takes the stage number and closes the extra fight at once; a defeat leaves it open for
    // another try and grants an empty reward.
    if (result.won)
        prize = prizeOf(std::exchange(road.extraStage, 0)).addItem(item_id::SummoningKey, 1);
    grant(session.player(), prize);
    session.send(msg::ExtraFightReply, Result::Done, result.won, single(result), single(prize.asMail()));
}

void openBox(Session& session, Reader&)
{
    Road& road = session.state<Road>();
    if (road.status != Status::Passed)
        return session.send(msg::BoxReply, road.status == Status::Rewarded ? Result::DoneBefore : Result::NotAvailable,
                            u16{0});
    session.send(msg::BoxReply, Result::Done, single(emptyBox(session.player(), road).asMail()));
    // The client has just moved on to a stage that does not exist.
    if (road.status == Status::Rewarded)
        session.send(msg::InfoReply, road);
}

void endRun(Player& player, Ending ending)
{
    Road& road = player.state<Road>();
    road.running = false;
    player.send(msg::InfoReply, road);
    player.send(msg::RunEnded, ending);
}

/// Beats one master and opens the box; false when the run is over.
bool runOneStage(Player& player, Road& road)
{
    std::vector<Writer> rewards;
    // A run may start on a stage whose master is already beaten; then only the box is left and the
    // list holds one reward instead of two.
    if (road.status == Status::NotPassed) {
        if (!challenge(player, road.stage).won) {
            endRun(player, Ending::Lost);
            return false;
        }
        rewards.push_back(passStage(player, road).asMail());
    }
    rewards.push_back(emptyBox(player, road).asMail());
    player.send(msg::RunProgress, road.stage, rewards);
    if (road.status == Status::Rewarded)
        endRun(player, Ending::Finished);
    return road.running;
}

void scheduleRunStep(Player& player)
{
    Road& road = player.state<Road>();
    later(player.world(), kRunStepSeconds, [&player, &road, run = road.runsStarted] {
        // When a run is stopped and another started within two seconds, the old step still fires.
        // It finds a newer run number and gives up; otherwise two chains of steps would advance
        // the same road.
        if (!road.running || run != road.runsStarted)
            return;
        for (int stage = 0; stage < kStagesPerRunStep; ++stage) {
            if (!runOneStage(player, road))
                return;
        }
        scheduleRunStep(player);
    });
}

void startRun(Session& session, Reader&)
{
    Road& road = session.state<Road>();
    road.running = road.status != Status::Rewarded;
    // Must come before the scheduling, which copies this number into the callback. Starting again
    // during a run also makes the older chain give up.
    ++road.runsStarted;
    session.send(msg::StartRunReply, road.running);
    scheduleRunStep(session.player());
}

void stopRun(Session& session, Reader&)
{
    // The flag is read here, before endRun clears it.
    endRun(session.player(), session.state<Road>().running ? Ending::Stopped : Ending::NoRun);
}

const Feature kTrainerRoad{.handlers = {{msg::Info, info},
                                        {msg::Reset, reset},
                                        {msg::Fight, fightStage},
                                        {msg::ExtraFight, fightExtraStage},
                                        {msg::Box, openBox},
                                        {msg::StartRun, startRun},
                                        {msg::EndRun, stopRun}}};

} // namespace
} // namespace sandbox
