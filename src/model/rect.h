#pragma once

// A rectangle of map pixels given by its edges: Left <= x < Right,
// Top <= y < Bottom. A map's background of w by h pixels is (0, 0, w, h).
// Unlike QRect, Right and Bottom lie outside the rectangle.
struct TRect
{
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }

    friend bool operator==(const TRect &, const TRect &) = default;
};
