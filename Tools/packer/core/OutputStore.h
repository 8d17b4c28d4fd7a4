#pragma once

#include "Tools/packer/core/Diagnostics.h"
#include "Tools/packer/core/Fingerprint.h"

#include <functional>
#include <map>

namespace packer {

/// The output folder. The steps declare what belongs in it; `commit` then makes what has changed since the last
/// run and removes what is no longer declared. A manifest in the folder remembers what each file was made from.
class OutputStore {
public:
    /// Returns an output's bytes, or reports why it cannot. Runs on any thread.
    using Maker = std::function<std::string(Reporter&)>;

    OutputStore(std::filesystem::path folder, Diagnostics& diagnostics);

    /// Declares an output that is costly to make. A name that is taken, or that leaves the folder, is an error.
    void add(const std::string& name, const Origin& origin, Fingerprint recipe, Maker maker);
    /// Declares an output whose bytes are at hand.
    void add(const std::string& name, const Origin& origin, std::string bytes);
    bool contains(const std::string& name) const { return m_outputs.contains(name); }

    /// Whether the last run had these inputs and succeeded, and all its files are still there.
    bool isUpToDateWith(Fingerprint inputs) const;
    /// Returns the names of the files written.
    std::vector<std::string> commit(Fingerprint inputs);

private:
    struct Output {
        Origin origin;
        std::uint64_t recipe = 0;
        Maker maker;
    };

    bool exists(const std::string& name) const;
    bool make(const std::string& name, const Output& output) const;
    void removeUndeclared();
    void loadManifest();
    void saveManifest() const;

    std::filesystem::path m_folder;
    Diagnostics& m_diagnostics;
    std::map<std::string, Output> m_outputs;
    std::map<std::string, std::uint64_t> m_madeFrom;
    std::uint64_t m_lastInputs = 0;
};

} // namespace packer
