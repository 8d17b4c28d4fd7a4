#pragma once

#include "Sandbox/game/Feature.h"
#include "Sandbox/net/Link.h"
#include "Sandbox/web/AccountService.h"
#include "Sandbox/web/UpdateService.h"

namespace sandbox {

/// The update, account and game servers on loopback ports, running from construction to destruction.
///
/// Every operation is safe from any thread. Callbacks run with the sandbox locked, so they must not call it.
class Sandbox {
public:
    explicit Sandbox(PlayerKind playerKind = PlayerKind::New, u64 seed = 1);
    ~Sandbox();

    /// The base address of the update and account servers, ending in a slash.
    const std::string& webAddress() const;
    u16 gamePort() const;

    /// Stops the server clock at this time.
    void setTime(u32 seconds);
    void addAccount(const std::string& name, std::string_view password);
    void adjustWorld(const std::function<void(World&)>& adjustment);
    /// Changes the player who logged in last. Before any has, it is kept for the first role that is made, and runs
    /// after the features have set that up.
    void adjust(std::function<void(Player&)> adjustment);
    /// What `query` says of the player who logged in last; it is a sandbox error when there is none.
    template <class Query>
    auto inspect(Query query)
    {
        std::decay_t<std::invoke_result_t<Query, Player&>> answer{};
        withPlayer([&](Player& player) { answer = query(player); });
        return answer;
    }
    Role role();

    /// Sends a message on the newest connection.
    template <class... Fields>
    void push(MessageId id, const Fields&... fields)
    {
        pushMessage({id, encode(fields...)});
    }
    /// The next `request` gets this reply and nothing else: its handler does not run, as with a refusal.
    template <class... Fields>
    void replyNext(MessageId request, MessageId reply, const Fields&... fields)
    {
        answerNext(request, [reply, payload = Writer().put(fields...)](Session& session, Reader&) {
            session.send(reply, payload);
        });
    }
    /// The next `request` goes to `answer` in place of its handler.
    void answerNext(MessageId request, std::function<void(Session&, Reader&)> answer);
    /// The next message `id` that a handler sends carries these fields instead. The handler's other effects stay.
    template <class... Fields>
    void replaceNext(MessageId id, const Fields&... fields)
    {
        replaceMessage({id, encode(fields...)});
    }
    /// The next message `id` that a handler sends is kept back until `sendWithheld`, or for ever.
    void withholdNext(MessageId id);
    void sendWithheld();
    void dropLink();

    /// The requests received so far, in order.
    std::vector<Message> requests() const;
    /// The payloads of those with this id.
    std::vector<Bytes> requests(MessageId id) const;
    /// The messages sent so far on every connection, pushes and withheld ones included once they have gone.
    std::vector<Message> sent() const;
    /// The state of the newest connection. Whatever it counts as received has been handled.
    Traffic traffic() const;

    void offerUpdate(UpdateOffer offer);
    /// The next package download breaks off halfway.
    void cutNextDownload();
    /// The next HTTP request for `path` ("/update_info") gets this status and body, and has no other effect.
    void replyNextHttp(const std::string& path, int status, const std::string& body = {});
    std::vector<HttpRequest> httpRequests() const;

private:
    struct Servers;

    void withPlayer(const std::function<void(Player&)>& use);
    void pushMessage(const Message& message);
    void replaceMessage(Message message);

    mutable std::mutex m_mutex;
    std::unique_ptr<Servers> m_servers;
};

} // namespace sandbox
