/*
 * Renders a map image in two stages. First the caller's elevation and water functions and two
 * noise fields are sampled on a coarse grid, and gradients are derived from the finished
 * elevations. Then each pixel interpolates all six fields and becomes either water or land, where
 * land goes through cover, shading, grain and contour line in that order. Colours stay in floating
 * point until toRgb, so steps in between may leave the range 0 to 255.
 */
#include "terrain.h"

#include "noise.h"
#include "rng.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace demo {

namespace {

// The terrain is sampled every kStep pixels and interpolated in between: the
// relief is smooth at that scale and sampling is the expensive part.
constexpr int kStep = 3;

struct Rgb
{
    double r, g, b;
};

Rgb mix(Rgb a, Rgb b, double t)
{
    return { a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t };
}

constexpr Rgb kValley { 216, 231, 178 };
constexpr Rgb kAlpine { 236, 233, 196 };
constexpr Rgb kForest { 150, 192, 128 };
constexpr Rgb kRock { 206, 198, 188 };
constexpr Rgb kSnow { 248, 250, 253 };
constexpr Rgb kWaterShallow { 170, 211, 238 };
constexpr Rgb kWaterDeep { 120, 174, 222 };
constexpr Rgb kShore { 86, 140, 196 };
constexpr Rgb kContour { 160, 118, 70 };
constexpr Rgb kGlacierContour { 110, 150, 196 };

// One sampled field on the coarse grid, read back with bilinear interpolation.
class Grid
{
public:
    Grid(int w, int h)
        : m_w(w)
        , m_h(h)
        , m_v(size_t(w) * size_t(h))
    { }
    float &at(int i, int j) { return m_v[size_t(j) * size_t(m_w) + size_t(i)]; }
    float at(int i, int j) const { return m_v[size_t(j) * size_t(m_w) + size_t(i)]; }
    int width() const { return m_w; }
    int height() const { return m_h; }

    double sample(int i, int j, double fx, double fy) const
    {
        // Reads the cell's right and lower neighbours too, so i and j must stay below the last
        // column and row.
        const double top = at(i, j) + fx * (at(i + 1, j) - at(i, j));
        const double bottom = at(i, j + 1) + fx * (at(i + 1, j + 1) - at(i, j + 1));
        return top + fy * (bottom - top);
    }

private:
    int m_w, m_h;
    std::vector<float> m_v;
};

struct Fields
{
    Fields(int w, int h)
        : elevation(w, h)
        , water(w, h)
        , forest(w, h)
        , rough(w, h)
        , gx(w, h)
        , gy(w, h)
    { }
    Grid elevation, water, forest, rough, gx, gy;
};

Fields sampleFields(const TerrainInput &input)
{
    // Grid index 0 lies one step outside the image, so the input functions are also called with
    // coordinates of -3. The extra columns also cover the right edge: width 302 gives 103 columns,
    // and pixel 301 reads columns 101 and 102, the last one.
    const int w = input.size.width() / kStep + 3;
    const int h = input.size.height() / kStep + 3;
    Fields f(w, h);
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            const double x = (i - 1) * kStep;
            const double y = (j - 1) * kStep;
            f.elevation.at(i, j) = float(input.elevation(x, y));
            f.water.at(i, j) = float(input.water(x, y));
            f.forest.at(i, j) = float(fbm(x / 260.0, y / 260.0, 3, input.seed + 7));
            f.rough.at(i, j) = float(fbm(x / 90.0, y / 90.0, 2, input.seed + 11));
        }
    }
    // Gradient in metres per pixel, by central differences.
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            const int l = std::max(i - 1, 0), r = std::min(i + 1, w - 1);
            const int t = std::max(j - 1, 0), b = std::min(j + 1, h - 1);
            // Dividing by the real distance keeps border cells correct: it is 6 pixels inside the
            // grid but 3 at an edge, where one neighbour is the cell itself. The elevations of
            // later rows are needed here, hence the separate pass.
            f.gx.at(i, j) = (f.elevation.at(r, j) - f.elevation.at(l, j)) / float((r - l) * kStep);
            f.gy.at(i, j) = (f.elevation.at(i, b) - f.elevation.at(i, t)) / float((b - t) * kStep);
        }
    }
    return f;
}

struct Sample
{
    double elevation, water, forest, rough, gx, gy;
};

Rgb landCover(const Sample &s, double slope)
{
    // Noise shifts the height so that the zones don't end along a contour: a roughness of 0.7
    // counts as 52 m higher. Later mixes cover earlier ones, so snow lies over rock and rock over
    // forest.
    const double e = s.elevation + (s.rough - 0.5) * 260.0;
    Rgb c = mix(kValley, kAlpine, smoothstep(1100.0, 2100.0, e));
    const double forest = smoothstep(0.47, 0.53, s.forest) * smoothstep(820.0, 900.0, e)
        * (1.0 - smoothstep(1750.0, 1950.0, e)) * (1.0 - smoothstep(0.9, 1.2, slope));
    c = mix(c, kForest, forest);
    const double rock = std::max(smoothstep(2250.0, 2450.0, e), smoothstep(1.0, 1.5, slope + s.rough * 0.3));
    c = mix(c, kRock, rock);
    return mix(c, kSnow, smoothstep(2850.0, 2950.0, e));
}

// Brightens slopes facing the light (north-west, high) and darkens the others;
// flat ground keeps its colour.
double hillShade(const Sample &s, double metresPerPixel)
{
    // Turns metres per pixel into a true slope. Ground rising eastwards by 5 m per pixel at 5 m
    // per pixel has nx = -1, so shade is (0.5 + 0.7071) / 1.414 = 0.854 and the factor about 1.11.
    // Flat ground gives exactly lz and so a factor of 1.
    const double exaggeration = 1.0 / metresPerPixel;
    const double nx = -s.gx * exaggeration, ny = -s.gy * exaggeration;
    const double len = std::sqrt(nx * nx + ny * ny + 1.0);
    constexpr double lx = -0.5, ly = -0.5, lz = 0.7071;
    const double shade = (nx * lx + ny * ly + lz) / len;
    return std::clamp(1.0 + 0.75 * (shade - lz), 0.66, 1.15);
}

// Coverage of the contour line through this pixel, 0 when none is near.
double contourCoverage(double elevation, double gradient, bool &index)
{
    // On nearly flat ground a contour would be a wide smear; fade it out.
    const double flatFade = smoothstep(0.12, 0.45, gradient);
    // This return also protects the division below: past it, the gradient is greater than 0.12.
    // The index flag is left as the caller set it.
    if (flatFade <= 0.0)
        return 0.0;
    const double level = elevation / 100.0;
    const double nearest = std::round(level);
    index = int(nearest) % 5 == 0;
    // Height difference over gradient gives the distance in pixels. At 1498 m and 4 m per pixel
    // the nearest line is 1500 m, a bold one, 2 / 4 = 0.5 pixels away; the coverage is 0.75 + 0.5
    // - 0.5 = 0.75, weighted to 0.525.
    const double distance = std::abs(level - nearest) * 100.0 / gradient;
    const double halfWidth = index ? 0.75 : 0.4;
    return std::clamp(halfWidth + 0.5 - distance, 0.0, 1.0) * (index ? 0.7 : 0.45) * flatFade;
}

Rgb waterColour(double depth)
{
    if (depth < 0.02)
        return kShore;
    return mix(kWaterShallow, kWaterDeep, smoothstep(0.05, 0.6, depth));
}

Rgb landColour(const Sample &s, double metresPerPixel, quint32 grain)
{
    const double gradient = std::sqrt(s.gx * s.gx + s.gy * s.gy);
    Rgb c = landCover(s, gradient / metresPerPixel);
    const double light = hillShade(s, metresPerPixel);
    // The low byte of the hash becomes an offset from -5 to +5, equal for all channels, so the
    // grain changes brightness and not hue. The contour is mixed in afterwards and is neither
    // shaded nor grained itself.
    const double speckle = (double(grain & 0xFF) / 255.0 - 0.5) * 10.0;
    c = { c.r * light + speckle, c.g * light + speckle, c.b * light + speckle };
    bool index = false;
    const double line = contourCoverage(s.elevation, gradient, index);
    if (line > 0.0)
        c = mix(c, s.elevation > 2850.0 ? kGlacierContour : kContour, line);
    return c;
}

QRgb toRgb(Rgb c)
{
    // Clamping is needed because qRgb keeps only the low 8 bits: snow at full light has a blue of
    // about 290, which would wrap round to 34.
    const auto channel = [](double v) { return int(std::clamp(v, 0.0, 255.0)); };
    return qRgb(channel(c.r), channel(c.g), channel(c.b));
}

Sample sampleAt(const Fields &f, int x, int y)
{
    // The added 1 skips the border column of sampleFields. Pixel 7 gives i = 3, the sample taken
    // at x 6, and fx = 1/3.
    const int i = x / kStep + 1, j = y / kStep + 1;
    const double fx = double(x % kStep) / kStep, fy = double(y % kStep) / kStep;
    return { f.elevation.sample(i, j, fx, fy), f.water.sample(i, j, fx, fy), f.forest.sample(i, j, fx, fy),
        f.rough.sample(i, j, fx, fy), f.gx.sample(i, j, fx, fy), f.gy.sample(i, j, fx, fy) };
}

} // namespace

QImage renderTerrain(const TerrainInput &input)
{
    const Fields fields = sampleFields(input);
    QImage image(input.size, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const Sample s = sampleAt(fields, x, y);
            line[x] = toRgb(
                s.water > 0.0 ? waterColour(s.water) : landColour(s, input.metresPerPixel, hash2(x, y, input.seed)));
        }
    }
    return image;
}

} // namespace demo
