#pragma once

#include <cstddef>
#include <vector>

namespace packer {

/// A colour from 0 to 1, already multiplied by its alpha, so that blending and scaling leave no dark fringes.
struct Pixel {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    static Pixel fromBytes(int red, int green, int blue, int alpha)
    {
        return Pixel{float(red) / 255, float(green) / 255, float(blue) / 255, 1} * (float(alpha) / 255);
    }

    Pixel operator+(Pixel other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    Pixel operator*(Pixel other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    Pixel operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    Pixel over(Pixel below) const { return *this + below * (1 - a); }
    Pixel towards(Pixel other, float share) const { return *this * (1 - share) + other * share; }
};

inline constexpr Pixel kWhite{1, 1, 1, 1};
inline constexpr Pixel kBlack{0, 0, 0, 1};

/// Evenly spaced colours from top to bottom, or from left to right.
struct Gradient {
    std::vector<Pixel> stops{Pixel()};
    bool across = false;

    Pixel at(float share) const;
};

struct Extent {
    int width = 1;
    int height = 1;

    bool operator==(const Extent&) const = default;
};

/// Pixels in rows from the top; transparent when new.
class Image {
public:
    explicit Image(Extent extent = {});
    Image(const Image& other);
    Image(Image&&) = default;
    Image& operator=(Image other) noexcept;
    ~Image();

    Extent extent() const { return m_extent; }
    int width() const { return m_extent.width; }
    int height() const { return m_extent.height; }

    Pixel* row(int y) { return m_pixels.data() + y * m_extent.width; }
    const Pixel* row(int y) const { return m_pixels.data() + y * m_extent.width; }
    /// Transparent outside the image.
    Pixel sample(int x, int y) const { return x < 0 || y < 0 || x >= width() || y >= height() ? Pixel() : row(y)[x]; }

    /// Calls `visit(pixel, x, y)` for every pixel.
    template <typename Visit>
    void forEach(Visit visit)
    {
        for (int y = 0; y < height(); ++y) {
            Pixel* const pixels = row(y);
            for (int x = 0; x < width(); ++x)
                visit(pixels[x], x, y);
        }
    }

private:
    Extent m_extent;
    std::vector<Pixel> m_pixels;
};

} // namespace packer
