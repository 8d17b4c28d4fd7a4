/*
 * Reads a layout by path or from bytes, and builds a fresh node tree from it. The parsed elements
 * are constant and shared, so a file that is used again skips parsing and goes straight to the
 * Builder. Any failure becomes a null source, which instantiate() turns into an empty Layout.
 */
#include "Engine/layout/Layout.h"

#include "Engine/base/Immortal.h"
#include "Engine/base/Log.h"
#include "Engine/layout/Builder.h"
#include "Engine/services/FileMemo.h"
#include "Engine/services/Files.h"

#include <unordered_map>

namespace engine {
namespace {

using Source = std::shared_ptr<const layout::Element>;

constexpr std::string_view kExtension = ".ccbi";
constexpr int kDeepestEmbedding = 6;

Source parse(std::string_view bytes, std::string_view name)
{
    std::string problem;
    if (auto root = layout::parseLayout(bytes, problem))
        return std::make_shared<const layout::Element>(std::move(*root));
    log::error("layout \"{}\" is damaged: {}", name, problem);
    return nullptr;
}

Source loadFromDisk(const std::string& name)
{
    // By full path, so that a file that a patch puts ahead on the search paths is noticed.
    static Immortal<std::unordered_map<std::string, Source>> parsed;
    const auto path = files::find(name);
    if (const auto found = path ? parsed->find(*path) : parsed->end(); found != parsed->end())
        return found->second;

    const auto bytes = path ? files::read(*path) : std::nullopt;
    if (!bytes) {
        log::error("layout \"{}\" is missing", name);
        return nullptr;
    }
    const Source source = parse(*bytes, name);
    // Only good results are kept, so a damaged file is parsed and reported again at the next
    // request.
    if (source)
        parsed->emplace(*path, source);
    return source;
}

Source load(const std::string& name)
{
    // Keyed by the name as asked for, which spares a known layout the search for its full path.
    static Immortal<files::Memo<Source>> memo;
    if (const Source* known = memo->find(name))
        return *known;
    const Source source = loadFromDisk(name);
    if (source)
        memo->add(name, source);
    return source;
}

Layout instantiate(const Source& source, std::string_view name, LayoutOwner* owner, int depth = 0)
{
    if (!source)
        return {};
    // The layout asked for has depth 0, so embeddings down to depth 6 are built and the seventh is
    // refused. Without this, a layout that embeds itself would recurse without end.
    if (depth > kDeepestEmbedding) {
        log::error("layout \"{}\" embeds itself", name);
        return {};
    }
    // Embedded layouts share the owner, which is therefore asked about their members and taps as
    // well.
    const auto embed = [&](std::string_view path) {
        return instantiate(load(std::string(path)), path, owner, depth + 1).root;
    };
    return layout::Builder(source, name, owner, embed).build();
}

} // namespace

TapHandler LayoutOwner::findTapHandler(std::string_view)
{
    // Does nothing but is not empty, since the Builder logs an error for an empty handler.
    return [](Node&) {};
}

Layout readLayout(std::string_view path, LayoutOwner* owner)
{
    const std::string name = fmt::format("{}{}", path, path.ends_with(kExtension) ? "" : kExtension);
    return instantiate(load(name), name, owner);
}

Layout readLayoutBytes(std::string_view bytes, LayoutOwner* owner)
{
    // Bytes have no path to be remembered by, so they are parsed at each call.
    constexpr std::string_view kName = "(in memory)";
    return instantiate(parse(bytes, kName), kName, owner);
}

} // namespace engine
