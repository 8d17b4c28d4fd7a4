#pragma once

#include "Tools/packer/recipes/Statement.h"

namespace packer {

/// The words of one layer after its kind: plain values in order, `key=value` options and flags. Each is taken once,
/// and `finish` refuses what nobody took. After an error the getters return harmless values.
class Arguments {
public:
    Arguments(Words words, Reporter& reporter);

    /// The next plain value; `what` names it in the error if there is none.
    std::string_view value(std::string_view what);
    std::optional<std::string_view> optionalValue();
    std::optional<std::string_view> option(std::string_view key);
    /// The option as a number within the limits.
    float number(std::string_view key, float fallback, float lowest, float highest);
    bool flag(std::string_view name);
    void finish();

    float toNumber(std::string_view text, float lowest, float highest);
    Reporter& reporter() { return m_reporter; }

private:
    template <typename Test>
    const Word* take(Test test);

    std::vector<const Word*> m_left;
    Reporter& m_reporter;
};

} // namespace packer
