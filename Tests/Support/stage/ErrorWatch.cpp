/*
 * Takes over the log's sink for the length of a test and turns what was logged into failures at
 * the end. The sink prints warnings and worse, but keeps error lines alone. They are matched by
 * substring in the destructor, so an expectation may be set before or after the line it allows.
 */
#include "Tests/Support/stage/ErrorWatch.h"

#include "Engine/base/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace logging = engine::log;

ErrorWatch::ErrorWatch()
{
    logging::setSink([this](logging::Level level, std::string_view line) {
        // Printed at once, so that the line is there to read even when the test then crashes.
        if (level >= logging::Level::Warning)
            fmt::print(stderr, "{}: {}\n", logging::levelName(level), line);
        if (level == logging::Level::Error) {
            const std::lock_guard lock(m_mutex);
            m_errors.emplace_back(line);
        }
    });
}

ErrorWatch::~ErrorWatch()
{
    // The sink's lambda holds `this`, so it has to go before the members do.
    logging::setSink({});
    std::map<std::string, int> unexpected;
    for (const std::string& line : m_errors) {
        if (std::ranges::none_of(m_expected,
                                 [&](const Expectation& each) { return line.find(each.part) != line.npos; }))
            ++unexpected[line];
    }
    // Tolerance swaps in an empty map, while expectations without a line still fail below.
    for (const auto& [line, times] : m_tolerant ? decltype(unexpected){} : unexpected)
        ADD_FAILURE() << "Unexpected error in the log (" << times << "x): " << line;

    for (const Expectation& each : m_expected) {
        if (std::ranges::none_of(m_errors, [&](const std::string& line) { return line.find(each.part) != line.npos; }))
            ADD_FAILURE_AT(each.where.file_name(), int(each.where.line())) << "No error in the log with: " << each.part;
    }
}

void ErrorWatch::expect(std::string_view part, std::source_location where)
{
    m_expected.push_back({std::string(part), where});
}

std::vector<std::string> ErrorWatch::take()
{
    const std::lock_guard lock(m_mutex);
    // Lines taken here are gone for the destructor too, so an expectation that only they would
    // meet then fails.
    return std::exchange(m_errors, {});
}
