#pragma once

#include <QRgb>

#include <cstdint>

// The program's blend rule. Drawing a source pixel F with effective alpha Fa
// over a destination pixel B mixes every channel, alpha included:
//     B + (F - B) * Fa / 255,
// with Fa the source alpha times the shape coverage times any master opacity
// (each a fraction of 255). The result is rounded to the nearest integer,
// computed exactly as (F * Fa + B * (255 - Fa)) / 255 rounded: so alpha 255
// replaces B, alpha 0 keeps B, and alpha 128 over transparent gives 64.

// x / 255 rounded to the nearest integer, exact for 0 <= x <= 255 * 255.
constexpr uint32_t Div255Round(uint32_t X)
{
    X += 128;
    return (X + (X >> 8)) >> 8;
}

// A * B / 255 rounded: combines alpha, coverage and master opacity.
constexpr uint32_t MulAlpha(uint32_t A, uint32_t B)
{
    return Div255Round(A * B);
}

// One 8-bit channel of F over B with effective alpha Fa.
constexpr uint32_t BlendChannel(uint32_t F, uint32_t B, uint32_t Fa)
{
    return Div255Round(F * Fa + B * (255 - Fa));
}

// F over B with effective alpha Fa (0 to 255); F's own alpha byte is mixed
// like the colour channels.
constexpr QRgb BlendPixel(QRgb F, QRgb B, uint32_t Fa)
{
    return (BlendChannel(F >> 24, B >> 24, Fa) << 24) | (BlendChannel((F >> 16) & 0xFF, (B >> 16) & 0xFF, Fa) << 16)
        | (BlendChannel((F >> 8) & 0xFF, (B >> 8) & 0xFF, Fa) << 8) | BlendChannel(F & 0xFF, B & 0xFF, Fa);
}

// Blends Count source pixels over Count destination pixels, each by its own
// alpha times Master; fully transparent source pixels are skipped.
void BlendRow(QRgb *Dest, const QRgb *Source, int Count, uint32_t Master);
