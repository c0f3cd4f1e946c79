// Smooth 2-D value noise and its fractal sums, the raw material of the
// procedural terrain and textures.
#pragma once

#include <QtGlobal>

#include <algorithm>

namespace demo {

// Smooth noise in [0, 1], one lattice cell per unit of x and y.
double valueNoise(double x, double y, quint32 seed);

// Sum of octaves of value noise (each half as strong, twice as fine), in [0, 1].
double fbm(double x, double y, int octaves, quint32 seed);

// Ridged multifractal over gradient noise: networks of sharp crests, in [0, 1].
double ridged(double x, double y, int octaves, quint32 seed);

inline double smoothstep(double edge0, double edge1, double x)
{
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

} // namespace demo
