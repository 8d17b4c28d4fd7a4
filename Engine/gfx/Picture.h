#pragma once

#include "Engine/base/Geometry.h"
#include "Engine/base/Ref.h"
#include "Engine/gfx/Bitmap.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// An image that never changes: a picture file, a rasterised text or a generated mask.
class Picture : public Ref {
public:
    /// `density` is the bitmap's pixels per point.
    explicit Picture(Bitmap bitmap, float density = 1, std::string name = {});

    /// In points.
    Size size() const { return m_size; }
    /// The name it was loaded by; empty for a generated one.
    const std::string& name() const { return m_name; }
    const Bitmap& bitmap() const { return m_bitmap; }
    float density() const { return m_density; }
    /// Never given to another picture, unlike its address.
    std::uint64_t id() const { return m_id; }

    /// This picture seen through a colour matrix. Asking for the same one again is cheap.
    RefPtr<Picture> filtered(const ColorMatrix& matrix) const;

private:
    Bitmap m_bitmap;
    float m_density;
    Size m_size;
    std::string m_name;
    std::uint64_t m_id;
    mutable ColorMatrix m_lastMatrix{};
    mutable RefPtr<Picture> m_lastFiltered;
};

/// The picture cache. Sprite frames and whole pictures share it: a frame is a file named like the frame, found
/// through the search paths on first use, and a sheet is a list of frames that are kept together.
namespace pictures {

/// Null and an error line when it is missing or damaged.
RefPtr<Picture> get(std::string_view name);
/// Null, quietly, when there is no such picture.
RefPtr<Picture> find(std::string_view name);

/// Keeps the frames that the file lists, one to a line, from being dropped once loaded. Adding it again is cheap.
void addSheet(std::string_view name);
void removeSheet(std::string_view name);
/// Drops the pictures that nothing shows, except the most recently used few, and keeps their pixels packed. Loading
/// one does this too.
void dropUnused();
/// Starts decoding these PNG pictures in a child process, from the files that their names find now, so that their
/// first use takes them ready. One that its name finds elsewhere by then is read again. Call it on the main thread.
void decodeAhead(const std::vector<std::string>& names);
/// Forgets those decoded ahead that were not used.
void dropAhead();
/// Forgets every picture and sheet. Those on show live on with their nodes.
void clear();

/// A picture of one colour that is clear wherever `shape`, stretched over `hole`, is opaque.
RefPtr<Picture> withHole(Size size, Color fill, const Picture& shape, const Rect& hole);

} // namespace pictures
} // namespace engine
