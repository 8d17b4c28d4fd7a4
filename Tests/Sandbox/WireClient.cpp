/*
 * Talks to the sandbox over a blocking loopback TCP connection, so a test can send raw bytes and
 * look at the framed replies. A request goes out through write, and drain then sends a version
 * check behind it and collects messages until that check is answered or the link closes. logIn
 * first plants what it needs in the sandbox's world, then takes the same path.
 */
#include "Tests/Sandbox/WireClient.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace sandbox {

WireClient::WireClient(Sandbox& server) : m_server(server), m_socket(socket(AF_INET, SOCK_STREAM, 0))
{
    const sockaddr_in address{AF_INET, htons(server.gamePort()), {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
}

WireClient::~WireClient()
{
    close(m_socket);
}

void WireClient::write(const Bytes& bytes) const
{
    // MSG_NOSIGNAL turns a link that the server has closed into a failed expectation instead of a
    // SIGPIPE that would end the test process.
    EXPECT_EQ(send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
}

std::optional<Message> WireClient::read() const
{
    Bytes header(5);
    if (recv(m_socket, header.data(), header.size(), MSG_WAITALL) != std::ssize(header))
        return std::nullopt;
    // The big-endian length counts the five header bytes too, so 0x00 0x08 leaves a payload of 3.
    Message message{static_cast<MessageId>(header[3] << 8 | header[4]), Bytes((header[0] << 8 | header[1]) - 5u)};
    if (!message.payload.empty())
        recv(m_socket, message.payload.data(), message.payload.size(), MSG_WAITALL);
    return message;
}

// Requests are answered in order, so the reply to a version check marks the end.
std::vector<Message> WireClient::drain() const
{
    // Length 8, then id 0x300d, which is 12301; the loop below stops at 12302.
    write({0x00, 0x08, 0x00, 0x30, 0x0d, 0x00, 0x01, '1'});
    std::vector<Message> messages;
    for (auto message = read(); message && message->id != 12302; message = read())
        messages.push_back(*message);
    return messages;
}

std::vector<Message> WireClient::logIn(const std::string& account, u16 serverId)
{
    u32 id = 0;
    m_server.adjustWorld([&](World& world) {
        Account* known = world.accounts.find(account);
        Account& own = known ? *known : world.accounts.add(account, {});
        own.ticket = "ticket";
        id = own.id;
    });
    return ask(10001, id, u32{0}, std::to_string(id), "ticket", "mac", serverId, "device", u16{0});
}

} // namespace sandbox
