#pragma once

#include "Sandbox/game/Feature.h"
#include "Sandbox/net/TcpServer.h"

#include <list>

namespace sandbox {

/// Hands each request to its feature's handler, in order of arrival, and applies what a test has arranged.
/// Callers on other threads hold the mutex.
class GameServer final : TcpServer::Listener {
public:
    using Answer = std::function<void(Session&, Reader&)>;
    using Adjustment = std::function<void(Player&)>;

    GameServer(World& world, std::mutex& mutex);

    u16 port() const { return m_tcp.port(); }

    // For sessions.
    void deliver(Link& link, Message message);
    void start(Player& player);
    void setCurrentPlayer(Player& player) { m_currentPlayer = &player; }

    // For tests; Sandbox describes these.
    Player* currentPlayer() const { return m_currentPlayer; }
    void adjust(Adjustment adjustment);
    void push(const Message& message);
    void answerNext(MessageId request, Answer answer) { m_answers.emplace(request, std::move(answer)); }
    void replaceNext(MessageId id, std::optional<Bytes> payload) { m_replacements.emplace(id, std::move(payload)); }
    void sendWithheld();
    void dropLinks();
    Traffic traffic() const;
    const std::vector<Message>& requests() const { return m_requests; }
    const std::vector<Message>& sent() const { return m_sent; }

private:
    void onOpened(Link& link) override;
    void onMessage(Link& link, const Message& message) override;
    void onClosed(Link& link) override;

    void handle(Session& session, const Message& message);

    World& m_world;
    std::map<MessageId, Handler> m_handlers;
    std::list<Session> m_sessions;
    Player* m_currentPlayer = nullptr;

    std::vector<Adjustment> m_adjustments;
    std::multimap<MessageId, Answer> m_answers;
    /// No payload means that the message is withheld.
    std::multimap<MessageId, std::optional<Bytes>> m_replacements;
    std::vector<Message> m_withheld;
    std::vector<Message> m_requests;
    std::vector<Message> m_sent;

    /// Last, because its thread uses everything above.
    TcpServer m_tcp;
};

} // namespace sandbox
