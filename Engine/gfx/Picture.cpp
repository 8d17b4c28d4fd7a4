#include "Engine/gfx/Picture.h"

#include "Engine/base/Immortal.h"
#include "Engine/base/Log.h"
#include "Engine/gfx/LruCache.h"
#include "Engine/services/Files.h"

#include <algorithm>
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

constexpr std::size_t kBudgetBytes = 48 << 20;

struct Cache {
    LruCache<std::string, RefPtr<Picture>> loaded;
    std::map<std::string, std::set<std::string>, std::less<>> sheets;
    std::vector<std::string> searchPaths;
};

Cache& cache()
{
    static Immortal<Cache> instance;
    return *instance;
}

/// Nothing when there is no such file; null and an error line when it is damaged.
std::optional<RefPtr<Picture>> load(std::string_view name)
{
    // Under other search paths a name may mean another file.
    if (cache().searchPaths != files::searchPaths()) {
        cache().searchPaths = files::searchPaths();
        cache().loaded.clear();
    }
    if (const RefPtr<Picture>* known = cache().loaded.find(name))
        return *known;

    const std::optional<std::string> bytes = files::read(name);
    if (!bytes)
        return std::nullopt;
    Bitmap bitmap = Bitmap::decode(*bytes);
    if (bitmap.isEmpty()) {
        log::error("The picture \"{}\" is damaged", name);
        return RefPtr<Picture>();
    }
    const RefPtr<Picture> picture = make<Picture>(std::move(bitmap), 1.f, std::string(name));
    return cache().loaded.add(picture->name(), picture, picture->bitmap().byteCount());
}

bool isInSheet(const std::string& name)
{
    return std::ranges::any_of(cache().sheets, [&](const auto& sheet) { return sheet.second.contains(name); });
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
    for (std::string frame; std::getline(list, frame);)
        frames.insert(frame);
}

void removeSheet(std::string_view name)
{
    cache().sheets.erase(std::string(name));
}

void dropUnused()
{
    cache().loaded.trim(kBudgetBytes, [](const std::string& name, const RefPtr<Picture>& picture) {
        return picture->referenceCount() == 1 && !isInSheet(name);
    });
}

void clear()
{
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
