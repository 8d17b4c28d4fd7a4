#include "Sandbox/game/GameServer.h"

#include <algorithm>
#include <utility>

namespace sandbox {
namespace {

std::map<MessageId, Handler> collectHandlers()
{
    std::map<MessageId, Handler> handlers;
    for (const Feature* feature : Feature::all()) {
        for (const Handler& handler : feature->handlers) {
            if (!handlers.emplace(handler.id, handler).second)
                fail("request {} has two handlers", handler.id);
        }
    }
    return handlers;
}

bool isReadyFor(const Session& session, Needs needs)
{
    return needs == Needs::Nothing || (needs == Needs::Account ? session.hasAccount() : session.hasRole());
}

/// Removes and returns the oldest value kept under `id`.
template <class Value>
std::optional<Value> takeFirst(std::multimap<MessageId, Value>& values, MessageId id)
{
    if (!values.contains(id))
        return std::nullopt;
    return std::optional<Value>(std::in_place, std::move(values.extract(values.lower_bound(id)).mapped()));
}

} // namespace

GameServer::GameServer(World& world, std::mutex& mutex)
    : m_world(world), m_handlers(collectHandlers()), m_tcp(*this, mutex)
{}

void GameServer::deliver(Link& link, Message message)
{
    if (const auto replacement = takeFirst(m_replacements, message.id)) {
        if (!replacement->has_value())
            return m_withheld.push_back(std::move(message));
        message.payload = replacement->value();
    }
    m_sent.push_back(message);
    link.send(message);
}

void GameServer::start(Player& player)
{
    for (const Feature* feature : Feature::all()) {
        if (feature->start)
            feature->start(player);
    }
    for (const Adjustment& adjustment : std::exchange(m_adjustments, {}))
        adjustment(player);
}

void GameServer::adjust(Adjustment adjustment)
{
    if (m_currentPlayer)
        adjustment(*m_currentPlayer);
    else
        m_adjustments.push_back(std::move(adjustment));
}

void GameServer::push(const Message& message)
{
    if (m_sessions.empty())
        return fail("nobody is connected to receive message {}", message.id);
    m_sent.push_back(message);
    m_sessions.back().link().send(message);
}

void GameServer::sendWithheld()
{
    for (const Message& message : std::exchange(m_withheld, {}))
        push(message);
}

void GameServer::dropLinks()
{
    for (const Session& session : m_sessions)
        session.link().close();
}

Traffic GameServer::traffic() const
{
    return m_sessions.empty() ? Traffic{} : m_sessions.back().link().traffic();
}

void GameServer::onOpened(Link& link)
{
    m_sessions.emplace_back(*this, link, m_world);
}

void GameServer::onMessage(Link& link, const Message& message)
{
    m_requests.push_back(message);
    Session& session = *std::ranges::find_if(m_sessions, [&](const Session& each) { return &each.link() == &link; });
    if (const auto answer = takeFirst(m_answers, message.id)) {
        Reader request(message.payload);
        return (*answer)(session, request);
    }
    handle(session, message);
}

void GameServer::onClosed(Link& link)
{
    m_sessions.remove_if([&](const Session& session) { return &session.link() == &link; });
}

void GameServer::handle(Session& session, const Message& message)
{
    const auto found = m_handlers.find(message.id);
    if (found == m_handlers.end())
        return fail("request {} is unknown", message.id);
    if (!isReadyFor(session, found->second.needs))
        return fail("request {} came before the login was complete", message.id);

    Reader request(message.payload);
    found->second.handle(session, request);
    if (request.ranShort())
        fail("request {} is too short at {} bytes", message.id, message.payload.size());
    else if (request.remaining() > 0)
        fail("request {} has {} of its {} bytes left over", message.id, request.remaining(), message.payload.size());
}

} // namespace sandbox
