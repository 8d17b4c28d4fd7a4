/*
 * Runs one simulated world behind a game server, an HTTP server and a timekeeping thread, with a
 * single mutex around them. The HTTP handler and the timekeeper lock it on their own threads, and
 * the public operations lock it before they touch the world or its servers. Only the address and
 * the port are read without it.
 */
#include "Sandbox/Sandbox.h"

#include "Sandbox/game/GameServer.h"
#include "Sandbox/web/HttpServer.h"
#include "Sandbox/world/Agenda.h"

#include <condition_variable>

namespace sandbox {

// The members are built in the order of their declaration: the world before the services that
// refer to it, and the game server before the account service, which needs its port.
struct Sandbox::Servers {
    Servers(PlayerKind playerKind, u64 seed, std::mutex& mutex)
        : world(playerKind, seed), game(world, mutex), accounts(world, game.port()),
          http([this, &mutex](const HttpRequest& request) {
              const std::scoped_lock lock(mutex);
              return respond(request);
          }),
          timekeeper([this, &mutex](const std::stop_token& stop) { keepTime(stop, mutex); })
    {
        // The HTTP and timekeeper threads may be running by now, hence the lock. The address can't
        // be given earlier, because `http` is built after `accounts`.
        const std::scoped_lock lock(mutex);
        accounts.setNotifyAddress(http.address() + "pay_notify");
    }

    /// For the real clock. On a stepped one, `setTime` leaves nothing due.
    void keepTime(const std::stop_token& stop, std::mutex& mutex)
    {
        std::condition_variable_any stopped;
        std::unique_lock lock(mutex);
        // Nothing notifies this condition: a wait ends after 200 ms, which runs the due tasks, or
        // at once when the thread is told to stop. The mutex is free during the wait and held
        // during the tasks.
        while (!stopped.wait_for(lock, stop, std::chrono::milliseconds(200), [&] { return stop.stop_requested(); }))
            runDueTasks(world);
    }

    HttpReply respond(const HttpRequest& request)
    {
        // Recorded before anything answers it, so requests that end in a 404 are listed too.
        httpRequests.push_back(request);
        // Prepared replies go before the services, and each serves once. Equal keys keep their
        // order of insertion, so a 500 and then a 200 prepared for one path are given in that
        // order.
        if (httpReplies.contains(request.path))
            return httpReplies.extract(httpReplies.lower_bound(request.path)).mapped();
        if (auto reply = updates.respond(request, http.address()))
            return *reply;
        if (auto reply = accounts.respond(request))
            return *reply;
        fail("{} {} is unknown", request.method, request.path);
        return {.status = 404};
    }

    World world;
    GameServer game;
    AccountService accounts;
    UpdateService updates;
    std::multimap<std::string, HttpReply> httpReplies;
    std::vector<HttpRequest> httpRequests;
    // Last, because their threads use everything above.
    HttpServer http;
    std::jthread timekeeper;
};

// `m_mutex` is declared before `m_servers`, so it exists before the threads that lock it and
// outlives them.
Sandbox::Sandbox(PlayerKind playerKind, u64 seed) : m_servers(std::make_unique<Servers>(playerKind, seed, m_mutex)) {}

// Defined here because `Servers` is complete only here. It must not hold the mutex: the timekeeper
// needs it to leave its wait, and is joined.
Sandbox::~Sandbox() = default;

const std::string& Sandbox::webAddress() const
{
    return m_servers->http.address();
}

u16 Sandbox::gamePort() const
{
    return m_servers->game.port();
}

void Sandbox::setTime(u32 seconds)
{
    const std::scoped_lock lock(m_mutex);
    m_servers->world.setTime(seconds);
    // Under the same lock, so no request can see the new time with its tasks still undone.
    runDueTasks(m_servers->world);
}

void Sandbox::addAccount(const std::string& name, std::string_view password)
{
    const std::scoped_lock lock(m_mutex);
    m_servers->world.accounts.add(name, passwordDigest(password));
}

void Sandbox::adjustWorld(const std::function<void(World&)>& adjustment)
{
    const std::scoped_lock lock(m_mutex);
    adjustment(m_servers->world);
}

void Sandbox::adjust(std::function<void(Player&)> adjustment)
{
    const std::scoped_lock lock(m_mutex);
    m_servers->game.adjust(std::move(adjustment));
}

void Sandbox::withPlayer(const std::function<void(Player&)>& use)
{
    const std::scoped_lock lock(m_mutex);
    // Without a player `use` does not run, and the answer of `inspect` stays at its default value.
    if (Player* player = m_servers->game.currentPlayer())
        use(*player);
    else
        fail("no role has logged in yet");
}

Role Sandbox::role()
{
    return inspect([](const Player& player) { return player.role; });
}

void Sandbox::pushMessage(const Message& message)
{
    const std::scoped_lock lock(m_mutex);
    m_servers->game.push(message);
}

void Sandbox::answerNext(MessageId request, std::function<void(Session&, Reader&)> answer)
{
    const std::scoped_lock lock(m_mutex);
    m_servers->game.answerNext(request, std::move(answer));
}

void Sandbox::replaceMessage(Message message)
{
    const std::scoped_lock lock(m_mutex);
    m_servers->game.replaceNext(message.id, std::move(message.payload));
}

void Sandbox::withholdNext(MessageId id)
{
    const std::scoped_lock lock(m_mutex);
    // No payload means that the message is kept back instead of rewritten.
    m_servers->game.replaceNext(id, std::nullopt);
}

void Sandbox::sendWithheld()
{
    const std::scoped_lock lock(m_mutex);
    m_servers->game.sendWithheld();
}

void Sandbox::dropLink()
{
    const std::scoped_lock lock(m_mutex);
    m_servers->game.dropLinks();
}

std::vector<Message> Sandbox::requests() const
{
    const std::scoped_lock lock(m_mutex);
    // The copy is made before the lock is released, so the caller's list does not change with
    // later requests.
    return m_servers->game.requests();
}

std::vector<Bytes> Sandbox::requests(MessageId id) const
{
    const std::scoped_lock lock(m_mutex);
    std::vector<Bytes> payloads;
    for (const Message& request : m_servers->game.requests()) {
        if (request.id == id)
            payloads.push_back(request.payload);
    }
    return payloads;
}

std::vector<Message> Sandbox::sent() const
{
    const std::scoped_lock lock(m_mutex);
    return m_servers->game.sent();
}

Traffic Sandbox::traffic() const
{
    const std::scoped_lock lock(m_mutex);
    return m_servers->game.traffic();
}

void Sandbox::offerUpdate(UpdateOffer offer)
{
    const std::scoped_lock lock(m_mutex);
    m_servers->updates.offer(std::move(offer));
}

void Sandbox::cutNextDownload()
{
    const std::scoped_lock lock(m_mutex);
    m_servers->updates.cutNextDownload();
}

void Sandbox::replyNextHttp(const std::string& path, int status, const std::string& body)
{
    const std::scoped_lock lock(m_mutex);
    m_servers->httpReplies.emplace(path, HttpReply{status, body});
}

std::vector<HttpRequest> Sandbox::httpRequests() const
{
    const std::scoped_lock lock(m_mutex);
    return m_servers->httpRequests;
}

} // namespace sandbox
