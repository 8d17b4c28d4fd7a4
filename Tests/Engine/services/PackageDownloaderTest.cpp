/*
 * Downloads zip packages from a loopback server and checks what ends up in the target folder. A
 * test builds an archive with zip() and puts it into m_package, which the server hands out with
 * the status in m_status. finish() runs one download to its end and returns what the callbacks
 * wrote into m_outcome. Comparing tree() before and after shows whether a failure left the folders
 * as they were.
 */
#include "Engine/services/PackageDownloader.h"

#include "Engine/services/Files.h"
#include "Engine/services/Http.h"
#include "Tests/Engine/services/LoopbackServer.h"
#include "Tests/Engine/services/ServicesTest.h"

#include <zip.h>

using namespace engine;
using namespace testing;

namespace {

struct Entry {
    std::string name;
    std::string content;
    // Unix file type and permissions; the type bits make an entry a file, a folder or a link.
    mode_t mode = S_IFREG | 0644;
};

class Packages : public ServicesTest {
protected:
    Packages()
    {
        put("user/patch/replaced", "old");
        put("user/patch/res/kept", "kept");
        // The handler reads m_status and m_package when a request arrives, so a test can change
        // them between downloads.
        m_server->Get("/package.zip", [this](const httplib::Request&, httplib::Response& response) {
            response.status = m_status;
            response.set_content(m_package, "application/zip");
        });
    }

    /// Uncompressed, so that a test can find a content's bytes in the archive.
    std::string zip(const std::vector<Entry>& entries) const
    {
        const std::string file = path("made.zip");
        zip_t* const archive = zip_open(file.c_str(), ZIP_CREATE, nullptr);
        for (const auto& [name, content, mode] : entries) {
            // The final 0 leaves the buffer with the caller. libzip reads it as late as zip_close,
            // so the entries must live until then.
            zip_source_t* const source = zip_source_buffer(archive, content.data(), content.size(), 0);
            const zip_int64_t index = zip_file_add(archive, name.c_str(), source, 0);
            zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
            // Unix keeps the mode in the upper 16 bits of the external attributes.
            zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, mode << 16);
        }
        zip_close(archive);
        std::string bytes = files::read(file).value();
        // A leftover archive would show up in tree(), and ZIP_CREATE would open it again on the
        // next call instead of starting a new one.
        files::remove(file);
        return bytes;
    }

    RefPtr<PackageDownloader> downloader(const std::string& url, const std::string& folder = "user/patch/")
    {
        // The outcome is appended to, so a second final callback would show, as in "error
        // 1success".
        PackageDownloader::Callbacks callbacks{
            .onError = [this](PackageDownloader::Error error) { m_outcome += fmt::format("error {}", int(error)); },
            .onProgress = [this](int percent) { m_progress.push_back(percent); },
            .onSuccess = [this] { m_outcome += "success"; },
        };
        return make<PackageDownloader>(url, path(folder), std::move(callbacks));
    }

    // Also expects a second start to be refused while the first is running. The outcome is moved
    // out, so the next call begins with an empty one.
    std::string finish(const RefPtr<PackageDownloader>& download)
    {
        EXPECT_TRUE(download->start());
        EXPECT_FALSE(download->start());
        settle();
        EXPECT_FALSE(download->isRunning());
        return std::exchange(m_outcome, {});
    }

    std::string packageUrl() const { return m_server.url("/package.zip"); }

    std::string m_package;
    int m_status = http::kOk;
    std::string m_outcome;
    std::vector<int> m_progress;
    // Stays the last member: it is destroyed first, before the package and status that its handler
    // reads on the server's threads.
    LoopbackServer m_server;
};

TEST_F(Packages, APackageIsLaidOverEarlierOnesWithRisingProgress)
{
    const std::string large(1 << 20, 'x');
    // The name "a..b" has two dots but does not lead to a parent folder, so it must be accepted.
    m_package = zip({{"replaced", "new"}, {"empty/", "", S_IFDIR | 0755}, {"res/deep/a..b", large}, {"nothing", ""}});

    EXPECT_EQ(finish(downloader(packageUrl())), "success");

    const Tree expected{{"user/", ""},
                        {"user/patch/", ""},
                        {"user/patch/empty/", ""},
                        {"user/patch/nothing", ""},
                        {"user/patch/replaced", "new"},
                        {"user/patch/res/", ""},
                        {"user/patch/res/deep/", ""},
                        {"user/patch/res/deep/a..b", large},
                        {"user/patch/res/kept", "kept"}};
    EXPECT_TRUE(tree() == expected);
    ASSERT_GT(m_progress.size(), 2u);
    // Finding no neighbours where the first is greater or equal means that the percentages rise
    // strictly.
    EXPECT_EQ(std::ranges::adjacent_find(m_progress, std::greater_equal()), m_progress.end());
    EXPECT_EQ(m_progress.back(), 100);
}

TEST_F(Packages, AHostileOrDamagedArchiveChangesNothing)
{
    // Comes first in the archives, so unpacking straight into the folder would have replaced the
    // old file before the bad entry is met.
    const Entry harmless{"replaced", "new"};
    const std::string whole = zip({harmless, {"second", "checksummed"}});
    std::string flipped = whole;
    // Only the content changes; the checksum in the archive is still that of the old text.
    flipped[flipped.find("checksummed")] = 'C';
    const std::pair<const char*, std::string> archives[] = {
        {"absolute name", zip({harmless, {path("escaped"), "x"}})},
        {"leading dots", zip({harmless, {"../../../escaped", "x"}})},
        {"inner dots", zip({harmless, {"res/../../../escaped", "x"}})},
        {"dots with backslashes", zip({harmless, {"..\\..\\escaped", "x"}})},
        {"link", zip({harmless, {"link", path("user"), S_IFLNK | 0777}, {"link/escaped", "x"}})},
        {"cut", whole.substr(0, whole.size() - 30)},
        {"wrong checksum", flipped},
        {"empty", ""},
    };
    const Tree before = tree();
    for (const auto& [fault, bytes] : archives) {
        m_package = bytes;
        EXPECT_EQ(finish(downloader(packageUrl())), "error 3") << fault;
        EXPECT_EQ(tree(), before) << fault;
    }
}

TEST_F(Packages, OtherFailuresHaveTheirCodesChangeNothingAndCanBeRetried)
{
    const Tree before = tree();
    EXPECT_EQ(finish(downloader(LoopbackServer::kDeadUrl)), "error 1");
    EXPECT_EQ(finish(downloader(m_server.url("/cut"))), "error 1");
    EXPECT_EQ(finish(downloader(packageUrl(), "user/patch/replaced/below-a-file")), "error 0");

    const auto download = downloader(packageUrl());
    // "res" cannot take the place of the folder that holds "kept", and "replaced" must then still
    // read "old".
    m_package = zip({{"replaced", "new"}, {"res", "a file where a folder is"}});
    EXPECT_EQ(finish(download), "error 0");
    m_package = zip({{"replaced", "new"}});
    // A 404 gives the same code as a lost connection, while a 304 has its own.
    m_status = 404;
    EXPECT_EQ(finish(download), "error 1");
    m_status = 304;
    EXPECT_EQ(finish(download), "error 2");
    EXPECT_EQ(tree(), before);

    m_status = http::kOk;
    EXPECT_EQ(finish(download), "success");
}

TEST_F(Packages, ADownloaderCanBeDestroyedWhileItRuns)
{
    const Tree before = tree();
    auto download = downloader(m_server.url("/stall"));
    download->start();
    m_server.awaitStall();
    download = nullptr;
    // "/stall" does not answer, so this would fail after its 60 seconds if the request outlived
    // the downloader.
    settle();

    EXPECT_EQ(m_outcome, "");
    EXPECT_EQ(tree(), before);
}

TEST_F(Packages, ACallbackCanDestroyItsDownloader)
{
    m_package = zip({{"file", "new"}});
    RefPtr<PackageDownloader> download;
    // Uses its own capture after dropping the downloader that holds it. At 100 characters the word
    // is too long to be stored inside the string object, so a callback destroyed too early would
    // read freed memory.
    const auto dropThenRecord = [&, word = std::string(100, 'w')](int) {
        download = nullptr;
        m_outcome += word.front();
    };
    download = make<PackageDownloader>(
        packageUrl(), path("user/first"),
        PackageDownloader::Callbacks{.onProgress = dropThenRecord, .onSuccess = [this] { m_outcome += "success"; }});
    download->start();
    settle();

    // One "w" means that neither more progress nor the success was reported after the drop,
    // although the file was put in place.
    EXPECT_EQ(m_outcome, "w");
    EXPECT_EQ(files::read(path("user/first/file")), "new");
}

} // namespace
