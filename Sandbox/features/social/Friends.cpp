// Friends among the made-up rivals: energy to give and draw, friendly fights, strangers and requests.

#include "Sandbox/features/social/Friends.h"

#include "Sandbox/features/commerce/Tasks.h"
#include "Sandbox/game/Feature.h"
#include "Sandbox/net/Single.h"
#include "Sandbox/world/Agenda.h"
#include "Sandbox/world/Rivals.h"

#include <algorithm>
#include <cctype>

namespace sandbox {

// A newcomer starts with both lists empty. A veteran gets five friends and two requests, chosen to
// show the different states of the friend list. The highest index used is 31, so rivals() must
// hold at least 32 entries.
Friends::Friends(Player& player)
{
    if (!player.isVeteran())
        return;
    const auto& all = rivals();
    const u32 now = player.world().now();
    // Online and away, with energy waiting, to give, or both.
    friends = {{.roleId = all[2].id, .drawEnergy = 1, .givenEnergy = 1},
               {.roleId = all[5].id, .logoutTime = now - 3 * 3600, .drawEnergy = 1, .givenEnergy = 0},
               {.roleId = all[9].id, .givenEnergy = 1},
               {.roleId = all[14].id, .logoutTime = now - 2 * 86400, .drawEnergy = 0, .givenEnergy = 2},
               {.roleId = all[20].id, .logoutTime = now - 600, .drawEnergy = 1, .givenEnergy = 1}};
    // One request is half an hour old, the other 25 hours.
    requests = {{all[30].id, now - 1800}, {all[31].id, now - 90000}};
}

// Returns a pointer into the vector, or null for someone who is no friend. Adding or removing
// friends can invalidate it, so delayed tasks keep the id and search again.
FriendEntry* Friends::find(u32 roleId)
{
    const auto found = std::ranges::find(friends, roleId, &FriendEntry::roleId);
    return found != friends.end() ? &*found : nullptr;
}

namespace {

namespace msg {
// Added and Gift have no handlers: the server pushes them when a friend joins the list or sends
// energy.
enum : MessageId {
    List = 11701,
    ListReply = 11702,
    Challenge = 11704,
    ChallengeReply = 11705,
    Strangers = 11706,
    StrangersReply = 11707,
    Add = 11708,
    AddReply = 11709,
    Requests = 11711,
    RequestsReply = 11712,
    Agree = 11714,
    AgreeReply = 11715,
    Refuse = 11716,
    RefuseReply = 11717,
    Explore = 11720,
    ExploreReply = 11721,
    Remove = 11730,
    RemoveReply = 11731,
    Added = 11740,
    Give = 11741,
    GiveReply = 11742,
    Gift = 11743,
    Draw = 11744,
    DrawReply = 11745,
    DrawAll = 11747,
    GiveAll = 11749,
    GiveAllReply = 11750,
};
}

enum class AddResult : u8 { Asked = 1, NoSuchPlayer = 2, OwnListFull = 3, AlreadyAsked = 5, AlreadyFriends = 6 };
enum class AgreeResult : u8 { Done = 0, Gone = 2 };
enum class ChallengeResult : u8 { Fought = 0, NotAFriend = 1, NoneLeft = 2, Already = 3 };
enum class GiveResult : u8 { Given = 1, NotAFriend = 2, GivenAlready = 3 };
enum class DrawResult : u8 { Drawn = 0, EnergyFull = 1, NothingToDraw = 3, NoDrawsLeft = 4 };

constexpr u8 kListed = 1;
constexpr u8 kPresent = 1;
constexpr std::size_t kMaxFriends = 100;
constexpr std::size_t kStrangersShown = 4;
constexpr u16 kEnergyPerDraw = 5;
constexpr u32 kAnswerSeconds = 4;

// Joins the two halves of a friend: the rival's public profile and the player's own entry with its
// energy marks. The order of fields is the message's layout. The rival's side must have at least
// one fighter, because front() is read.
void writeFriend(Writer& out, const Rival& rival, const FriendEntry& entry)
{
    out.put(rival.id, u8{rival.male}, u8(rival.side.level), rival.title, rival.side.name, rival.side.power(),
            entry.logoutTime, "", rival.head, u32{0}, rival.side.fighters.front().partner.typeId, u16{0},
            entry.drawEnergy, entry.givenEnergy, u32{0}, u32{0}, u32{0}, u32{0}, u32{0}, u8{entry.challenged});
}

Writer friendRecord(const FriendEntry& entry)
{
    Writer out;
    if (const Rival* rival = findRival(entry.roleId))
        writeFriend(out, *rival, entry);
    return out;
}

std::vector<Writer> friendRecords(const Friends& state)
{
    std::vector<Writer> records;
    for (const FriendEntry& entry : state.friends)
        records.push_back(friendRecord(entry));
    return records;
}

// The last field is 2 for a stranger already asked and 1 for one who can be asked. The logout time
// is made up from the id: rival 9 gets 0, as 9 is divisible by 3, while rival 10 was last seen an
// hour ago.
Writer strangerRecord(Friends& state, const Rival& rival, u32 now)
{
    const bool asked = std::ranges::find(state.asked, rival.id) != state.asked.end();
    return Writer().put(rival.id, u8{rival.male}, u8(rival.side.level), rival.title, rival.side.name,
                        rival.side.power(), u32{rival.id % 3 == 0 ? 0u : now - 3600}, "", rival.head,
                        u8(asked ? 2 : 1));
}

std::vector<u32> readIds(Reader& request)
{
    return request.get<std::vector<u32>>();
}

void sendList(Session& session, Reader& request)
{
    request.skip<u8>();
    auto& state = session.state<Friends>();
    session.send(msg::ListReply, kListed, friendRecords(state), state.drawsLeft, state.drawsAll, state.challengesLeft);
}

// Fights a friend for coins and reputation, at most once for each entry while its mark is set. The
// checks run before the fight, so a refusal costs no attempt.
void challenge(Session& session, Reader& request)
{
    const auto roleId = request.get<u32>();
    auto& state = session.state<Friends>();
    FriendEntry* entry = state.find(roleId);
    const Rival* rival = findRival(roleId);
    // Both are needed: the entry proves the friendship and holds the mark, the rival supplies the
    // side to fight.
    if (!entry || !rival)
        return session.send(msg::ChallengeReply, ChallengeResult::NotAFriend);
    if (state.challengesLeft == 0)
        return session.send(msg::ChallengeReply, ChallengeResult::NoneLeft);
    if (entry->challenged)
        return session.send(msg::ChallengeReply, ChallengeResult::Already);

    const Fight result = fight(session.world(), playerSide(session.player()), rival->side);
    // The attempt is spent whether the fight is won or lost; a defeat still pays 500 coins and 5
    // reputation, against 2000 and 20 for a victory.
    entry->challenged = true;
    --state.challengesLeft;
    const u32 coin = result.won ? 2000 : 500;
    const u32 reputation = result.won ? 20 : 5;
    session.player().gain(Currency::Coin, coin);
    session.player().gain(Currency::Badge, reputation);
    session.send(msg::ChallengeReply, ChallengeResult::Fought, coin, reputation, single(result));
}

// Offers up to four rivals, starting where the last call pointed and wrapping round the end of the
// list. It looks at each rival at most once, so it ends with fewer when too few remain. rivals()
// must not be empty, for the turn is taken modulo its size.
std::vector<Writer> strangers(Session& session)
{
    auto& state = session.state<Friends>();
    const auto& all = rivals();
    std::vector<Writer> offered;
    for (std::size_t looked = 0; looked < all.size() && offered.size() < kStrangersShown; ++looked) {
        const Rival& rival = all[(state.strangerTurn + looked) % all.size()];
        // Someone whose request is waiting is left out, since the player can agree to it instead.
        // Those the player has asked are still offered, marked as asked.
        const bool requested =
            std::ranges::find(state.requests, rival.id, &FriendRequest::roleId) != state.requests.end();
        if (!state.isFriend(rival.id) && !requested)
            offered.push_back(strangerRecord(state, rival, session.now()));
    }
    // Moves on by seven places, however many were looked at. With 50 rivals, a turn of 45 becomes
    // 52 % 50 = 2. The three places beyond the four shown leave room for skipped rivals; if more
    // are skipped, the next page may repeat some of this one.
    state.strangerTurn = (state.strangerTurn + kStrangersShown + 3) % all.size();
    return offered;
}

void sendStrangers(Session& session, Reader&)
{
    session.send(msg::StrangersReply, strangers(session));
}

void explore(Session& session, Reader& request)
{
    const auto name = request.get<std::string>();
    // Takes its text by value, so the rival's name stays unchanged. The unsigned char matters:
    // std::tolower is undefined for the negative values that a plain char can hold.
    const auto lower = [](std::string text) {
        std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        return text;
    };
    auto& state = session.state<Friends>();
    std::vector<Writer> found;
    for (const Rival& rival : rivals()) {
        // Matches any part of the name regardless of case: "AN" finds "Wanda". An empty search
        // matches every rival who is not yet a friend.
        if (!state.isFriend(rival.id) && lower(rival.side.name).find(lower(name)) != std::string::npos)
            found.push_back(strangerRecord(state, rival, session.now()));
    }
    session.send(msg::ExploreReply, found);
}

/// The rival says yes after a while.
void acceptLater(Session& session, u32 roleId)
{
    // The task keeps the player by reference, who must still exist when it runs, and fetches the
    // state anew.
    Player& player = session.player();
    later(session.world(), kAnswerSeconds, [&player, roleId] {
        auto& state = player.state<Friends>();
        // Tested again because the list may have changed in those four seconds: the rival may have
        // become a friend through a request of their own, or the list may have filled up.
        if (state.isFriend(roleId) || !findRival(roleId) || state.friends.size() >= kMaxFriends)
            return;
        state.friends.push_back({.roleId = roleId});
        player.send(msg::Added, kPresent, friendRecord(state.friends.back()));
        player.holdingsChanged();
    });
}

// Checks the whole batch before changing anything, so one bad id refuses them all and nobody is
// asked. The first id that fails decides the result.
void add(Session& session, Reader& request)
{
    const auto ids = readIds(request);
    auto& state = session.state<Friends>();
    for (const u32 roleId : ids) {
        if (roleId == 0 || roleId == session.role().id)
            return session.send(msg::AddReply, AddResult::NoSuchPlayer);
        if (state.isFriend(roleId))
            return session.send(msg::AddReply, AddResult::AlreadyFriends);
        if (std::ranges::find(state.asked, roleId) != state.asked.end())
            return session.send(msg::AddReply, AddResult::AlreadyAsked);
    }
    // Counts as if everyone asked said yes: 98 friends and 3 ids make 101, which is over the limit
    // of 100.
    if (state.friends.size() + ids.size() > kMaxFriends)
        return session.send(msg::AddReply, AddResult::OwnListFull);
    for (const u32 roleId : ids) {
        state.asked.push_back(roleId);
        // Every other rival answers at once.
        if (roleId % 2 == 0)
            acceptLater(session, roleId);
    }
    session.send(msg::AddReply, AddResult::Asked);
}

void sendRequests(Session& session, Reader&)
{
    auto& state = session.state<Friends>();
    std::vector<Writer> records;
    for (const FriendRequest& asking : state.requests) {
        // A request from an id that is no rival is left out, as there is no profile to show.
        if (const Rival* rival = findRival(asking.roleId)) {
            records.push_back(Writer().put(rival->id, asking.time, u8{rival->male}, u8(rival->side.level), rival->title,
                                           rival->side.name, rival->side.power(), rival->head));
        }
    }
    session.send(msg::RequestsReply, records);
}

/// Takes the requests of those ids; false when one of them has none.
bool takeRequests(Friends& state, const std::vector<u32>& ids)
{
    // The first pass only looks and the second one removes, so a missing request leaves the others
    // in place. An empty list takes nothing and succeeds.
    for (const u32 roleId : ids) {
        if (std::ranges::find(state.requests, roleId, &FriendRequest::roleId) == state.requests.end())
            return false;
    }
    for (const u32 roleId : ids)
        std::erase_if(state.requests, [roleId](const FriendRequest& asking) { return asking.roleId == roleId; });
    return true;
}

// Turns waiting requests into friends. takeRequests must succeed first, so that no one is added
// without having asked; the client then gets one Added for each new friend before the final reply.
void agree(Session& session, Reader& request)
{
    const auto ids = readIds(request);
    auto& state = session.state<Friends>();
    if (!takeRequests(state, ids))
        return session.send(msg::AgreeReply, AgreeResult::Gone);
    for (const u32 roleId : ids) {
        state.friends.push_back({.roleId = roleId});
        session.send(msg::Added, kPresent, friendRecord(state.friends.back()));
    }
    // Called once for the whole batch, after the last friend is in the list.
    session.player().holdingsChanged();
    session.send(msg::AgreeReply, AgreeResult::Done);
}

void refuse(Session& session, Reader& request)
{
    const auto ids = readIds(request);
    const bool taken = takeRequests(session.state<Friends>(), ids);
    // Shares the result codes of agree: Gone means that at least one id had no request, and that
    // none was removed.
    session.send(msg::RefuseReply, taken ? AgreeResult::Done : AgreeResult::Gone);
}

void remove(Session& session, Reader& request)
{
    request.skip<u8>();
    const auto roleId = request.get<u32>();
    auto& state = session.state<Friends>();
    // The two replies differ in length: a failure is the single byte 2, a success carries the
    // removed id as well.
    if (!state.isFriend(roleId))
        return session.send(msg::RemoveReply, u8{2});
    std::erase_if(state.friends, [roleId](const FriendEntry& entry) { return entry.roleId == roleId; });
    session.player().holdingsChanged();
    session.send(msg::RemoveReply, u8{1}, u8{1}, roleId);
}

/// The friend sends energy back after a while.
void giveBackLater(Session& session, u32 roleId)
{
    // The task holds the id and not a FriendEntry pointer, because the vector may move its
    // entries, or lose this one, before it runs.
    Player& player = session.player();
    later(session.world(), kAnswerSeconds, [&player, roleId] {
        FriendEntry* entry = player.state<Friends>().find(roleId);
        // Nothing happens if the friend was removed meanwhile, or if a gift already waits: gifts
        // do not pile up, and the client is not told twice.
        if (!entry || entry->drawEnergy == 1)
            return;
        entry->drawEnergy = 1;
        player.send(msg::Gift, roleId);
    });
}

// Gives to one friend, the first id of the list; further ids are ignored. The mark givenEnergy
// allows a gift only at 1 and becomes 2 once given. Any other value is answered with GivenAlready.
void give(Session& session, Reader& request)
{
    const auto ids = readIds(request);
    auto& state = session.state<Friends>();
    FriendEntry* entry = ids.empty() ? nullptr : state.find(ids.front());
    if (!entry)
        return session.send(msg::GiveReply, GiveResult::NotAFriend);
    if (entry->givenEnergy != 1)
        return session.send(msg::GiveReply, GiveResult::GivenAlready, entry->roleId);
    entry->givenEnergy = 2;
    giveBackLater(session, entry->roleId);
    count(session.player(), Deed::EnergyGiven);
    session.send(msg::GiveReply, GiveResult::Given, entry->roleId);
}

// Gives to every friend whose mark is 1 and reports their ids. The deed is counted once with the
// total, so three gifts count as 3; with no gift nothing is counted, but the empty list is still
// sent.
void giveAll(Session& session, Reader&)
{
    std::vector<u32> given;
    for (FriendEntry& entry : session.state<Friends>().friends) {
        if (entry.givenEnergy == 1) {
            entry.givenEnergy = 2;
            given.push_back(entry.roleId);
        }
    }
    if (!given.empty())
        count(session.player(), Deed::EnergyGiven, u32(given.size()));
    session.send(msg::GiveAllReply, given);
}

// Takes the waiting energy from the given friends, as far as the draws last. The pointers lead
// into the friend list, which must not grow or shrink between givers and the end of this method.
void drawFrom(Session& session, const std::vector<FriendEntry*>& givers)
{
    auto& state = session.state<Friends>();
    const Meter& energy = session.role().energy;
    // The order of the checks decides the answer: a player with no gifts waiting hears that first,
    // even if the draws are used up or the energy is full. These refusals carry an empty list in
    // place of the ids.
    if (givers.empty())
        return session.send(msg::DrawReply, DrawResult::NothingToDraw, std::vector<u32>{});
    if (state.drawsLeft == 0)
        return session.send(msg::DrawReply, DrawResult::NoDrawsLeft, std::vector<u32>{});
    if (energy.value >= energy.maximum)
        return session.send(msg::DrawReply, DrawResult::EnergyFull, std::vector<u32>{});

    std::vector<u32> drawn;
    for (FriendEntry* entry : givers) {
        // Ends a draw that asks for more than is left. With five givers and three draws, three
        // friends are drawn from for 15 energy, and the other two keep their gifts.
        if (state.drawsLeft == 0)
            break;
        // From 1 to 2 marks the gift as taken, so givers passes over this friend until
        // giveBackLater sets it to 1 again.
        entry->drawEnergy = 2;
        entry->givenEnergy = 0;
        --state.drawsLeft;
        drawn.push_back(entry->roleId);
    }
    // Restored in one sum after the loop. Fullness was checked only at the start, so a player just
    // short of the maximum still uses a draw for each giver.
    session.player().restore(Stamina::Energy, u16(kEnergyPerDraw * drawn.size()));
    session.send(msg::DrawReply, DrawResult::Drawn, drawn, state.drawsLeft);
}

// Finds the friends with a gift waiting, which is drawEnergy 1. An empty list of ids means all
// friends, as drawAll uses it; ids that are no friends are silently passed over.
std::vector<FriendEntry*> givers(Friends& state, const std::vector<u32>& ids)
{
    std::vector<FriendEntry*> found;
    for (FriendEntry& entry : state.friends) {
        const bool wanted = ids.empty() || std::ranges::find(ids, entry.roleId) != ids.end();
        if (wanted && entry.drawEnergy == 1)
            found.push_back(&entry);
    }
    return found;
}

void draw(Session& session, Reader& request)
{
    const auto ids = readIds(request);
    // Needed because givers reads an empty list as everyone: without this, a draw that names
    // nobody would act as drawAll.
    if (ids.empty())
        return fail("a draw names nobody");
    drawFrom(session, givers(session.state<Friends>(), ids));
}

void drawAll(Session& session, Reader&)
{
    drawFrom(session, givers(session.state<Friends>(), {}));
}

const Feature kFriends{.handlers = {{msg::List, sendList},
                                    {msg::Challenge, challenge},
                                    {msg::Strangers, sendStrangers},
                                    {msg::Add, add},
                                    {msg::Requests, sendRequests},
                                    {msg::Agree, agree},
                                    {msg::Refuse, refuse},
                                    {msg::Explore, explore},
                                    {msg::Remove, remove},
                                    {msg::Give, give},
                                    {msg::Draw, draw},
                                    {msg::DrawAll, drawAll},
                                    {msg::GiveAll, giveAll}}};

} // namespace
} // namespace sandbox
