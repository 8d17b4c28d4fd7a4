/*
 * Makes a fault run repeatable and produces the damaged payloads it delivers. Trace::step builds a
 * shell command from the seed, the current test and the path of the executable, and leaves it in a
 * static buffer that the sanitizer's death callback prints. Message names come from one scan of
 * the ids headers, made on first use and kept. Variants draw on the caller's generator, so a seed
 * gives the same ones again only if the draws come in the same order.
 */
#include "Tests/Faults/common/Run.h"

#include <fmt/format.h>
#include <sanitizer/common_interface_defs.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

namespace faults {

namespace {

/// What a crash prints, kept in plain memory that the death callback can read.
char gLastWords[2048];

// Runs while the process is dying, so it does no allocating or formatting of its own; step() has
// the text ready beforehand.
void printLastWords()
{
    std::fputs(gLastWords, stderr);
}

std::string testName()
{
    // Null when no test is running; the "*" then makes the filter match every test.
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    return test ? fmt::format("{}.{}", test->test_suite_name(), test->name()) : std::string("*");
}

std::string executable()
{
    return std::filesystem::read_symlink("/proc/self/exe").string();
}

} // namespace

sandbox::u64 seed(sandbox::u64 fallback)
{
    // A setting of 0 counts as unset, so seed 0 cannot be asked for.
    const sandbox::u64 given = setting("MIRAVO_FAULT_SEED");
    return given ? given : fallback;
}

sandbox::u64 setting(const char* name)
{
    const char* value = std::getenv(name);
    // Text that does not begin with a number reads as 0, just like an unset variable, while "12x"
    // reads as 12.
    return value ? std::strtoull(value, nullptr, 10) : 0;
}

Trace::Trace(sandbox::u64 seed) : m_trace(__FILE__, __LINE__, fmt::format("seed {}", seed)), m_seed(seed)
{
    // The callback and its buffer belong to the whole process, so only one Trace should live at a
    // time: the end of one silences the other.
    __sanitizer_set_death_callback(printLastWords);
    step("starting");
}

Trace::~Trace()
{
    __sanitizer_set_death_callback(nullptr);
    gLastWords[0] = '\0';
}

void Trace::step(std::string what, std::string replay)
{
    // `replay` lands before the executable, so it must be an environment assignment:
    // "MIRAVO_FAULT_MESSAGE=12" follows the seed there. The quotes keep the shell from expanding a
    // "*" in the filter.
    m_command =
        fmt::format("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy MIRAVO_FAULT_SEED={}{}{} {} --gtest_filter='{}'",
                    m_seed, replay.empty() ? "" : " ", replay, executable(), testName());
    // Text beyond the buffer is cut, the command first since it comes last. `what` is still read
    // here, so it is moved only afterwards.
    std::snprintf(gLastWords, sizeof gLastWords, "\nThe fault run stopped at: %s\nReplay it with: %s\n", what.c_str(),
                  m_command.c_str());
    m_what = std::move(what);
}

std::vector<NamedMessage> messageTable()
{
    static const std::vector<NamedMessage> table = [] {
        // Headers are read line by line, so a declaration is found only if it stands whole on one
        // line with decimal ids.
        const std::regex single(R"(inline constexpr MessageId (\w+) = (\d+);)");
        const std::regex list(R"(inline constexpr MessageId (\w+)\[\] = \{([^}]*)\};)");
        std::map<sandbox::MessageId, std::string> names;
        std::vector<std::filesystem::path> headers;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(MIRAVO_SOURCE_FOLDER "/Classes")) {
            if (entry.path().filename().string().ends_with("Ids.h"))
                headers.push_back(entry.path());
        }
        // Directory order is unspecified, and the first name found for an id wins; sorting keeps
        // that choice stable.
        std::ranges::sort(headers);
        for (const std::filesystem::path& header : headers) {
            std::ifstream file(header);
            const std::string stem = header.stem().string();
            for (std::string line; std::getline(file, line);) {
                std::smatch match;
                if (std::regex_search(line, match, single))
                    names.try_emplace(sandbox::MessageId(std::stoul(match[2])), stem + "::" + match[1].str());
                if (!std::regex_search(line, match, list))
                    continue;
                // A list of numbers names its ids by their place in it.
                const std::string members = match[2];
                const std::regex number(R"(\b(\d+)\b)");
                int place = 0;
                // The iterator refers to both the string and the regex, so both need names that
                // outlive the loop. `place` advances even when an id already has a name: {10, 12}
                // gives 12 the place [1] whether or not 10 was new.
                for (auto it = std::sregex_iterator(members.begin(), members.end(), number);
                     it != std::sregex_iterator(); ++it)
                    names.try_emplace(sandbox::MessageId(std::stoul((*it)[1])),
                                      fmt::format("{}::{}[{}]", stem, match[1].str(), place++));
            }
        }
        std::vector<NamedMessage> result;
        for (auto& [id, name] : names)
            result.push_back({id, std::move(name)});
        return result;
    }();
    return table;
}

std::string nameOf(sandbox::MessageId id)
{
    for (const NamedMessage& message : messageTable()) {
        if (message.id == id)
            return fmt::format("{} ({})", message.name, id);
    }
    return fmt::format("message {}", id);
}

std::vector<Variant> variantsOf(const sandbox::Bytes& payload, std::mt19937_64& random)
{
    constexpr std::size_t kPrefix = 64;
    constexpr int kGarbled = 6;
    std::vector<Variant> variants{{"as it was", payload}};
    // Starting with the payload itself drops changes that change nothing, such as zeroing bytes
    // that are already 0.
    std::set<sandbox::Bytes> seen{payload};
    auto add = [&](std::string what, sandbox::Bytes bytes) {
        if (seen.insert(bytes).second)
            variants.push_back({std::move(what), std::move(bytes)});
    };

    const std::size_t size = payload.size();
    std::set<std::size_t> cuts;
    // A payload of 100 bytes is cut to 0 through 64, then to 50 (already in the set), 99 and one
    // random length. An empty payload gets no cuts and leaves only "as it was".
    for (std::size_t length = 0; length < std::min(size, kPrefix + 1); ++length)
        cuts.insert(length);
    if (size > 1)
        cuts.insert({size / 2, size - 1, std::uniform_int_distribution<std::size_t>(0, size - 1)(random)});
    for (const std::size_t length : cuts) {
        if (length < size)
            add(fmt::format("cut to {} bytes", length),
                sandbox::Bytes(payload.begin(), payload.begin() + std::ptrdiff_t(length)));
    }

    // The size check also guards the modulo below. Positions may repeat within a round.
    for (int round = 0; round < kGarbled && size > 0; ++round) {
        sandbox::Bytes bytes = payload;
        std::string what = "bytes changed at";
        const int changes = 1 + int(random() % 4);
        for (int change = 0; change < changes; ++change) {
            const std::size_t at = random() % size;
            bytes[at] = sandbox::u8(random());
            what += fmt::format(" {}", at);
        }
        add(std::move(what), std::move(bytes));
    }

    for (const int width : {2, 4}) {
        // Fields start at every offset, aligned or not, and must end within the prefix: 3 bytes
        // give 16-bit fields at 0 and 1 and no 32-bit field.
        for (std::size_t at = 0; at + std::size_t(width) <= std::min(size, kPrefix); ++at) {
            for (const std::uint64_t value : {std::uint64_t{0}, std::uint64_t{1}, ~std::uint64_t{0}}) {
                sandbox::Bytes bytes = payload;
                // Writes the highest byte first, so 1 in a 16-bit field becomes 00 01.
                for (int i = 0; i < width; ++i)
                    bytes[at + std::size_t(i)] = sandbox::u8(value >> ((width - 1 - i) * 8));
                add(fmt::format("{} bytes at {} set to {}", width, at,
                                value == 1 ? "1"
                                : value    ? "their maximum"
                                           : "0"),
                    std::move(bytes));
            }
        }
    }
    return variants;
}

} // namespace faults
