/*
 * Computes repeatable noise from a position and a seed. Grid corners get hashed values or
 * directions, which are blended smoothly across each cell. fbm layers value noise for soft
 * variation, while ridged folds gradient noise into crests. Nothing is stored between calls, so
 * the order of calls does not matter.
 */
#include "noise.h"

#include "rng.h"

#include <algorithm>
#include <cmath>

namespace demo {

namespace {

double lattice(qint32 x, qint32 y, quint32 seed)
{
    // Keeps the upper 24 bits of a 32-bit hash and divides by 2^24, which gives a value from 0 to
    // just below 1.
    return double(hash2(x, y, seed) >> 8) * (1.0 / 16777216.0);
}

double fade(double t)
{
    // The slope is zero at 0 and 1, so neighbouring cells join without a crease; 0.25 becomes
    // about 0.156.
    return t * t * (3.0 - 2.0 * t);
}

struct Gradient
{
    double x, y;
};

// Sixteen unit vectors evenly round the circle.
constexpr Gradient kGradients[16] = { { 1.0, 0.0 }, { 0.92388, 0.38268 }, { 0.70711, 0.70711 }, { 0.38268, 0.92388 },
    { 0.0, 1.0 }, { -0.38268, 0.92388 }, { -0.70711, 0.70711 }, { -0.92388, 0.38268 }, { -1.0, 0.0 },
    { -0.92388, -0.38268 }, { -0.70711, -0.70711 }, { -0.38268, -0.92388 }, { 0.0, -1.0 }, { 0.38268, -0.92388 },
    { 0.70711, -0.70711 }, { 0.92388, -0.38268 } };

double quintic(double t)
{
    return t * t * t * (t * (t * 6.0 - 15.0) + 10.0);
}

// Gradient noise in [-1, 1]: fewer round blobs than value noise.
double gradientNoise(double x, double y, quint32 seed)
{
    // floor, unlike a plain cast, also works below zero: -0.3 belongs to cell -1 with offset 0.7.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const auto ix = qint32(fx);
    const auto iy = qint32(fy);
    const double dx = x - fx, dy = y - fy;
    const auto corner = [&](qint32 cx, qint32 cy, double ox, double oy) {
        const Gradient &g = kGradients[hash2(ix + cx, iy + cy, seed) & 15u];
        return g.x * (dx - ox) + g.y * (dy - oy);
    };
    const double tx = quintic(dx), ty = quintic(dy);
    const double top = corner(0, 0, 0, 0) + tx * (corner(1, 0, 1, 0) - corner(0, 0, 0, 0));
    const double bottom = corner(0, 1, 0, 1) + tx * (corner(1, 1, 1, 1) - corner(0, 1, 0, 1));
    // With unit gradients the blend stays within about 0.71 either way, so 1.41 stretches it to
    // nearly the full range.
    return std::clamp((top + ty * (bottom - top)) * 1.41, -1.0, 1.0);
}

} // namespace

double valueNoise(double x, double y, quint32 seed)
{
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const auto ix = qint32(fx);
    const auto iy = qint32(fy);
    const double tx = fade(x - fx);
    const double ty = fade(y - fy);
    const double top = lattice(ix, iy, seed) + tx * (lattice(ix + 1, iy, seed) - lattice(ix, iy, seed));
    const double bottom = lattice(ix, iy + 1, seed) + tx * (lattice(ix + 1, iy + 1, seed) - lattice(ix, iy + 1, seed));
    return top + ty * (bottom - top);
}

double fbm(double x, double y, int octaves, quint32 seed)
{
    double sum = 0.0;
    double amplitude = 0.5;
    double weight = 0.0;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * valueNoise(x, y, seed + quint32(i) * 101u);
        weight += amplitude;
        amplitude *= 0.5;
        // Rotate a little between octaves so the lattice does not show.
        const double nx = 1.6 * x - 1.2 * y;
        // This still needs the old x, hence nx. The step also doubles the frequency, as 1.6² +
        // 1.2² = 4.
        y = 1.2 * x + 1.6 * y;
        x = nx;
    }
    // Dividing by the summed amplitudes, 0.875 for three octaves, keeps the result between 0 and
    // 1. At least one octave is needed, or this is 0 / 0.
    return sum / weight;
}

double ridged(double x, double y, int octaves, quint32 seed)
{
    double sum = 0.0;
    double amplitude = 0.5;
    double norm = 0.0;
    double weight = 1.0;
    for (int i = 0; i < octaves; ++i) {
        // Zero crossings of the noise become crests of height 1, and both extremes become valleys
        // of 0.
        double n = 1.0 - std::abs(gradientNoise(x, y, seed + quint32(i) * 131u));
        // Squares n and scales it by the previous octave's weight: 0.5 at full weight gives 0.25,
        // and the next octave then counts half.
        n *= n * weight;
        // Fine crests grow mainly on top of coarse ones, as real ridges do.
        weight = std::clamp(n * 2.0, 0.0, 1.0);
        sum += amplitude * n;
        norm += amplitude;
        amplitude *= 0.5;
        const double nx = 1.6 * x - 1.2 * y;
        y = 1.2 * x + 1.6 * y;
        x = nx;
    }
    return sum / norm;
}

} // namespace demo
