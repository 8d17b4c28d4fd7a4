/*
 * Gives each test a folder of its own as the engine's file root and deletes it afterwards. Tables
 * pass through the game's own file naming and encryption on their way to disk, so the ordinary
 * loading code can read them.
 */
#pragma once

#include "Engine/services/Files.h"
#include "Game/core/config/QOR_XmlFile.h"
#include "Tests/Support/stage/ErrorWatch.h"

#include <gmock/gmock.h>
#include <unistd.h>

/// An empty package folder, for tests that bring their own tables.
class TableTest : public testing::Test {
protected:
    TableTest() { engine::files::setRoots(folder, folder); }
    ~TableTest() override { engine::files::remove(folder); }

    void store(const std::string& name, std::string_view bytes)
    {
        const std::string path = folder + name;
        // For "a/b.xml" this makes the folder up to "a", which must exist before the write.
        engine::files::makeFolder(path.substr(0, path.rfind('/')));
        ASSERT_TRUE(engine::files::write(path, bytes));
    }

    void storeTable(std::string_view name, std::string xml)
    {
        store(QOR_XmlFile::parseFileName(name), QOR_XmlFile::encrypt_stream(std::move(xml)));
    }

    void expectError(std::string_view part, std::source_location where = std::source_location::current())
    {
        m_errors.expect(part, where);
    }

    // The process id keeps test processes that run side by side apart. The closing slash matters,
    // as store appends names directly.
    const std::string folder = testing::TempDir() + "miravo-tables-" + std::to_string(getpid()) + "/";

private:
    ErrorWatch m_errors;
};
