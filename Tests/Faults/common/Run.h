#pragma once

#include "Sandbox/net/Message.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

/// What every run shares: its seed, the step it is at, and the command that plays it again.
namespace faults {

/// The seed of this run: `MIRAVO_FAULT_SEED` when it is set, `fallback` otherwise.
sandbox::u64 seed(sandbox::u64 fallback);
/// An environment setting that narrows a replay, or 0.
sandbox::u64 setting(const char* name);

/// Names the run for as long as it lives. Every failure, and a crash or a sanitizer's report, prints the seed, the
/// step and the one command that replays it.
class Trace {
public:
    explicit Trace(sandbox::u64 seed);
    ~Trace();
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    /// Kept until the next step; `replay` is what the command adds to narrow itself to this step.
    void step(std::string what, std::string replay = {});
    const std::string& currentStep() const { return m_what; }
    const std::string& replayCommand() const { return m_command; }

private:
    testing::ScopedTrace m_trace;
    sandbox::u64 m_seed;
    std::string m_what;
    std::string m_command;
};

/// A named message id of the client, from the ids header that declares it.
struct NamedMessage {
    sandbox::MessageId id = 0;
    std::string name;
};

/// Every message id that an ids header of the client names, each once. A new feature is in it by having its header.
std::vector<NamedMessage> messageTable();
std::string nameOf(sandbox::MessageId id);

/// A payload changed in one way, and how.
struct Variant {
    std::string what;
    sandbox::Bytes payload;
};

/// The message as it was, then cut short at every length of its first 64 bytes and a few more, with random bytes
/// changed, and with each 16- and 32-bit field of its first 64 bytes set to 0, 1 and its maximum. Those that equal
/// an earlier one are left out.
std::vector<Variant> variantsOf(const sandbox::Bytes& payload, std::mt19937_64& random);

} // namespace faults
