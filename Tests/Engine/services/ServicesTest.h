#pragma once

#include "Engine/base/Log.h"
#include "Engine/base/Tracked.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

/// The services without a window: an empty package and writable folder, a frame loop to step and a watched log.
class ServicesTest : public testing::Test, public engine::Tracked {
protected:
    /// Contents by relative path; a folder's path ends in "/".
    using Tree = std::map<std::string, std::string>;

    ServicesTest();
    ~ServicesTest() override;

    std::string path(const std::string& name) const { return m_root / name; }
    void put(const std::string& name, std::string_view bytes) const;
    Tree tree() const;

    static void frame();
    /// Waits for the network threads, then runs the frame that delivers what they posted.
    static void settle();

    /// The error lines since the last call. Any that are left at the end fail the test.
    std::vector<std::string> takeErrors() { return std::exchange(m_errors, {}); }
    const std::string& wholeLog() const { return m_log; }

private:
    std::filesystem::path m_root;
    std::vector<std::string> m_errors;
    std::string m_log;
};
