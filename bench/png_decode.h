#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// Decodes PNG files with libpng into one buffer that is kept between
// decodes, as 8-bit BGRA (the memory order of a 32-bit ARGB pixel on this
// machine), straight alpha. The buffer grows to the largest picture and is
// touched once when it grows, so a decode pays for the codec alone, not for
// fresh pages.
class TPngDecoder
{
public:
    // Makes the buffer ready for a picture of Width x Height.
    void Reserve(int Width, int Height);
    // Decodes File; false with a message on stderr when libpng refuses it.
    bool Decode(const QString &File);

private:
    std::vector<std::uint8_t> FPixels;
};
