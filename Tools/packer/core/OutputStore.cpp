/*
 * Keeps a folder of generated files in step with the declared outputs, remaking only what is out
 * of date. add() declares an output with the hash of its recipe and a maker; commit(), called
 * after the last add(), deletes undeclared files, runs the makers that are due in parallel and
 * returns the names it has made. A manifest in the folder remembers each file's recipe and the
 * inputs of the last run without errors, by which isUpToDateWith() tells whether a run is needed
 * at all.
 */
#include "Tools/packer/core/OutputStore.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <thread>

namespace packer {

namespace fs = std::filesystem;

namespace {

constexpr const char* kManifestName = ".manifest";
// Stands for a file that is not known to be complete; also what a new entry in the map starts
// with.
constexpr std::uint64_t kUnknown = 0;

/// Whether the name is a file's one spelling within the folder: no empty, "." or ".." step, and nothing hidden.
bool isPlainName(const std::string& name)
{
    // The added slashes let two searches cover the first, middle and last step alike: "" becomes
    // "//", and "../a" becomes "/../a/", which contains "/.".
    const std::string steps = '/' + name + '/';
    return steps.find("//") == std::string::npos && steps.find("/.") == std::string::npos;
}

/// Writes by rename, so that a game running from the folder never reads half a file.
bool writeFile(const fs::path& path, const std::string& bytes)
{
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    // The draft lies beside its target because a rename replaces a file in one step only within
    // one file system. Its leading dot keeps it apart from the outputs, whose names cannot have
    // one.
    const fs::path draft = path.parent_path() / ('.' + path.filename().string() + ".new");
    if (!std::ofstream(draft, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size())).flush())
        return false;
    fs::rename(draft, path, error);
    return !error;
}

void forEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work)
{
    std::atomic<std::size_t> next = 0;
    // Declared after `next`, so destroyed before it: each jthread joins on destruction, and the
    // function returns only when all the work is done.
    std::vector<std::jthread> workers(std::min<std::size_t>(count, std::max(1U, std::thread::hardware_concurrency())));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (std::size_t index = next++; index < count; index = next++)
                work(index);
        });
    }
}

} // namespace

OutputStore::OutputStore(fs::path folder, Diagnostics& diagnostics)
    : m_folder(std::move(folder)), m_diagnostics(diagnostics)
{
    loadManifest();
}

void OutputStore::add(const std::string& name, const Origin& origin, Fingerprint recipe, Maker maker)
{
    if (!isPlainName(name))
        return m_diagnostics.error(origin, "'{}' is not a plain path within the assets", name);
    // Part of each recipe, so a new revision makes all outputs due even if their inputs are the
    // same.
    recipe.add(MIRAVO_MAKER_REVISION);
    const auto [output, added] = m_outputs.try_emplace(name, Output{origin, recipe.value(), std::move(maker)});
    if (!added)
        m_diagnostics.error(origin, "'{}' is already defined at {}", name, output->second.origin.toString());
}

void OutputStore::add(const std::string& name, const Origin& origin, std::string bytes)
{
    const Fingerprint recipe = Fingerprint().add(bytes);
    add(name, origin, recipe, [bytes = std::move(bytes)](Reporter&) { return bytes; });
}

bool OutputStore::isUpToDateWith(Fingerprint inputs) const
{
    // Equal inputs are not enough: a file deleted from the folder since the last run calls for a
    // new one.
    return m_lastInputs == inputs.value() &&
           std::ranges::all_of(m_madeFrom, [this](const auto& entry) { return exists(entry.first); });
}

std::vector<std::string> OutputStore::commit(Fingerprint inputs)
{
    removeUndeclared();
    std::vector<std::string> due;
    for (const auto& [name, output] : m_outputs) {
        // Creates the entry before the workers start. They then assign to separate existing
        // entries through at(), which leaves the map's structure alone and needs no lock.
        std::uint64_t& madeFrom = m_madeFrom[name];
        if (madeFrom == output.recipe && exists(name))
            continue;
        madeFrom = kUnknown;
        due.push_back(name);
    }
    // Should this run be interrupted, the next one must trust none of the files that it was about to replace.
    m_lastInputs = kUnknown;
    saveManifest();

    forEachInParallel(due.size(), [&](std::size_t index) {
        const Output& output = m_outputs.at(due[index]);
        if (make(due[index], output))
            m_madeFrom.at(due[index]) = output.recipe;
    });
    // After an error the inputs stay unknown, so the next run tries again instead of being
    // skipped.
    if (!m_diagnostics.failed())
        m_lastInputs = inputs.value();
    saveManifest();
    // Leaves only the names whose files were really written.
    std::erase_if(due, [this](const std::string& name) { return m_madeFrom.at(name) == kUnknown; });
    return due;
}

bool OutputStore::exists(const std::string& name) const
{
    std::error_code ignored;
    return fs::exists(m_folder.native() + '/' + name, ignored);
}

bool OutputStore::make(const std::string& name, const Output& output) const
{
    Reporter reporter(m_diagnostics, output.origin);
    const std::string bytes = output.maker(reporter);
    if (!reporter.failed() && !writeFile(m_folder / name, bytes))
        reporter.error("cannot write {}", (m_folder / name).string());
    return !reporter.failed();
}

void OutputStore::removeUndeclared()
{
    std::erase_if(m_madeFrom, [this](const auto& entry) {
        if (contains(entry.first))
            return false;
        // Folders that this empties go too; removing any other fails and ends the climb.
        std::error_code ignored;
        for (fs::path path = entry.first; !path.empty() && fs::remove(m_folder / path, ignored);)
            path = path.parent_path();
        return true;
    });
}

void OutputStore::loadManifest()
{
    std::ifstream manifest(m_folder / kManifestName);
    manifest >> m_lastInputs;
    std::uint64_t recipe = kUnknown;
    // ignore() skips the one space after the number, and getline() takes the rest, so names may
    // contain spaces. Without a manifest nothing is read and all outputs are due.
    for (std::string name; manifest >> recipe && std::getline(manifest.ignore(), name);) {
        // Names read back are checked again because removeUndeclared() deletes by them and must
        // not leave the folder.
        if (isPlainName(name))
            m_madeFrom[name] = recipe;
    }
}

void OutputStore::saveManifest() const
{
    std::string text = fmt::format("{}\n", m_lastInputs);
    for (const auto& [name, recipe] : m_madeFrom)
        text += std::to_string(recipe) + ' ' + name + '\n';
    if (!writeFile(m_folder / kManifestName, text))
        m_diagnostics.error({m_folder.string()}, "cannot write to this folder");
}

} // namespace packer
