#pragma once

#include <cmath>

// Value rounded to the nearest whole number, halves to the even one:
// 2.5 gives 2, 3.5 gives 4, -2.5 gives -2.
inline int RoundHalfToEven(double Value)
{
    const double Lower = std::floor(Value);
    const double Fraction = Value - Lower;
    const bool Up = Fraction > 0.5 || (Fraction == 0.5 && std::fmod(Lower, 2) != 0);
    return int(Up ? Lower + 1 : Lower);
}
