/*
 * Holds pixel storage and reuses it: a destroyed image leaves its buffer in a list of its thread,
 * sorted by capacity, and a new image takes the smallest one that is large enough.
 */
#include "Tools/packer/raster/Image.h"

#include <algorithm>

namespace packer {
namespace {

/// The storage of finished images, smallest first. Fresh memory costs several times more than painting on it.
thread_local std::vector<std::vector<Pixel>> spareBuffers;

std::vector<Pixel> takeBuffer(std::size_t size)
{
    std::vector<Pixel> buffer;
    if (!spareBuffers.empty()) {
        const auto fit = std::ranges::lower_bound(spareBuffers, size, {}, &std::vector<Pixel>::capacity);
        // If none is large enough, the largest is taken and grows in assign.
        const auto taken = std::min(fit, spareBuffers.end() - 1);
        buffer = std::move(*taken);
        spareBuffers.erase(taken);
    }
    buffer.assign(size, Pixel());
    return buffer;
}

} // namespace

Pixel Gradient::at(float share) const
{
    // Needs at least one stop. With three stops, a share of 0.75 gives position 1.5, halfway
    // between the last two.
    const std::size_t last = stops.size() - 1;
    const float position = std::clamp(share, 0.F, 1.F) * float(last);
    const auto index = std::size_t(position);
    return stops[index].towards(stops[std::min(index + 1, last)], position - float(index));
}

Image::Image(Extent extent)
    : m_extent(extent), m_pixels(takeBuffer(std::size_t(extent.width) * std::size_t(extent.height)))
{}

Image::Image(const Image& other) : Image(other.m_extent)
{
    m_pixels = other.m_pixels;
}

Image& Image::operator=(Image other) noexcept
{
    m_extent = other.m_extent;
    // The old pixels leave with the parameter, whose destructor puts them among the spare buffers.
    m_pixels.swap(other.m_pixels);
    return *this;
}

Image::~Image()
{
    // An image that was moved from has no storage to give back.
    if (m_pixels.empty())
        return;
    const auto place = std::ranges::lower_bound(spareBuffers, m_pixels.capacity(), {}, &std::vector<Pixel>::capacity);
    spareBuffers.insert(place, std::move(m_pixels));
}

} // namespace packer
