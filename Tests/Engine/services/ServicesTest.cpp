/*
 * Sets up and tears down the engine services for tests without a window. The constructor makes a
 * fresh temporary folder, points the file roots into it and collects the log; the destructor stops
 * the services, deletes the folder and fails the test over error lines that were not taken.
 */
#include "Tests/Engine/services/ServicesTest.h"

#include "Engine/loop/Loop.h"
#include "Engine/services/Audio.h"
#include "Engine/services/Files.h"
#include "Engine/services/Http.h"
#include "Engine/services/Settings.h"

#include <thread>

using namespace engine;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

ServicesTest::ServicesTest()
{
    std::string pattern = fs::temp_directory_path() / "miravo-test-XXXXXX";
    // mkdtemp writes the final name over the X's, so it needs a buffer it can change.
    m_root = ::mkdtemp(pattern.data());
    files::setRoots(path("package"), path("user"));
    files::makeFolder(files::writablePath());
    log::setSink([this](log::Level level, std::string_view line) {
        m_log += line;
        if (level == log::Level::Error)
            m_errors.emplace_back(line);
    });
}

ServicesTest::~ServicesTest()
{
    // The services stop while the sink and the folder still exist, so closing them can still log
    // and save.
    http::shutDown();
    audio::close();
    settings::close();
    loop::shutDown();
    log::setSink({});
    files::remove(m_root);
    EXPECT_THAT(m_errors, testing::IsEmpty());
}

void ServicesTest::put(const std::string& name, std::string_view bytes) const
{
    files::makeFolder((m_root / name).parent_path());
    ASSERT_TRUE(files::write(path(name), bytes));
}

ServicesTest::Tree ServicesTest::tree() const
{
    Tree found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(m_root)) {
        const std::string name = entry.path().lexically_relative(m_root);
        found[entry.is_directory() ? name + '/' : name] = files::read(entry.path().native()).value_or("");
    }
    return found;
}

void ServicesTest::frame()
{
    loop::advance(1.0f / 60);
}

void ServicesTest::settle()
{
    // The deadline turns a request that hangs into a failed test.
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (http::isBusy() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    ASSERT_FALSE(http::isBusy());
    frame();
}
