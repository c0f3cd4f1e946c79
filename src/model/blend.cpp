#include "blend.h"

#include <algorithm>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// BlendRow is the inner loop of drawing one layer onto another, and layers
// are mostly empty. It tests a block of sixteen source pixels (one cache
// line) at a time for full transparency and blends only the blocks that hold
// some alpha. Memory, not arithmetic, sets its speed: the destination pixels
// of those blocks are scattered, so the row is scanned one chunk ahead and
// their loads are prefetched while the chunk before is blended; the source
// is prefetched a page ahead, as blending a chunk would otherwise leave the
// memory idle and reading the source is most of the work. Inside a
// block, fully transparent pixels are left alone and fully opaque ones are
// copied when no master opacity applies; the blend rule gives exactly that
// for them, so every path writes the same pixels.

namespace {

constexpr int BlockSize = 16;
constexpr int ChunkBlocks = 32;
constexpr uintptr_t SourceAhead = 4096;

// The blocks of one chunk that are not fully transparent.
struct TChunk
{
    int Blocks[ChunkBlocks];
    int Count = 0;
};

// One pixel by the blend rule, skipping the arithmetic where its result is
// known: alpha 0 keeps the destination, alpha 255 without master opacity
// gives the source.
void BlendOne(QRgb &Dest, QRgb Source, uint32_t Master)
{
    const uint32_t Alpha = Source >> 24;
    if (Alpha == 0)
        return;
    if (Alpha == 255 && Master == 255)
        Dest = Source;
    else
        Dest = BlendPixel(Source, Dest, MulAlpha(Alpha, Master));
}

#if defined(__SSE2__)

// Four pixels per 128-bit vector; every x86-64 processor has SSE2.
constexpr int Lane = 4;

__m128i Load(const QRgb *Pixels)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i *>(Pixels));
}

// Whether the alpha bytes of all four pixels, masked, equal Alpha's.
bool AlphaBytesAre(__m128i Pixels, uint32_t Alpha)
{
    const __m128i Mask = _mm_set1_epi32(int(0xFF000000u));
    const __m128i Equal = _mm_cmpeq_epi32(_mm_and_si128(Pixels, Mask), _mm_set1_epi32(int(Alpha)));
    return _mm_movemask_epi8(Equal) == 0xFFFF;
}

bool BlockTransparent(const QRgb *Source)
{
    __m128i Any = Load(Source);
    for (int I = Lane; I < BlockSize; I += Lane)
        Any = _mm_or_si128(Any, Load(Source + I));
    return AlphaBytesAre(Any, 0);
}

// x / 255 rounded in every 16-bit lane, as Div255Round: for y = x + 128
// below 65536, (y + (y >> 8)) >> 8 equals y * 257 >> 16.
__m128i Div255Round16(__m128i X)
{
    return _mm_mulhi_epu16(_mm_add_epi16(X, _mm_set1_epi16(128)), _mm_set1_epi16(257));
}

// Two pixels widened to eight 16-bit channels (blue, green, red, alpha),
// mixed by their effective alphas as F * Fa + B * (255 - Fa), computed as
// 255 * B + (F - B) * Fa. The products wrap around 16 bits but their sum,
// at most 255 * 255, comes out exact.
__m128i MixWide(__m128i F, __m128i B, uint32_t Master)
{
    __m128i Fa = _mm_shufflehi_epi16(_mm_shufflelo_epi16(F, 0xFF), 0xFF);
    if (Master != 255)
        Fa = Div255Round16(_mm_mullo_epi16(Fa, _mm_set1_epi16(short(Master))));
    const __m128i Kept = _mm_sub_epi16(_mm_slli_epi16(B, 8), B);
    return Div255Round16(_mm_add_epi16(Kept, _mm_mullo_epi16(_mm_sub_epi16(F, B), Fa)));
}

void BlendQuad(QRgb *Dest, const QRgb *Source, uint32_t Master)
{
    const __m128i F = Load(Source);
    if (AlphaBytesAre(F, 0))
        return;
    auto *To = reinterpret_cast<__m128i *>(Dest);
    if (Master == 255 && AlphaBytesAre(F, 0xFF000000u)) {
        _mm_storeu_si128(To, F);
        return;
    }
    const __m128i B = Load(Dest);
    const __m128i Zero = _mm_setzero_si128();
    const __m128i Low = MixWide(_mm_unpacklo_epi8(F, Zero), _mm_unpacklo_epi8(B, Zero), Master);
    const __m128i High = MixWide(_mm_unpackhi_epi8(F, Zero), _mm_unpackhi_epi8(B, Zero), Master);
    _mm_storeu_si128(To, _mm_packus_epi16(Low, High));
}

void BlendBlock(QRgb *Dest, const QRgb *Source, uint32_t Master)
{
    for (int I = 0; I < BlockSize; I += Lane)
        BlendQuad(Dest + I, Source + I, Master);
}

#else

bool BlockTransparent(const QRgb *Source)
{
    QRgb Any = 0;
    for (int I = 0; I < BlockSize; ++I)
        Any |= Source[I];
    return (Any >> 24) == 0;
}

void BlendBlock(QRgb *Dest, const QRgb *Source, uint32_t Master)
{
    for (int I = 0; I < BlockSize; ++I)
        BlendOne(Dest[I], Source[I], Master);
}

#endif

// Asks for the source line SourceAhead bytes on, so that memory keeps
// streaming the source while a chunk is blended. The address is computed as
// an integer: it may lie past the end of the source, which a prefetch
// tolerates.
void PrefetchSourceAhead(const QRgb *Source)
{
    __builtin_prefetch(reinterpret_cast<const void *>(reinterpret_cast<uintptr_t>(Source) + SourceAhead));
}

// Collects the blocks First <= b < Last that are not fully transparent and
// prefetches their destination pixels.
void ScanChunk(TChunk &Chunk, QRgb *Dest, const QRgb *Source, int First, int Last)
{
    Chunk.Count = 0;
    for (int Block = First; Block < Last; ++Block) {
        PrefetchSourceAhead(Source + Block * BlockSize);
        if (!BlockTransparent(Source + Block * BlockSize)) {
            __builtin_prefetch(Dest + Block * BlockSize, 1);
            Chunk.Blocks[Chunk.Count++] = Block;
        }
    }
}

void BlendChunk(const TChunk &Chunk, QRgb *Dest, const QRgb *Source, uint32_t Master)
{
    for (int I = 0; I < Chunk.Count; ++I)
        BlendBlock(Dest + Chunk.Blocks[I] * BlockSize, Source + Chunk.Blocks[I] * BlockSize, Master);
}

} // namespace

void BlendRow(QRgb *Dest, const QRgb *Source, int Count, uint32_t Master)
{
    const int Blocks = Count / BlockSize;
    TChunk Chunks[2];
    TChunk *Ahead = &Chunks[0];
    TChunk *Behind = &Chunks[1];
    for (int Block = 0; Block < Blocks; Block += ChunkBlocks) {
        ScanChunk(*Ahead, Dest, Source, Block, std::min(Block + ChunkBlocks, Blocks));
        BlendChunk(*Behind, Dest, Source, Master);
        std::swap(Ahead, Behind);
    }
    BlendChunk(*Behind, Dest, Source, Master);
    for (int I = Blocks * BlockSize; I < Count; ++I)
        BlendOne(Dest[I], Source[I], Master);
}
