#include "Engine/gfx/Picture.h"

#include "Engine/base/Immortal.h"
#include "Engine/base/Log.h"
#include "Engine/gfx/LruCache.h"
#include "Engine/gfx/Pixels.h"
#include "Engine/services/Files.h"

#include <lz4.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

namespace engine {
namespace {

std::uint64_t g_lastId = 0;

} // namespace

Picture::Picture(Bitmap bitmap, float density, std::string name)
    : m_bitmap(std::move(bitmap)), m_density(density), m_size(m_bitmap.width() / density, m_bitmap.height() / density),
      m_name(std::move(name)), m_id(++g_lastId)
{}

RefPtr<Picture> Picture::filtered(const ColorMatrix& matrix) const
{
    if (!m_lastFiltered || matrix != m_lastMatrix) {
        m_lastMatrix = matrix;
        m_lastFiltered = make<Picture>(m_bitmap.filtered(matrix), m_density, m_name);
    }
    return m_lastFiltered;
}

namespace pictures {
namespace {

/// Of the pictures as they are drawn. Features come and go without a change of scene, each with its own art.
constexpr std::size_t kBudgetBytes = 8 << 20;
/// Of those that nothing shows, packed; about a sixth of their pixels.
constexpr std::size_t kPackedBudgetBytes = 24 << 20;
/// What the caches keep beside the pixels.
constexpr std::size_t kEntryBytes = 256;

/// The pixels of a picture that nothing shows, squeezed. Unpacking them is several times quicker than decoding the
/// file again, so a window that comes back is quick to show.
struct Packed {
    int width = 0;
    int height = 0;
    std::string bytes;
};

Packed pack(const Bitmap& bitmap)
{
    // One buffer for all, so that packing leaves no holes of its own.
    struct Scratch {
        std::unique_ptr<char[]> bytes;
        int size = 0;
    };
    static Immortal<Scratch> scratch;
    const std::span<const std::uint32_t> all = pixels::of(bitmap);
    const int size = int(all.size_bytes());
    if (const int bound = LZ4_compressBound(size); bound > scratch->size)
        *scratch = {std::make_unique_for_overwrite<char[]>(std::size_t(bound)), bound};
    const int length =
        LZ4_compress_default(reinterpret_cast<const char*>(all.data()), scratch->bytes.get(), size, scratch->size);
    return {bitmap.width(), bitmap.height(), std::string(scratch->bytes.get(), std::size_t(std::max(length, 0)))};
}

/// Empty when the bytes do not make the whole picture.
Bitmap unpack(const Packed& packed)
{
    Bitmap bitmap(packed.width, packed.height);
    const std::span<std::uint32_t> all = pixels::of(bitmap);
    const int size = int(all.size_bytes());
    if (all.empty() || LZ4_decompress_safe(packed.bytes.data(), reinterpret_cast<char*>(all.data()),
                                           int(packed.bytes.size()), size) != size)
        return {};
    return bitmap;
}

/// A picture that a child process decodes, and the file that it comes from.
struct Ahead {
    std::string path;
    Bitmap bitmap;
};

struct Cache {
    LruCache<std::string, RefPtr<Picture>> loaded;
    LruCache<std::string, Packed> packed;
    std::map<std::string, Ahead, std::less<>> ahead;
    /// Of the pictures ahead, until it has ended.
    pid_t decoder = 0;
    std::map<std::string, std::set<std::string>, std::less<>> sheets;
    /// How many sheets list each frame: the cache is trimmed at every load.
    std::map<std::string, int, std::less<>> listings;
    std::vector<std::string> searchPaths;
};

Cache& cache()
{
    static Immortal<Cache> instance;
    return *instance;
}

/// Waits for the child that decodes the pictures ahead, and forgets them all if it failed.
void awaitDecoder()
{
    int status = 0;
    const bool decoded = waitpid(std::exchange(cache().decoder, 0), &status, 0) > 0 && WIFEXITED(status) &&
                         WEXITSTATUS(status) == EXIT_SUCCESS;
    if (!decoded)
        cache().ahead.clear();
}

/// Empty unless it was decoded ahead from the file that its name finds now.
Bitmap takeAhead(std::string_view name)
{
    if (cache().ahead.empty())
        return {};
    if (cache().decoder)
        awaitDecoder();
    const auto entry = cache().ahead.find(name);
    if (entry == cache().ahead.end())
        return {};
    Ahead ahead = std::move(entry->second);
    cache().ahead.erase(entry);
    return files::find(name) == ahead.path ? std::move(ahead.bitmap) : Bitmap();
}

/// Nothing when there is no such file; null and an error line when it is damaged.
std::optional<RefPtr<Picture>> load(std::string_view name)
{
    // Under other search paths a name may mean another file.
    if (cache().searchPaths != files::searchPaths()) {
        cache().searchPaths = files::searchPaths();
        cache().loaded.clear();
        cache().packed.clear();
    }
    if (const RefPtr<Picture>* known = cache().loaded.find(name))
        return *known;

    Bitmap bitmap = takeAhead(name);
    if (const Packed* packed = bitmap.isEmpty() ? cache().packed.find(name) : nullptr)
        bitmap = unpack(*packed);
    if (bitmap.isEmpty()) {
        const std::optional<std::string> bytes = files::read(name);
        if (!bytes)
            return std::nullopt;
        bitmap = Bitmap::decode(*bytes);
    }
    if (bitmap.isEmpty()) {
        log::error("The picture \"{}\" is damaged", name);
        return RefPtr<Picture>();
    }
    const RefPtr<Picture> picture = make<Picture>(std::move(bitmap), 1.f, std::string(name));
    cache().loaded.add(picture->name(), picture, picture->bitmap().byteCount() + kEntryBytes);
    dropUnused();
    return picture;
}

bool isInSheet(const std::string& name)
{
    return cache().listings.contains(name);
}

} // namespace

RefPtr<Picture> get(std::string_view name)
{
    const std::optional<RefPtr<Picture>> picture = load(name);
    if (!picture)
        log::error("The picture \"{}\" is missing", name);
    return picture.value_or(nullptr);
}

RefPtr<Picture> find(std::string_view name)
{
    return load(name).value_or(nullptr);
}

void addSheet(std::string_view name)
{
    if (cache().sheets.contains(name))
        return;
    std::set<std::string>& frames = cache().sheets[std::string(name)];
    std::istringstream list(files::read(name).value_or(""));
    for (std::string frame; std::getline(list, frame);) {
        if (frames.insert(frame).second)
            ++cache().listings[frame];
    }
}

void removeSheet(std::string_view name)
{
    const auto sheet = cache().sheets.find(name);
    if (sheet == cache().sheets.end())
        return;
    for (const std::string& frame : sheet->second) {
        if (const auto listing = cache().listings.find(frame); --listing->second == 0)
            cache().listings.erase(listing);
    }
    cache().sheets.erase(sheet);
}

void dropUnused()
{
    cache().loaded.trim(kBudgetBytes, [](const std::string& name, const RefPtr<Picture>& picture) {
        if (picture->referenceCount() != 1 || isInSheet(name))
            return false;
        // Packed once, a picture stays packed: dropping it again costs nothing.
        if (!cache().packed.find(name)) {
            Packed packed = pack(picture->bitmap());
            const std::size_t cost = packed.bytes.size() + kEntryBytes;
            cache().packed.add(name, std::move(packed), cost);
            cache().packed.trim(kPackedBudgetBytes);
        }
        return true;
    });
}

void decodeAhead(const std::vector<std::string>& names)
{
    dropAhead();
    std::vector<std::pair<Bitmap*, std::string>> work;
    for (const std::string& name : names) {
        std::optional<std::string> path = files::find(name);
        std::optional<std::string> bytes = path ? files::readPath(*path) : std::nullopt;
        // Another format, or a damaged file, is left to its first use, which says so.
        Bitmap bitmap = bytes ? Bitmap::sharedForPng(*bytes) : Bitmap();
        if (bitmap.isEmpty())
            continue;
        const auto [entry, isNew] = cache().ahead.try_emplace(name, Ahead{std::move(*path), std::move(bitmap)});
        if (isNew)
            work.emplace_back(&entry->second.bitmap, std::move(*bytes));
    }
    if (work.empty())
        return;
    // A process, not a thread: a process that has had a second thread, even one that has ended, takes the C
    // library's locks for good, and that made the input method's reading of its composition table, as the window
    // opens, some ten milliseconds slower.
    const pid_t child = fork();
    if (child == 0) {
        const bool decoded = std::ranges::all_of(work, [](auto& job) { return job.first->readPng(job.second); });
        _exit(decoded ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    if (child < 0)
        cache().ahead.clear();
    cache().decoder = std::max(child, 0);
}

void dropAhead()
{
    if (cache().decoder)
        awaitDecoder();
    cache().ahead.clear();
}

void clear()
{
    dropAhead();
    cache() = {};
}

RefPtr<Picture> withHole(Size size, Color fill, const Picture& shape, const Rect& hole)
{
    const auto whole = [](float points) { return int(std::lround(points)); };
    Bitmap bitmap(whole(size.width), whole(size.height), fill);
    bitmap.punch(shape.bitmap().scaled(shape.bitmap().area(), whole(hole.size.width), whole(hole.size.height)),
                 whole(hole.left()), whole(size.height - hole.top()));
    return make<Picture>(std::move(bitmap));
}

} // namespace pictures
} // namespace engine
