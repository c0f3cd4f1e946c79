/*
 * Paints paths into a bitmap through a coverage mask and turns lines into fillable shapes. A
 * stroke takes two steps: StrokeOutline builds its outline, which FillPath can then paint like any
 * other path.
 */
#include "rasterpath.h"

#include <QPainterPathStroker>

namespace {

// Hands each kind of fill style to the mask's matching blend.
struct TStyleBlender
{
    const TCoverageMask &Mask;
    TBitmap32 &Target;

    void operator()(QRgb Color) const { Mask.BlendSolid(Target, Color); }
    void operator()(const TLinearGradient &Gradient) const { Mask.BlendGradient(Target, Gradient); }
    void operator()(const TBitmap32 &Pattern) const { Mask.BlendPattern(Target, Pattern); }
};

// Qt measures dashes in units of the stroke width and uses an odd-length
// list only up to its last even entry.
QList<qreal> QtDashPattern(const QList<qreal> &Dashes, qreal Width)
{
    // Lengths 4, 2, 6 at width 2 become 2, 1, 3, 2, 1, 3: the doubling makes the count even, so
    // the final 6 is not dropped.
    QList<qreal> Pattern;
    const int Repeats = Dashes.size() % 2 ? 2 : 1;
    for (int Repeat = 0; Repeat < Repeats; ++Repeat)
        for (const qreal Length : Dashes)
            Pattern.append(Length / Width);
    return Pattern;
}

} // namespace

void FillPath(TBitmap32 &Target, const QPainterPath &Path, const TFillStyle &Style)
{
    TCoverageMask Mask(Path.boundingRect().toAlignedRect().intersected(Target.BoundsRect()));
    if (Mask.IsEmpty())
        return;
    Mask.Rasterise(Path);
    std::visit(TStyleBlender { Mask, Target }, Style);
}

QPainterPath StrokeOutline(const QPainterPath &Path, qreal Width, const QList<qreal> &Dashes)
{
    // This also keeps a width of zero from reaching the division in QtDashPattern.
    if (Width <= 0)
        return {};
    QPainterPathStroker Stroker;
    Stroker.setWidth(Width);
    Stroker.setJoinStyle(Qt::BevelJoin);
    Stroker.setCapStyle(Qt::FlatCap);
    if (!Dashes.isEmpty())
        Stroker.setDashPattern(QtDashPattern(Dashes, Width));
    return Stroker.createStroke(Path);
}

QPainterPath StrokeOutline(const QPolygonF &Points, bool Closed, qreal Width, const QList<qreal> &Dashes)
{
    QPainterPath Path;
    Path.addPolygon(Points);
    // Joins the last point to the first, so the stroke gets a bevel there instead of two flat
    // ends.
    if (Closed)
        Path.closeSubpath();
    return StrokeOutline(Path, Width, Dashes);
}
