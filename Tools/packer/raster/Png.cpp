/*
 * Turns premultiplied pixels into bytes with straight alpha and has libpng compress them in
 * memory. Fully transparent pixels get a colour too, averaged from their surroundings.
 */
#include "Tools/packer/raster/Png.h"

#include <png.h>

#include <algorithm>

namespace packer {
namespace {

png_byte toByte(float share)
{
    // Adding a half rounds to the nearest step: 0.5 becomes 128. Values above 1 are cut off first.
    return png_byte(std::min(share, 1.F) * 255 + 0.5F);
}

/// A renderer that scales the picture mixes in the colour of transparent pixels, so they take their neighbours'.
Pixel neighbourhood(const Image& image, int x, int y)
{
    Pixel sum;
    for (int dy = -1; dy <= 1; ++dy) {
        // Premultiplied colours weigh themselves by alpha, so dividing this sum by its own alpha
        // gives a proper average.
        for (int dx = -1; dx <= 1; ++dx)
            sum = sum + image.sample(x + dx, y + dy);
    }
    return sum;
}

std::vector<png_byte> toStraightBytes(const Image& image)
{
    std::vector<png_byte> bytes(std::size_t(image.width() * image.height()) * 4);
    png_byte* out = bytes.data();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Pixel pixel = image.row(y)[x];
            const png_byte alpha = toByte(pixel.a);
            const Pixel source = alpha > 0 ? pixel : neighbourhood(image, x, y);
            // Undoes the premultiplication. The limit avoids dividing by zero where the whole
            // neighbourhood is empty.
            const Pixel color = source.a > 1e-6F ? source * (1 / source.a) : Pixel();
            *out++ = toByte(color.r);
            *out++ = toByte(color.g);
            *out++ = toByte(color.b);
            *out++ = alpha;
        }
    }
    return bytes;
}

} // namespace

std::optional<std::string> encodePng(const Image& image)
{
    png_image header{};
    header.version = PNG_IMAGE_VERSION;
    header.width = png_uint_32(image.width());
    header.height = png_uint_32(image.height());
    header.format = PNG_FORMAT_RGBA;
    header.flags = PNG_IMAGE_FLAG_FAST;

    // An upper bound; the write replaces it with the real size, to which the string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
    std::string data(size, '\0');
    if (!png_image_write_to_memory(&header, data.data(), &size, 0, toStraightBytes(image).data(), 0, nullptr))
        return std::nullopt;
    data.resize(size);
    return data;
}

} // namespace packer
