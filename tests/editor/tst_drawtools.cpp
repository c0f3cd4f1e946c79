/*
 * Replays mouse actions on a new TEditSession and reads back the alpha or colour of pixels in its
 * layers. Drag turns a list of points into a press, one drawing call per move and the release,
 * while the tests of objects, text and number stamps call their draw functions directly. A pixel
 * counts as drawn when its alpha is above zero. Several tests draw twice at different places to
 * show whether the first drawing is kept, as with brush discs, or replaced, as with shapes,
 * objects and text.
 */
#include "editfixture.h"

#include "editor/drawtools.h"
#include "editor/editsession.h"
#include "editor/lineobject.h"
#include "editor/linestylesettings.h"

#include <QtTest>

#include <vector>

// The drawing tools on the edit session: a press, mouse moves and the
// release, as the window drives them, and the pixels of the working layer
// they leave.
class TestDrawTools : public QObject
{
    Q_OBJECT

private slots:
    void ToolPixels_data();
    void ToolPixels();
    void BrushDiscsAddUp();
    void RubberAfterBrushErasesOnlyThePendingDrawing();
    void RubberAfterCommitEditsACopyOfTheTarget();
    void ObjectIsCentredOnThePointer_data();
    void ObjectIsCentredOnThePointer();
    void TextStartsAtThePointer();
    void EmptyTextIsPendingWithoutPixels();
    void NumberStampDiscAndText();
};

namespace {

constexpr QSize Size(100, 80);
constexpr QRgb Blue = 0xFF0000FF;

// The data table carries the tool as an int, and ToolPixels casts it back.
enum class TTool { Brush, Rubber, Line, Circle, Rectangle };

// Where a pixel of the working layer is expected drawn on (some opacity)
// or transparent.
struct TProbe
{
    QPoint At;
    bool Drawn;
};

using TProbes = std::vector<TProbe>;
using TPoints = std::vector<QPoint>;

// Presses at the first point, moves over the others, releases.
void Drag(TEditSession &Session, TTool Tool, int PenSize, const TPoints &Points)
{
    // The rubber has a press of its own, since the session then decides whether to work on the
    // pending drawing or on a copy of the target.
    if (Tool == TTool::Rubber)
        Session.PressRubber();
    else
        Session.PressTool();
    TLineStyleSettings Settings;
    Settings.PenSize = PenSize;
    const TBitmap32 Pattern;
    TLineObject Line;
    // Shapes span from this press point to the current pointer, while brush and rubber use the
    // current pointer alone. Points must hold at least one entry.
    const QPoint From = Points.front();
    // Starting at 1 means that a list of one point is a press and a release with no drawing call
    // between them.
    for (size_t Index = 1; Index < Points.size(); ++Index) {
        const QPoint To = Points[Index];
        switch (Tool) {
        case TTool::Brush:
        case TTool::Rubber:
            DrawBrush(Session, To, PenSize);
            break;
        case TTool::Line:
            DrawLineShape(Session, Line, From, To, { Settings, Pattern });
            break;
        case TTool::Circle:
            DrawCircleShape(Session, Line, From, To, { Settings, Pattern });
            break;
        case TTool::Rectangle:
            DrawRectangleShape(Session, Line, From, To, { Settings, Pattern });
            break;
        }
    }
    Session.EndToolAction();
}

int WorkingAlpha(const TEditSession &Session, QPoint At)
{
    return qAlpha(Session.Working().Bitmap().Pixel(At.x(), At.y()));
}

} // namespace

void TestDrawTools::ToolPixels_data()
{
    QTest::addColumn<int>("Tool");
    QTest::addColumn<int>("PenSize");
    QTest::addColumn<bool>("BlueTarget");
    QTest::addColumn<TPoints>("Points");
    QTest::addColumn<bool>("Pending");
    QTest::addColumn<TProbes>("Probes");

    const auto Row = [](const char *Name, TTool Tool, int PenSize, bool BlueTarget, const TPoints &Points, bool Pending,
                         const TProbes &Probes) {
        QTest::newRow(Name) << int(Tool) << PenSize << BlueTarget << Points << Pending << Probes;
    };
    // A disc of radius 3 about the pixel corner (50, 40): pixels 47 to 52.
    Row("brush p=7 disc radius 3", TTool::Brush, 7, false, { { 10, 10 }, { 50, 40 } }, true,
        { { { 47, 40 }, true }, { { 52, 40 }, true }, { { 46, 40 }, false }, { { 53, 40 }, false },
            { { 50, 37 }, true }, { { 50, 36 }, false }, { { 10, 10 }, false } });
    // The radius is the pen size halved and rounded down. Size 8 gives 4, covering the pixels 50 -
    // 4 = 46 to 50 + 3 = 53; size 7 gives 3.
    Row("brush p=8 disc radius 4", TTool::Brush, 8, false, { { 10, 10 }, { 50, 40 } }, true,
        { { { 46, 40 }, true }, { { 45, 40 }, false }, { { 53, 40 }, true }, { { 54, 40 }, false } });
    Row("brush press without a move", TTool::Brush, 7, false, { { 50, 40 } }, false, { { { 50, 40 }, false } });
    // The discs cover the columns 17 to 22 and 37 to 42, so column 30 stays clear: moves are not
    // joined by a line.
    Row("brush discs stay apart", TTool::Brush, 7, false, { { 0, 0 }, { 20, 40 }, { 40, 40 } }, true,
        { { { 20, 40 }, true }, { { 40, 40 }, true }, { { 30, 40 }, false } });
    // The copied target is cleared in the ellipse of the pixels 47 to 53.
    Row("rubber p=7 ellipse box", TTool::Rubber, 7, true, { { 10, 10 }, { 50, 40 } }, true,
        { { { 47, 40 }, false }, { { 53, 40 }, false }, { { 46, 40 }, true }, { { 54, 40 }, true },
            { { 50, 37 }, false }, { { 50, 43 }, false }, { { 50, 44 }, true }, { { 53, 43 }, true },
            { { 52, 42 }, false }, { { 10, 10 }, true } });
    // About (0, 0) the rubber would reach from -3 to 3; the part outside the bitmap is dropped and
    // column 4 keeps its colour.
    Row("rubber at the edge", TTool::Rubber, 7, true, { { 10, 10 }, { 0, 0 } }, true,
        { { { 0, 0 }, false }, { { 3, 0 }, false }, { { 4, 0 }, true } });
    // The first move draws through (20, 20), and the second must take that line away before
    // drawing along row 10.
    Row("line", TTool::Line, 4, false, { { 10, 10 }, { 30, 30 }, { 60, 10 } }, true,
        { { { 35, 10 }, true }, { { 20, 20 }, false } });
    Row("line press without a move", TTool::Line, 4, false, { { 10, 10 } }, false, { { { 10, 10 }, false } });
    // The box runs from (20, 10) to (80, 70) whichever corner was pressed. (22, 12) lies in its
    // corner, outside the circle.
    Row("circle towards the upper left", TTool::Circle, 4, false, { { 80, 70 }, { 20, 10 } }, true,
        { { { 20, 40 }, true }, { { 80, 40 }, true }, { { 50, 10 }, true }, { { 50, 40 }, false },
            { { 22, 12 }, false } });
    Row("circle towards the lower right", TTool::Circle, 4, false, { { 20, 10 }, { 80, 70 } }, true,
        { { { 20, 40 }, true }, { { 50, 70 }, true }, { { 50, 40 }, false } });
    // A circle without extent leaves no pixel, yet the action still becomes pending.
    Row("circle to its own press point", TTool::Circle, 4, false, { { 20, 10 }, { 20, 10 } }, true,
        { { { 20, 10 }, false } });
    Row("rectangle towards the lower right", TTool::Rectangle, 4, false, { { 20, 10 }, { 80, 70 } }, true,
        { { { 50, 10 }, true }, { { 20, 40 }, true }, { { 80, 40 }, true }, { { 50, 40 }, false } });
    // The middles of the four sides of the box from (20, 10) to (80, 70), shared by the rows in
    // which no rectangle may remain.
    const TProbes NothingShown { { { 50, 10 }, false }, { { 20, 40 }, false }, { { 80, 40 }, false },
        { { 50, 70 }, false } };
    // A rectangle appears only when dragged right and down; in the other directions the action is
    // pending but the layer stays empty.
    Row("rectangle towards the upper left", TTool::Rectangle, 4, false, { { 80, 70 }, { 20, 10 } }, true, NothingShown);
    Row("rectangle towards the upper right", TTool::Rectangle, 4, false, { { 20, 70 }, { 80, 10 } }, true,
        NothingShown);
    Row("rectangle towards the lower left", TTool::Rectangle, 4, false, { { 80, 10 }, { 20, 70 } }, true, NothingShown);
    // The second move ends left of the press point (10 against 20), so the rectangle shown by the
    // first one must disappear.
    Row("rectangle shown, then dragged back", TTool::Rectangle, 4, false, { { 20, 10 }, { 80, 70 }, { 10, 70 } }, true,
        NothingShown);
}

void TestDrawTools::ToolPixels()
{
    QFETCH(int, Tool);
    QFETCH(int, PenSize);
    QFETCH(bool, BlueTarget);
    QFETCH(TPoints, Points);
    QFETCH(bool, Pending);
    QFETCH(TProbes, Probes);

    // The rubber rows need an opaque target, because clearing can only be seen where the copied
    // pixels had some opacity.
    const TBitmap32 Target = BlueTarget ? Filled(Size, Blue) : TBitmap32(Size.width(), Size.height());
    TEditSession Session(nullptr, Target);
    Drag(Session, TTool(Tool), PenSize, Points);
    QCOMPARE(Session.Pending(), Pending);
    for (const TProbe &Probe : Probes)
        QVERIFY2((WorkingAlpha(Session, Probe.At) > 0) == Probe.Drawn,
            qPrintable(QStringLiteral("pixel (%1, %2)").arg(Probe.At.x()).arg(Probe.At.y())));
}

void TestDrawTools::BrushDiscsAddUp()
{
    TEditSession Session(nullptr, TBitmap32(Size.width(), Size.height()));
    // A partly opaque colour leaves room for the second disc to raise the alpha.
    Session.SetAlpha(100);
    Drag(Session, TTool::Brush, 7, { { 0, 0 }, { 50, 40 } });
    const int Once = WorkingAlpha(Session, { 50, 40 });
    // The first stroke is still pending here, so this one blends onto its pixels in the same
    // working layer.
    Drag(Session, TTool::Brush, 7, { { 0, 0 }, { 50, 40 } });
    QVERIFY(Once > 0);
    QVERIFY(WorkingAlpha(Session, { 50, 40 }) > Once);
}

void TestDrawTools::RubberAfterBrushErasesOnlyThePendingDrawing()
{
    const TBitmap32 Target = Filled(Size, Blue);
    TEditSession Session(nullptr, Target);
    Drag(Session, TTool::Brush, 20, { { 0, 0 }, { 50, 40 } });
    Drag(Session, TTool::Rubber, 7, { { 0, 0 }, { 50, 40 } });
    QCOMPARE(WorkingAlpha(Session, { 50, 40 }), 0);
    // The brush of radius 10 covers the columns 40 to 59 and the rubber clears 47 to 53, so column
    // 42 keeps the brush's paint.
    QVERIFY(WorkingAlpha(Session, { 42, 40 }) > 0);
    QVERIFY(Session.Target().Visible());
    Session.Commit();
    // The erased pixel is transparent in the working layer, and committing it over the target
    // leaves the blue below as it was.
    QCOMPARE(Session.TargetBitmap().Pixel(50, 40), Blue);
}

void TestDrawTools::RubberAfterCommitEditsACopyOfTheTarget()
{
    const TBitmap32 Target = Filled(Size, Blue);
    TEditSession Session(nullptr, Target);
    // Nothing is pending in the new session, so the rubber's press takes a copy of the target into
    // the working layer.
    Drag(Session, TTool::Rubber, 7, { { 0, 0 }, { 50, 40 }, { 20, 20 } });
    // The target is hidden while its copy is edited, as it would otherwise show through the erased
    // holes. Its own pixels stay unchanged until the commit.
    QVERIFY(!Session.Target().Visible());
    QCOMPARE(Session.TargetBitmap().Pixel(50, 40), Blue);
    Session.Commit();
    QVERIFY(Session.Target().Visible());
    // The commit has to replace the target's pixels here: blending a transparent pixel over blue
    // would leave it blue.
    QCOMPARE(Session.TargetBitmap().Pixel(50, 40), QRgb(0));
    QCOMPARE(Session.TargetBitmap().Pixel(20, 20), QRgb(0));
    QCOMPARE(Session.TargetBitmap().Pixel(46, 40), Blue);
    // Midway between the two erased spots, this pixel shows that the rubber's moves are not joined
    // either.
    QCOMPARE(Session.TargetBitmap().Pixel(35, 30), Blue);
}

void TestDrawTools::ObjectIsCentredOnThePointer_data()
{
    QTest::addColumn<QSize>("SymbolSize");
    QTest::addColumn<QRect>("Expected");
    // Odd sizes round the corner down: 9 div 2 = 4.
    QTest::newRow("odd") << QSize(9, 5) << QRect(46, 38, 9, 5);
    // The corner is the pointer less half the size: 50 - 5 = 45 and 40 - 3 = 37.
    QTest::newRow("even") << QSize(10, 6) << QRect(45, 37, 10, 6);
}

void TestDrawTools::ObjectIsCentredOnThePointer()
{
    QFETCH(QSize, SymbolSize);
    QFETCH(QRect, Expected);
    TEditSession Session(nullptr, TBitmap32(Size.width(), Size.height()));
    // Held for copying, yet blended: half-transparent red lands as the
    // blend rule mixes it over a transparent pixel, not copied.
    constexpr QRgb HalfRed = qRgba(255, 0, 0, 128);
    const TBitmap32 Symbol = Filled(SymbolSize, HalfRed);
    // One pixel mixed by the bitmap's own blend rule serves as the expected value, so the test
    // does not depend on how that rule rounds.
    TBitmap32 Blended(1, 1);
    Blended.BlendPixelAt(0, 0, HalfRed);
    Session.PressTool();
    // This copy must be gone after the next call; the loop below fails on any pixel left outside
    // Expected.
    DrawObject(Session, Symbol, { 20, 20 });
    DrawObject(Session, Symbol, { 50, 40 });
    Session.EndToolAction();
    QVERIFY(Session.Pending());
    for (int Y = 0; Y < Size.height(); ++Y)
        for (int X = 0; X < Size.width(); ++X)
            QCOMPARE(WorkingAlpha(Session, { X, Y }) > 0, Expected.contains(X, Y));
    QCOMPARE(Session.Working().Bitmap().Pixel(Expected.left(), Expected.top()), Blended.Pixel(0, 0));
}

// The box of every pixel of the working layer that is drawn on.
QRect DrawnBox(const TEditSession &Session)
{
    // A null QRect united with another gives the other, so the box begins at the first drawn pixel
    // and stays empty if there is none.
    QRect Box;
    for (int Y = 0; Y < Size.height(); ++Y)
        for (int X = 0; X < Size.width(); ++X)
            if (WorkingAlpha(Session, { X, Y }) > 0)
                Box |= QRect(X, Y, 1, 1);
    return Box;
}

void TestDrawTools::TextStartsAtThePointer()
{
    TEditSession Session(nullptr, TBitmap32(Size.width(), Size.height()));
    DrawText(Session, QStringLiteral("HH"), { 5, 5 }, 7);
    DrawText(Session, QStringLiteral("HH"), { 30, 20 }, 7);
    QVERIFY(Session.Pending());
    // The point size is twice the pen size: 2 * 7 = 14.
    QCOMPARE(Session.Working().Bitmap().Font.pointSize(), 14);
    const QRect Box = DrawnBox(Session);
    // Measured on the working bitmap itself, since it carries the font that DrawText has set.
    const QSize Extent = Session.Working().Bitmap().TextExtent(QStringLiteral("HH"));
    QVERIFY2(
        QRect(QPoint(30, 20), Extent).contains(Box), qPrintable(QStringLiteral("%1, %2").arg(Box.x()).arg(Box.y())));
    // The containment check alone would also pass for text shifted to the right, so the first ink
    // must lie within four pixels of the pointer.
    QVERIFY(Box.left() < 30 + 4);
    QVERIFY(Box.height() > 7);
}

void TestDrawTools::EmptyTextIsPendingWithoutPixels()
{
    TEditSession Session(nullptr, TBitmap32(Size.width(), Size.height()));
    // Gives the empty text something to remove; without it the check for an empty box would prove
    // little.
    DrawText(Session, QStringLiteral("HH"), { 5, 5 }, 7);
    DrawText(Session, QString(), { 30, 20 }, 7);
    QVERIFY(Session.Pending());
    QVERIFY(DrawnBox(Session).isEmpty());
}

// Pen size 10: a disc of radius 20 about (X - 5, Y - 5) in colour 2, the
// text from (X - 20, Y - 20) in colour 1.
void TestDrawTools::NumberStampDiscAndText()
{
    TEditSession Session(nullptr, TBitmap32(Size.width(), Size.height()));
    Session.SetColorSlot(0xFFFFFFFF, 1);
    Session.SetColorSlot(0xFF0000FF, 2);
    DrawNumber(Session, QStringLiteral("7"), { 10, 10 }, 10);
    DrawNumber(Session, QStringLiteral("7"), { 50, 45 }, 10);
    QVERIFY(Session.Pending());
    // The centre is (45, 40), so the disc covers 25 to 64 across and 20 to 59 down. The first
    // stamp, about (5, 5), would widen the box if it were still there.
    QCOMPARE(DrawnBox(Session), QRect(25, 20, 40, 40));
    // Column 26 is inside the disc but left of the text, which starts at 50 - 20 = 30, so the
    // plain disc colour shows.
    QCOMPARE(Session.Working().Bitmap().Pixel(26, 40), 0xFF0000FFu);
    bool TextSeen = false;
    // The disc's blue has no red part, so a strong red value in this area can come only from the
    // white text.
    for (int Y = 25; Y < 60; ++Y)
        for (int X = 30; X < 60; ++X)
            TextSeen |= qRed(Session.Working().Bitmap().Pixel(X, Y)) > 128;
    QVERIFY(TextSeen);
}

// Drawing text needs the fonts of a GUI application, which QTEST_GUILESS_MAIN would not set up.
QTEST_MAIN(TestDrawTools)
#include "tst_drawtools.moc"
