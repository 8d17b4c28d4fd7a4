#pragma once

#include <mutex>
#include <source_location>
#include <string>
#include <vector>

/// Watches the log for as long as it lives. When it goes, each error line that was not expected fails the test,
/// and so does each expected one that never came.
class ErrorWatch {
public:
    ErrorWatch();
    ~ErrorWatch();

    void expect(std::string_view part, std::source_location where);
    /// The error lines so far, which then no longer fail the test.
    std::vector<std::string> take();
    /// From now on no error line fails the test.
    void tolerate() { m_tolerant = true; }

private:
    struct Expectation {
        std::string part;
        std::source_location where;
    };

    std::mutex m_mutex;
    std::vector<std::string> m_errors;
    std::vector<Expectation> m_expected;
    bool m_tolerant = false;
};
