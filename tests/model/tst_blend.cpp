#include "model/blend.h"

#include <QRandomGenerator>
#include <QtTest>

#include <vector>

// The row blend skips transparent source pixels several at a time and copies
// opaque ones; whatever way a row is cut into blocks, every pixel must come
// out as the plain blend rule gives it.
class TestBlend : public QObject
{
    Q_OBJECT

private slots:
    void BlendRowAcrossRunBoundaries_data();
    void BlendRowAcrossRunBoundaries();
};

namespace {

enum class TNeighbour { Partial, Opaque, Alternating };

// The blend rule pixel by pixel in plain integer arithmetic: effective alpha
// Fa = A * Master / 255 and every channel (F * Fa + B * (255 - Fa)) / 255,
// both rounded to the nearest integer.
QRgb ReferenceBlend(QRgb F, QRgb B, uint Master)
{
    const uint Fa = (uint(qAlpha(F)) * Master + 127) / 255;
    QRgb Result = 0;
    for (int Shift = 0; Shift < 32; Shift += 8) {
        const uint Mixed = (((F >> Shift) & 0xFF) * Fa + ((B >> Shift) & 0xFF) * (255 - Fa) + 127) / 255;
        Result |= Mixed << Shift;
    }
    return Result;
}

// A pixel next to the transparent runs: alpha strictly between 0 and 255, or
// exactly 255.
QRgb NeighbourPixel(QRandomGenerator &Random, TNeighbour Kind, int Index)
{
    const QRgb Color = Random.generate() & 0x00FFFFFF;
    const bool Opaque = Kind == TNeighbour::Opaque || (Kind == TNeighbour::Alternating && Index % 2);
    return Color | (Opaque ? 0xFF000000u : QRgb(Random.bounded(1, 255)) << 24);
}

// Count pixels that repeat one neighbour followed by Run transparent pixels,
// starting Phase pixels into that period. Transparent pixels keep colour
// bytes, which the blend must ignore.
std::vector<QRgb> PatternRow(QRandomGenerator &Random, int Count, int Run, int Phase, TNeighbour Kind)
{
    std::vector<QRgb> Row(Count);
    for (int I = 0; I < Count; ++I) {
        const int At = I + Phase;
        Row[I] = At % (Run + 1) == 0 ? NeighbourPixel(Random, Kind, At / (Run + 1)) : Random.generate() & 0x00FFFFFF;
    }
    return Row;
}

// Blends the pattern into random destination pixels that start Offset
// pixels into their buffer and returns the first pixel that differs from the
// reference, or an empty string.
QString CheckRow(QRandomGenerator &Random, const std::vector<QRgb> &Source, int Offset, uint Master)
{
    const int Count = int(Source.size());
    std::vector<QRgb> Dest(Count + Offset), From(Count + Offset);
    std::copy(Source.begin(), Source.end(), From.begin() + Offset);
    for (QRgb &Pixel : Dest)
        Pixel = Random.generate();
    std::vector<QRgb> Expected = Dest;
    for (int I = 0; I < Count; ++I)
        Expected[I + Offset] = ReferenceBlend(Source[I], Dest[I + Offset], Master);
    BlendRow(Dest.data() + Offset, From.data() + Offset, Count, Master);
    for (int I = 0; I < Count + Offset; ++I)
        if (Dest[I] != Expected[I])
            return QStringLiteral("pixel %1: %2 vs %3").arg(I - Offset).arg(Dest[I], 8, 16).arg(Expected[I], 8, 16);
    return {};
}

} // namespace

void TestBlend::BlendRowAcrossRunBoundaries_data()
{
    QTest::addColumn<int>("Run");
    QTest::addColumn<int>("Kind");
    const std::pair<TNeighbour, const char *> Kinds[] = { { TNeighbour::Partial, "partly transparent" },
        { TNeighbour::Opaque, "opaque" }, { TNeighbour::Alternating, "opaque and partly transparent" } };
    for (int Run = 0; Run <= 17; ++Run)
        for (const auto &[Kind, Name] : Kinds)
            QTest::addRow("runs of %d around %s pixels", Run, Name) << Run << int(Kind);
}

// Every phase of the pattern against the blocks, unaligned starts, odd
// widths, a row longer than the blend's look-ahead, and master opacity.
void TestBlend::BlendRowAcrossRunBoundaries()
{
    QFETCH(int, Run);
    QFETCH(int, Kind);
    QRandomGenerator Random(Run * 3 + Kind);
    for (const int Count : { 1, 15, 17, 33, 67, 1031 })
        for (int Phase = 0; Phase <= Run; ++Phase)
            for (const int Offset : { 0, 1, 3 })
                for (const uint Master : { 255u, 128u }) {
                    const QString Fault
                        = CheckRow(Random, PatternRow(Random, Count, Run, Phase, TNeighbour(Kind)), Offset, Master);
                    QVERIFY2(Fault.isEmpty(),
                        qPrintable(QStringLiteral("width %1, phase %2, offset %3, master %4: %5")
                                       .arg(Count)
                                       .arg(Phase)
                                       .arg(Offset)
                                       .arg(Master)
                                       .arg(Fault)));
                }
}

QTEST_GUILESS_MAIN(TestBlend)
#include "tst_blend.moc"
