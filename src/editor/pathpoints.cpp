/*
 * Shows the points of a path on a layer and draws the finished path with a line style.
 * RedrawPathLayer rebuilds the whole layer from the point list on each call: connecting lines
 * first, then a numbered disc for each point. DrawPathWithLine instead draws segment by segment
 * into the session's working bitmap and then reports the result as pending.
 */
#include "pathpoints.h"

#include "drawtools.h"
#include "editsession.h"
#include "styledline.h"

#include "model/bitmap32.h"
#include "model/bitmaplayer.h"
#include "model/rasterpath.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

QString TPathPoints::ItemText(int Index) const
{
    const QPoint P = At(Index).APoint;
    return QStringLiteral("%1 (%2 / %3)").arg(Nr(Index)).arg(P.x()).arg(P.y());
}

namespace {

constexpr int MaskThreshold = 248;

// Label in Font blended in Color by its coverage, the top-left corner of its
// box at Corner.
void DrawLabel(TBitmap32 &Image, const QString &Label, const QFont &Font, QPoint Corner, QRgb Color)
{
    const QFontMetrics Metrics(Font);
    QImage Mask(QSize(Metrics.horizontalAdvance(Label), Metrics.height()), QImage::Format_RGB32);
    // An empty label has no width and gives a null image, which cannot be painted on.
    if (Mask.isNull())
        return;
    Mask.fill(Qt::white);
    QPainter Painter(&Mask);
    Painter.setFont(Font);
    Painter.setPen(Qt::black);
    Painter.drawText(Mask.rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, Label);
    Painter.end();
    const QRect Inside = QRect(Corner, Mask.size()).intersected(Image.BoundsRect());
    for (int Y = Inside.top(); Y <= Inside.bottom(); ++Y)
        for (int X = Inside.left(); X <= Inside.right(); ++X) {
            const QRgb Pixel = Mask.pixel(X - Corner.x(), Y - Corner.y());
            // Black text on white makes darkness the coverage: grey 255 is bare ground, grey 0
            // becomes alpha 255. Pixels of 248 and lighter, a coverage of 7 or less, are left out.
            const int Grey = (qRed(Pixel) + qGreen(Pixel) + qBlue(Pixel)) / 3;
            if (Grey < MaskThreshold)
                Image.BlendPixelAt(X, Y, qRgba(qRed(Color), qGreen(Color), qBlue(Color), 255 - Grey));
        }
}

} // namespace

void RedrawPathLayer(TBitmapLayer &Layer, const TPathPoints &Points, int FontSize, QRgb Color)
{
    TBitmap32 &Image = Layer.Bitmap();
    Image.Clear();
    Image.DrawMode = TDrawMode::dmBlend;
    Layer.SetVisible(!Points.Empty());
    // The lines go first so that the discs cover their ends.
    for (int Index = 1; Index < Points.Count(); ++Index) {
        const QPoint From = Points.At(Index - 1).APoint;
        const QPoint To = Points.At(Index).APoint;
        Image.Line(From.x(), From.y(), To.x(), To.y(), Color);
    }
    // A copy, so the bitmap's own font keeps its size and weight.
    QFont Font = Image.Font;
    Font.setBold(true);
    // Qt accepts only point sizes above zero.
    Font.setPointSize(std::max(1, 2 * FontSize));
    for (int Index = 0; Index < Points.Count(); ++Index) {
        const QPoint P = Points.At(Index).APoint;
        QPainterPath Disc;
        Disc.addEllipse(QPointF(P), 2 * FontSize, 2 * FontSize);
        FillPath(Image, Disc, QRgb(0xFF000000));
        const QString Label = QString::number(Points.Nr(Index));
        // Shifts the label left by half a font size for each further digit: size 8 and label "12"
        // put the corner 12 left of the point and 14 above it. The divisions are whole-numbered,
        // so size 7 rises by 7 only.
        const QPoint Corner(P.x() - FontSize - (int(Label.size()) - 1) * (FontSize / 2), P.y() - (FontSize / 4) * 7);
        DrawLabel(Image, Label, Font, Corner, Color);
    }
    Layer.Changed();
}

void DrawPathWithLine(TEditSession &Session, TLineObject &Line, const TPathPoints &Points, const TShapeStyle &Style)
{
    // Runs from the last point to the first, with each segment's ends swapped too: three points
    // give 2 to 1, then 1 to 0. Fewer than two points skip the loop.
    for (int Index = Points.Count() - 2; Index >= 0; --Index)
        DrawLineBetween(Session.Working().Bitmap(), Line, Points.At(Index + 1).APoint, Points.At(Index).APoint,
            Style.Settings, Session.GetDrawColor(1), Session.GetDrawColor(2), Style.Pattern);
    Session.WorkingDrawn();
    Session.SetPendingState(true);
}
