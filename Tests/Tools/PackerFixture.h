#pragma once

#include "Tools/packer/Packer.h"
#include "Tools/packer/core/Sources.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>

namespace packer {

/// A source folder and an output folder of the test's own.
class PackerFixture : public testing::Test {
protected:
    PackerFixture() { std::filesystem::create_directories(m_sources); }
    ~PackerFixture() override { std::filesystem::remove_all(m_root); }

    void write(const std::string& name, std::string_view text) const
    {
        std::filesystem::create_directories((m_sources / name).parent_path());
        std::ofstream(m_sources / name, std::ios::binary) << text;
    }

    Outcome run() const { return pack(m_sources, m_outputs); }

    /// Runs the packer, which must succeed, and returns what it wrote.
    std::vector<std::string> packed() const
    {
        const Outcome outcome = run();
        EXPECT_THAT(outcome.errors, testing::IsEmpty());
        return outcome.written;
    }

    std::string output(const std::string& name) const { return readFile(m_outputs / name).value_or("(missing)"); }

    const std::filesystem::path m_root = testing::TempDir() + "miravo-packer-" + std::to_string(getpid());
    const std::filesystem::path m_sources = m_root / "sources";
    const std::filesystem::path m_outputs = m_root / "outputs";
};

} // namespace packer
