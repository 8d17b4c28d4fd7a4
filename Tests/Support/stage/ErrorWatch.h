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

private:
    struct Expectation {
        std::string part;
        std::source_location where;
    };

    std::mutex m_mutex;
    std::vector<std::string> m_errors;
    std::vector<Expectation> m_expected;
};
