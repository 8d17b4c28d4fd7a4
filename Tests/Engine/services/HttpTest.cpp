/*
 * Runs the HTTP client against a real server on the loopback interface. A test queues requests,
 * settle() waits for the network threads and runs one frame, and that frame calls the callbacks;
 * those made by record() append to m_responses. Each request names an owner, and its reply is
 * dropped if the owner has gone by then.
 */
#include "Engine/services/Http.h"

#include "Engine/loop/Loop.h"
#include "Tests/Engine/services/LoopbackServer.h"
#include "Tests/Engine/services/ServicesTest.h"

using namespace engine;
using namespace testing;

namespace {

class Http : public ServicesTest {
protected:
    Http()
    {
        m_server->Get("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.target, "text/plain");
        });
    }

    http::Callback record()
    {
        return [this](const http::Response& response) { m_responses.push_back(response); };
    }

    LoopbackServer m_server;
    std::vector<http::Response> m_responses;
};

TEST_F(Http, RepliesComeInOrderWithStatusBodyAndTagAndNoSecretIsLogged)
{
    // The length 17 counts the 15 characters of "password=secret", the null byte and the "!".
    const std::string form("password=secret\0!", 17);
    m_server->Post("/create/", [](const httplib::Request& request, httplib::Response& response) {
        response.status = 403;
        response.set_content(request.get_header_value("Content-Type") + ' ' + request.body, "text/plain");
    });
    // The server echoes the target, so the reply shows that "+" and "%26" travel as written.
    http::get(m_server.url("/echo?key=secret+%26"), "first", *this, record());
    http::post(m_server.url("/create/"), form, "second", *this, record());
    EXPECT_TRUE(http::isBusy());
    settle();

    EXPECT_THAT(m_responses, ElementsAre(FieldsAre(200, "/echo?key=secret+%26", "first"),
                                         FieldsAre(403, "application/x-www-form-urlencoded " + form, "second")));
    EXPECT_THAT(wholeLog(), Not(HasSubstr("secret")));
}

TEST_F(Http, WhatIsNotACompleteWebReplyHasNoStatusAndNoBody)
{
    // The file exists, so a client that followed file addresses would return its content.
    put("private", "private");
    const std::string file = "file://" + path("private");
    m_server->Get("/away", [&](const httplib::Request&, httplib::Response& response) { response.set_redirect(file); });

    // In turn: nothing listens, the body stops after 4 of 8 bytes, a file address, a redirect to
    // that file, and no address.
    const std::string urls[] = {LoopbackServer::kDeadUrl, m_server.url("/cut"), file, m_server.url("/away"), ""};
    for (const std::string& url : urls)
        http::get(url, url, *this, record());
    settle();

    EXPECT_THAT(m_responses, AllOf(SizeIs(std::size(urls)), Each(FieldsAre(http::kNoReply, "", _))));
}

TEST_F(Http, AReplyDoesNotReachAnOwnerThatHasGone)
{
    struct Owner : Tracked {};
    auto owner = std::make_unique<Owner>();
    http::get(m_server.url("/echo"), "closes the owner", *this, [&](const http::Response&) { owner.reset(); });
    // Both replies are in before settle() runs its frame, so the owner goes between two deliveries
    // of the same frame.
    http::get(m_server.url("/echo"), "late", *owner, record());
    settle();

    EXPECT_FALSE(owner);
    EXPECT_THAT(m_responses, IsEmpty());
}

TEST_F(Http, ShuttingDownAbandonsStalledAndQueuedRequestsAtOnce)
{
    http::get(m_server.url("/stall"), "stalled", *this, record());
    http::get(m_server.url("/echo"), "queued", *this, record());
    // Without this wait the shutdown could come before the server has the request, and nothing
    // would be stalled.
    m_server.awaitStall();
    const auto start = std::chrono::steady_clock::now();
    http::shutDown();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
    EXPECT_FALSE(http::isBusy());

    // A request after the shutdown starts the client again.
    http::get(m_server.url("/echo"), "afterwards", *this, record());
    settle();
    EXPECT_THAT(m_responses, ElementsAre(Field(&http::Response::tag, "afterwards")));
}

TEST_F(Http, AReplyWakesTheLoopThatWaitsForIt)
{
    using std::chrono::steady_clock;
    http::get(m_server.url("/echo"), "awaited", *this, record());
    EXPECT_TRUE(loop::waitForPost(steady_clock::now() + std::chrono::seconds(60)));
    frame();
    EXPECT_THAT(m_responses, ElementsAre(Field(&http::Response::tag, "awaited")));
    EXPECT_FALSE(loop::waitForPost(steady_clock::now() + std::chrono::milliseconds(20)));
}

TEST(UrlEncode, KeepsOnlyUnreservedCharacters)
{
    // A space becomes "+" and a real "+" becomes "%2B", so the two stay distinct.
    EXPECT_EQ(http::urlEncode("aZ9-._~ &#+/%"), "aZ9-._~+%26%23%2B%2F%25");
    EXPECT_EQ(http::urlEncode(std::string_view("名\0", 4)), "%E5%90%8D%00");
}

} // namespace
