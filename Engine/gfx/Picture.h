#pragma once

#include "Engine/base/Geometry.h"
#include "Engine/base/Ref.h"

#include <string>
#include <string_view>

namespace engine {

/// An image that never changes: a picture file, a rasterised text or a generated mask.
class Picture : public Ref {
public:
    /// In points.
    Size size() const { return m_size; }
    /// The name it was loaded by; empty for a generated one.
    const std::string& name() const { return m_name; }

private:
    Size m_size;
    std::string m_name;
};

/// The picture cache. Sprite frames and whole pictures share it: a frame is a file named like the frame, found
/// through the search paths on first use, and a sheet is a list of frames that are loaded together.
namespace pictures {

/// Null and an error line when it is missing or damaged.
RefPtr<Picture> get(std::string_view name);
/// Null, quietly, when there is no such picture.
RefPtr<Picture> find(std::string_view name);

/// Loads the sheet's frames ahead of their use. Adding it again is cheap.
void addSheet(std::string_view name);
void removeSheet(std::string_view name);
/// Drops the pictures that nothing shows.
void dropUnused();

} // namespace pictures
} // namespace engine
