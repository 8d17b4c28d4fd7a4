/*
 * Checks which addresses Host::openLink passes on to showLink, with a host that records them.
 */
#include "Engine/services/Host.h"

#include <gmock/gmock.h>

namespace {

struct RecordingHost : engine::Host {
    bool showLink(const std::string& url) override
    {
        shown.push_back(url);
        return true;
    }

    std::vector<std::string> shown;
};

TEST(Host, OnlyWebLinksAreOpened)
{
    RecordingHost host;
    // Refused are another scheme or none, nothing after the scheme, and a space or line break.
    for (const char* url : {"", "http://", "file:///etc/passwd", "javascript:http://a", "--help", "http://a/ --flag",
                            "http://a/\nb", "https://example.org/app?a=1&b=2", "HTTP://example.org"})
        host.openLink(url);
    EXPECT_THAT(host.shown, testing::ElementsAre("https://example.org/app?a=1&b=2", "HTTP://example.org"));
}

} // namespace
