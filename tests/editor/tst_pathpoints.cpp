/*
 * Tests the points of a path from the list texts to the pixels. Points are added oldest first and
 * read back through ItemText(), then RedrawPathLayer paints them as markers with a connecting line
 * into the session's PathMarkers() layer. DrawPathWithLine instead puts styled segments on the
 * Working() layer and leaves the markers alone. Expected pixels are picked by geometry, such as
 * midpoints of segments that must or must not exist.
 */
#include "editfixture.h"

#include "editor/drawtools.h"
#include "editor/editsession.h"
#include "editor/lineobject.h"
#include "editor/linestylesettings.h"
#include "editor/pathpoints.h"

#include <QtTest>

#include <optional>

// The path mode's points: their numbering and list texts, the markers on
// the path layer, and the styled lines drawn through them.
class TestPathPoints : public QObject
{
    Q_OBJECT

private slots:
    void NewestOnTopNumberedFromTheOldest();
    void DeletingRenumbersAndJoins();
    void MarkerDiscAndLayerVisibility();
    void LabelPositionByDigitCount();
    void DrawPathWithLineDrawsEachSegment_data();
    void DrawPathWithLineDrawsEachSegment();
};

namespace {

constexpr QRgb Lime = 0xFF00FF00;
constexpr QRgb Black = 0xFF000000;
constexpr int FontSize = 8;

TPathPoints Points(std::initializer_list<QPoint> InOrder)
{
    TPathPoints Result;
    for (const QPoint &P : InOrder)
        Result.AddPathPoint(P);
    return Result;
}

QStringList Texts(const TPathPoints &Points)
{
    QStringList Result;
    for (int Index = 0; Index < Points.Count(); ++Index)
        Result << Points.ItemText(Index);
    return Result;
}

bool IsLabelInk(QRgb Pixel)
{
    // Accepts lime blended into the black disc at glyph edges as well as pure lime, while black
    // itself fails on green.
    return qGreen(Pixel) > 100 && qRed(Pixel) < 60;
}

// The leftmost label pixel left of a marker at P, relative to P, searched
// above the polyline's row inside the disc.
std::optional<QPoint> LabelInkCorner(const TBitmap32 &Image, QPoint P)
{
    std::optional<QPoint> Corner;
    // Rows end at P.y() - 2, because the connecting line is lime too and would be taken for label
    // ink.
    for (int Y = P.y() - 2 * FontSize; Y < P.y() - 1; ++Y)
        for (int X = P.x() - 2 * FontSize; X <= P.x() + 2 * FontSize; ++X)
            if (IsLabelInk(Image.Pixel(X, Y))) {
                const QPoint Relative = QPoint(X, Y) - P;
                if (!Corner)
                    Corner = Relative;
                // The smallest x and the smallest y are kept separately, so the corner may be a
                // spot without ink of its own.
                Corner->setX(std::min(Corner->x(), Relative.x()));
                Corner->setY(std::min(Corner->y(), Relative.y()));
            }
    return Corner;
}

} // namespace

void TestPathPoints::NewestOnTopNumberedFromTheOldest()
{
    const TPathPoints Path = Points({ { 10, 20 }, { 60, 20 }, { 120, 45 } });
    // Index 0 is the newest point and its number is the count minus the index: 3 - 0 = 3 for (120,
    // 45), 3 - 2 = 1 for (10, 20).
    QCOMPARE(Texts(Path), QStringList({ "3 (120 / 45)", "2 (60 / 20)", "1 (10 / 20)" }));
}

void TestPathPoints::DeletingRenumbersAndJoins()
{
    TEditSession Session(nullptr, TBitmap32(200, 100));
    TPathPoints Path = Points({ { 20, 80 }, { 100, 10 }, { 180, 80 } });
    // Of three points, index 1 is the middle one counted from either end, so (100, 10) goes.
    Path.Remove(1);
    QCOMPARE(Texts(Path), QStringList({ "2 (180 / 80)", "1 (20 / 80)" }));
    RedrawPathLayer(Session.PathMarkers(), Path, FontSize, Lime);
    const TBitmap32 &Image = Session.PathMarkers().Bitmap();
    // Halfway along the new direct line from (20, 80) to (180, 80), clear of both discs. The next
    // probe, (60, 45), is the midpoint of the dropped segment to (100, 10) and must be bare.
    QCOMPARE(Image.Pixel(100, 80), Lime);
    QCOMPARE(Image.Pixel(60, 45), QRgb(0));
}

void TestPathPoints::MarkerDiscAndLayerVisibility()
{
    TEditSession Session(nullptr, TBitmap32(200, 100));
    TBitmapLayer &Layer = Session.PathMarkers();
    QVERIFY(!Layer.Visible());
    const QPoint P(100, 50);
    RedrawPathLayer(Layer, Points({ P }), FontSize, Lime);
    QVERIFY(Layer.Visible());
    // A black disc of radius 16, the label inside it.
    QCOMPARE(Layer.Bitmap().Pixel(P.x() - 15, P.y()), Black);
    QCOMPARE(Layer.Bitmap().Pixel(P.x(), P.y() + 14), Black);
    QCOMPARE(Layer.Bitmap().Pixel(P.x() - 17, P.y()), QRgb(0));
    QCOMPARE(Layer.Bitmap().Pixel(P.x(), P.y() - 17), QRgb(0));
    QVERIFY(LabelInkCorner(Layer.Bitmap(), P));
    // An empty path has to clear the bitmap as well as hide the layer, or the old disc would still
    // be there when the layer is shown again.
    RedrawPathLayer(Layer, TPathPoints(), FontSize, Lime);
    QVERIFY(!Layer.Visible());
    QCOMPARE(Layer.Bitmap().Pixel(P.x() - 15, P.y()), QRgb(0));
}

// FS = 8: the label "1" starts at (X - 8, Y - 14), "10" (also starting
// with a 1) 4 pixels further left.
void TestPathPoints::LabelPositionByDigitCount()
{
    TEditSession Session(nullptr, TBitmap32(700, 100));
    TPathPoints Path;
    // The points stand 60 apart and the discs have a radius of 16, so a search 16 pixels to either
    // side meets just its own label. The tenth sits at 40 + 540 = 580, well within the 700
    // columns.
    for (int Nr = 1; Nr <= 10; ++Nr)
        Path.AddPathPoint(QPoint(40 + 60 * (Nr - 1), 50));
    RedrawPathLayer(Session.PathMarkers(), Path, FontSize, Lime);
    const TBitmap32 &Image = Session.PathMarkers().Bitmap();
    const std::optional<QPoint> One = LabelInkCorner(Image, QPoint(40, 50));
    const std::optional<QPoint> Ten = LabelInkCorner(Image, QPoint(40 + 60 * 9, 50));
    QVERIFY(One && Ten);
    // Ink begins somewhat inside the label's box, by an amount that depends on the font, so
    // anything from -8 up to but not including 0 is accepted.
    QVERIFY2(One->x() >= -8 && One->x() < -8 + FontSize, qPrintable(QString::number(One->x())));
    QVERIFY2(One->y() >= -14 && One->y() < -14 + FontSize, qPrintable(QString::number(One->y())));
    // Both labels begin with the same digit, so the font's own margin cancels out and the shift
    // can be compared exactly.
    QCOMPARE(Ten->x(), One->x() - 4);
    QCOMPARE(Ten->y(), One->y());
}

void TestPathPoints::DrawPathWithLineDrawsEachSegment_data()
{
    QTest::addColumn<bool>("Arrow");
    QTest::newRow("plain") << false;
    QTest::newRow("arrow at each segment's end") << true;
}

// A -> B and B -> C, never A -> C; with "Arrow" each segment ends in its
// own head, wider than the line.
void TestPathPoints::DrawPathWithLineDrawsEachSegment()
{
    QFETCH(bool, Arrow);
    TEditSession Session(nullptr, TBitmap32(100, 100));
    const TPathPoints Path = Points({ { 10, 10 }, { 80, 10 }, { 80, 80 } });
    TLineStyleSettings Settings;
    Settings.PenSize = 4;
    Settings.Arrow = Arrow;
    const TBitmap32 Pattern;
    TLineObject Line;
    DrawPathWithLine(Session, Line, Path, { Settings, Pattern });
    const TBitmap32 &Image = Session.Working().Bitmap();
    // The probe lies 5 pixels below the first segment and 10 before its end. A line of width 4
    // reaches about 2 pixels to each side, so only an arrow head can colour it; (85, 70) does the
    // same for the second segment.
    QCOMPARE(qAlpha(Image.Pixel(70, 15)) > 0, Arrow);
    QCOMPARE(qAlpha(Image.Pixel(85, 70)) > 0, Arrow);
    QVERIFY(qAlpha(Image.Pixel(45, 10)) > 0);
    QVERIFY(qAlpha(Image.Pixel(80, 45)) > 0);
    // (45, 45) is the midpoint of the direct way from (10, 10) to (80, 80), which must stay
    // undrawn.
    QCOMPARE(Image.Pixel(45, 45), QRgb(0));
    QVERIFY(Session.Offer().CommitEnabled);
    // The first point would carry a marker here if the call had also redrawn the path layer.
    QCOMPARE(Session.PathMarkers().Bitmap().Pixel(10, 10), QRgb(0));
}

QTEST_MAIN(TestPathPoints)
#include "tst_pathpoints.moc"
