#include "blend.h"

void BlendRow(QRgb *Dest, const QRgb *Source, int Count, uint32_t Master)
{
    for (int I = 0; I < Count; ++I) {
        const QRgb F = Source[I];
        const uint32_t Fa = Master == 255 ? (F >> 24) : MulAlpha(F >> 24, Master);
        if (Fa == 0)
            continue;
        Dest[I] = Fa == 255 ? F : BlendPixel(F, Dest[I], Fa);
    }
}
