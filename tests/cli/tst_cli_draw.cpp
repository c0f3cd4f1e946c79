/*
 * Compares the pictures written by "kivo-cli draw" with pictures the test makes itself from the
 * editor's own classes. A data row holds the same drawing twice, as command-line words and as a
 * TDrawing; SameAsTheEditor runs the tool with the first, passes the second to EditorPicture and
 * compares pixel by pixel. The remaining tests cover the order of rectangle corners and the
 * refusals, with their exit codes and messages. Files go into a sandbox made afresh for each row.
 */
#include "clirun.h"

#include "common/pixeldifference.h"
#include "common/sandbox.h"

#include "editor/editsession.h"
#include "editor/lineobject.h"
#include "editor/linestylesettings.h"
#include "editor/patternfolder.h"
#include "editor/shapeoutlines.h"
#include "editor/styledline.h"

#include "model/bitmap32.h"

#include <QtTest>

// "kivo-cli draw": shapes drawn onto a new or a given picture exactly as the
// layer editor draws them, each by DrawStyledLine into the cleared working
// layer of an edit session, which then commits it.
class TestCliDraw : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once per row
    // added there.
    void SameAsTheEditor_data();
    void SameAsTheEditor();
    void RectangleCornersInAnyOrder();
    void Failures_data();
    void Failures();
};

namespace {

enum class TShapeKind { Line, Circle, Rect, Path };

// Kind decides how Points is read: the vertices in drawing order for Line and Path, two opposite
// corners of the bounding rectangle for Circle and Rect.
struct TShape
{
    TShapeKind Kind;
    QPolygonF Points;
};

// What the command line asks for, as the editor would be told it.
struct TDrawing
{
    QSize Size; // a new picture of this size, or:
    bool OntoLayer = false; // the layer picture of the fixture
    QList<TShape> Shapes;
    // A row sets here what its command line asks for and leaves the rest at the defaults, so the
    // tool's defaults have to agree with those of TLineStyleSettings.
    TLineStyleSettings Style;
    QRgb C1 = 0xFF000000;
    QRgb C2 = 0xFF000000;
    bool PatternFile = false; // the fixture's pattern; else the program folder's first
};

} // namespace

// Lets a TDrawing travel in a test data column. The macro must stand at global scope, which is why
// the unnamed namespace is closed before it and opened again after it.
Q_DECLARE_METATYPE(TDrawing)

namespace {

// A layer picture with transparent, half-transparent and opaque parts.
QImage LayerPicture()
{
    QImage Image(200, 120, QImage::Format_ARGB32);
    // Columns 0 to 59 are fully transparent, 60 to 129 have alpha 128 and the rest are opaque. The
    // pixel at (100, 50) becomes qRgba(100, 100, 90, 128). With 120 rows Y * 2 ends at 238, within
    // a colour channel's range.
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            Image.setPixel(X, Y, X < 60 ? 0 : qRgba(X, Y * 2, 90, X < 130 ? 128 : 255));
    return Image;
}

QImage PatternPicture()
{
    // The 15 pixels all differ in colour, so a pattern laid down with a shifted origin or with its
    // axes swapped shows up in the comparison.
    QImage Image(5, 3, QImage::Format_RGB32);
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            Image.setPixel(X, Y, qRgb(40 * X, 80 * Y, 200));
    return Image;
}

// Chooses the pattern picture the way the command line does: the fixture's file where the row
// passes --pattern, otherwise the first pattern of the program folder. If that folder holds none,
// the bitmap is returned as constructed.
TBitmap32 Pattern(const TDrawing &Drawing, const QString &PatternFile)
{
    TBitmap32 Picture;
    if (Drawing.PatternFile) {
        // LoadPatternFile returns an error text, empty on success. This helper is no test
        // function, so it aborts the run with qFatal instead of using a QVERIFY.
        if (!LoadPatternFile(PatternFile, Picture).isEmpty())
            qFatal("cannot read the pattern fixture");
        return Picture;
    }
    const QStringList Names = PatternNames(QStringLiteral(KIVO_PROGRAM_DIR));
    if (!Names.isEmpty())
        LoadPattern(QStringLiteral(KIVO_PROGRAM_DIR), Names.front(), Picture);
    return Picture;
}

void DrawShape(TBitmap32 &Working, const TShape &Shape, const TDrawing &Drawing, const TBitmap32 &Picture)
{
    TLineObject Line;
    if (Shape.Kind == TShapeKind::Path) {
        // A path is drawn segment by segment: four points give three calls, for I = 1, 2 and 3.
        // The same Line object is passed to each call, so whatever DrawLineBetween leaves in it
        // reaches the next segment.
        for (qsizetype I = 1; I < Shape.Points.size(); ++I)
            DrawLineBetween(
                Working, Line, Shape.Points[I - 1], Shape.Points[I], Drawing.Style, Drawing.C1, Drawing.C2, Picture);
        return;
    }
    // The other kinds set up one outline and draw it in a single call. A circle is turned into
    // points by EllipseOutline, a rectangle by RoundedRectOutline, both from the two corners.
    if (Shape.Kind == TShapeKind::Line)
        Line.SetPoints(Shape.Points);
    else if (Shape.Kind == TShapeKind::Circle)
        Line.SetPoints(EllipseOutline(Shape.Points[0], Shape.Points[1]));
    else
        Line.SetPoints(RoundedRectOutline(Shape.Points[0], Shape.Points[1], 1));
    // Circle and rectangle outlines join their last point to the first; a line stays open.
    Line.SetClosed(Shape.Kind != TShapeKind::Line);
    DrawStyledLine(Working, Line, Drawing.Style, Drawing.C1, Drawing.C2, Picture);
}

// The picture as the editor's session leaves it after drawing each shape
// into its cleared working layer and committing it.
QImage EditorPicture(const TDrawing &Drawing, const QString &PatternFile)
{
    // The target starts either as the fixture's layer or as a new bitmap of the wanted size. Size
    // is not read in the first case, so rows that draw onto the layer leave it unset.
    TBitmap32 Start;
    if (Drawing.OntoLayer)
        Start.Assign(LayerPicture());
    else
        Start.SetSize(Drawing.Size.width(), Drawing.Size.height());
    const TBitmap32 Picture = Pattern(Drawing, PatternFile);
    TEditSession Session(nullptr, Start);
    for (const TShape &Shape : Drawing.Shapes) {
        // The four steps belong together and run once per shape, in this order: clear, draw, mark
        // as pending, commit. The next shape is thus drawn onto a target that already holds the
        // earlier ones, which matters where half-transparent shapes overlap.
        Session.ClearWorking();
        DrawShape(Session.Working().Bitmap(), Shape, Drawing, Picture);
        Session.MarkPending();
        Session.Commit();
    }
    // Brought to the same format as the picture read back from the file, so that the comparison is
    // about pixels and not about storage.
    return Session.TargetBitmap().Image().convertToFormat(QImage::Format_ARGB32);
}

// The words of Text; "~" stands for a blank inside a word.
QStringList Words(const char *Text)
{
    return QString::fromUtf8(Text).split(QLatin1Char(' ')).replaceInStrings(QStringLiteral("~"), QStringLiteral(" "));
}

} // namespace

void TestCliDraw::SameAsTheEditor_data()
{
    QTest::addColumn<QStringList>("Arguments");
    QTest::addColumn<TDrawing>("Drawing");

    TDrawing Normal;
    Normal.Size = QSize(200, 120);
    Normal.Shapes = { { TShapeKind::Line, { { 10, 10 }, { 150, 40 }, { 190, 110 } } } };
    Normal.Style.PenSize = 12;
    Normal.Style.Arrow = true;
    Normal.Style.ArrowSize = 14;
    // One --middle-line option stands for both flags. The percentage is left at its default here,
    // so the 50 on the command line has to match it.
    Normal.Style.NormMiddleLine = Normal.Style.StippleMiddleLine = true;
    Normal.C1 = 0xFFFF0000;
    Normal.C2 = 0xFF0000FF;
    // The points contain "~~", two blanks in a row, which must still separate two points. The
    // second colour has no alpha digits and is expected opaque, as C2 says.
    QTest::newRow("normal line, arrow, middle line") << Words(
        "--size 200x120 --pen 12 --arrow 14 --middle-line 50 --color1 #FFFF0000 --color2 #0000FF --line "
        "10,10~~150,40~190,110") << Normal;

    TDrawing Stipple;
    Stipple.Size = QSize(200, 120);
    // The circle's corners are given bottom right first and with a fraction, so neither the order
    // nor whole numbers may be taken for granted.
    Stipple.Shapes = { { TShapeKind::Circle, { { 120, 100 }, { 20.5, 20 } } },
        { TShapeKind::Rect, { { 130, 10 }, { 190, 110 } } } };
    Stipple.Style.StyleIndex = lsStipple;
    Stipple.Style.StippleOuterLine = true;
    Stipple.Style.NormMiddleLine = Stipple.Style.StippleMiddleLine = true;
    Stipple.Style.NormMidLinePerc = Stipple.Style.StippleMidLinePerc = 30;
    Stipple.Style.StippleMiddleLineColor = 2;
    Stipple.Style.StippleCnt = 4;
    // --alpha replaces the alpha of both colours: #00FFC800 and #FF006400 both end with alpha 128,
    // although one is written fully transparent and the other opaque.
    Stipple.C1 = qRgba(255, 200, 0, 128);
    Stipple.C2 = qRgba(0, 100, 0, 128);
    QTest::newRow("stipple circle and rectangle, half transparent")
        << Words("--circle 120,100,20.5,20 --rect 130,10,190,110 --style stipple --outer-line --middle-line 30 "
                 "--middle-color 2 --stipple 4 --alpha 128 --color1 #00FFC800 --color2 #FF006400 --size 200x120")
        << Stipple;

    TDrawing Gradient;
    Gradient.OntoLayer = true;
    // Two shapes of different kinds in the order of the command line; the later line crosses the
    // path, so swapping them would change the picture.
    Gradient.Shapes = { { TShapeKind::Path, { { 10, 110 }, { 60, 20 }, { 110, 110 }, { 180, 30 } } },
        { TShapeKind::Line, { { 5, 60 }, { 195, 60 } } } };
    Gradient.Style.StyleIndex = lsGradient;
    Gradient.Style.PenSize = 16;
    Gradient.Style.GradientTransEnd = true;
    Gradient.Style.Arrow = true;
    Gradient.Style.ArrowSize = 10;
    Gradient.C1 = 0xFFFF0000;
    Gradient.C2 = 0xFFFFFF00;
    QTest::newRow("gradient path onto a layer, end transparent") << Words(
        "--onto ONTO --style gradient --pen 16 --fade-end --arrow 10 --color1 #FF0000 --color2 #FFFF00 "
        "--path 10,110~60,20~110,110~180,30 --line 5,60~195,60") << Gradient;

    // This local variable hides the function Pattern for the rest of the slot.
    TDrawing Pattern;
    Pattern.Size = QSize(200, 120);
    Pattern.Shapes = { { TShapeKind::Line, { { 10, 100 }, { 100, 15 }, { 190, 100 } } },
        { TShapeKind::Circle, { { 40, 30 }, { 160, 110 } } } };
    Pattern.Style.StyleIndex = lsPattern;
    Pattern.Style.PenSize = 20;
    Pattern.Style.PatternOutline = false;
    Pattern.PatternFile = true;
    QTest::newRow("pattern file, no outline")
        << Words("--size 200x120 --style pattern --pen 20 --pattern PATTERN --no-pattern-outline --line "
                 "10,100~100,15~190,100 --circle 40,30,160,110")
        << Pattern;

    // The drawing of the row above is changed in place, which is fine because the row already
    // holds its own copy. Shapes, style and pen size 20 carry over; --pattern is absent now, so
    // the program folder's first pattern is used.
    Pattern.Style.PatternOutline = true;
    Pattern.PatternFile = false;
    Pattern.C2 = 0xFF2040C0;
    Pattern.Style.Arrow = true;
    Pattern.Style.ArrowSize = 3;
    QTest::newRow("program folder's pattern, outline, short arrow") << Words(
        "--size 200x120 --style pattern --pen 20 --color2 #2040C0 --arrow 3 --line 10,100~100,15~190,100 "
        "--circle 40,30,160,110") << Pattern;
}

void TestCliDraw::SameAsTheEditor()
{
    QFETCH(QStringList, Arguments);
    QFETCH(TDrawing, Drawing);
    const TSandbox Sandbox;
    const QString Onto = Sandbox.Path(QStringLiteral("layer.png"));
    QVERIFY(LayerPicture().save(Onto, "png"));
    const QString PatternFile = Sandbox.Path(QStringLiteral("stripes.bmp"));
    QVERIFY(PatternPicture().save(PatternFile, "bmp"));
    const QString Out = Sandbox.Path(QStringLiteral("out.png"));
    // The sandbox paths are known only at run time, so rows carry placeholders. The replacement is
    // case-sensitive and leaves the options --onto and --pattern alone.
    Arguments.replaceInStrings(QStringLiteral("ONTO"), Onto);
    Arguments.replaceInStrings(QStringLiteral("PATTERN"), PatternFile);
    const TCliRun Run
        = RunCli(QStringList { QStringLiteral("draw") } + Arguments + QStringList { QStringLiteral("-o"), Out });
    // Checked before the exit code, so that a failing run shows the tool's own message first.
    QCOMPARE(Run.Errors, QString());
    QCOMPARE(Run.ExitCode, 0);
    QCOMPARE(Run.Output, QByteArray());
    const QImage Written = QImage(Out).convertToFormat(QImage::Format_ARGB32);
    const QImage Expected = EditorPicture(Drawing, PatternFile);
    // FirstPixelDifference describes the first pixel that differs; an empty text means the
    // pictures agree.
    QCOMPARE(FirstPixelDifference(Expected, Written), QString());
    // Guards against a row that draws nothing: the expected picture must differ from the same
    // target without shapes. The zero colours do not matter, as there is nothing to draw with
    // them.
    QVERIFY(Expected != EditorPicture(TDrawing { Drawing.Size, Drawing.OntoLayer, {}, {}, 0, 0, false }, PatternFile));
}

void TestCliDraw::RectangleCornersInAnyOrder()
{
    const TSandbox Sandbox;
    QStringList Outputs;
    // The same rectangle given from top left, from bottom right and from bottom left. The corner
    // text also names the output file, so the runs do not overwrite each other.
    for (const char *Corners : { "20,10,180,100", "180,100,20,10", "20,100,180,10" }) {
        Outputs << Sandbox.Path(QString::fromUtf8(Corners) + QStringLiteral(".png"));
        QCOMPARE(RunCli(Words("draw --size 200x120 --pen 9 --rect")
                     << QString::fromUtf8(Corners) << QStringLiteral("-o") << Outputs.back())
                     .ExitCode,
            0);
    }
    const QImage First(Outputs.front());
    // Without this check, runs that left no readable picture could pass for equal ones.
    QVERIFY(!First.isNull());
    for (const QString &Output : Outputs)
        QCOMPARE(FirstPixelDifference(First, QImage(Output)), QString());
}

void TestCliDraw::Failures_data()
{
    // Exit code 2 stands for a command line that is refused, 1 for an input file that cannot be
    // read and 4 for an output that cannot be written. Error is the start of the message, and OUT
    // and ONTO are placeholders for sandbox paths.
    QTest::addColumn<QStringList>("Arguments");
    QTest::addColumn<int>("ExitCode");
    QTest::addColumn<QString>("Error");
    // With no blank in it, "1,1,5,5" is a single point of four numbers, not two points.
    QTest::newRow("points run together") << Words("--size 9x9 --line 1,1,5,5 -o OUT") << 2
                                         << QStringLiteral("kivo-cli: --line needs points as X,Y separated by blanks");
    QTest::newRow("no size or layer") << Words("--line 1,1~5,5 -o OUT") << 2
                                      << QStringLiteral("kivo-cli: no target given (--size WxH or --onto LAYER.png)");
    QTest::newRow("size and layer") << Words("--size 9x9 --onto ONTO --line 1,1~5,5 -o OUT") << 2
                                    << QStringLiteral("kivo-cli: more than one of --size and --onto");
    QTest::newRow("no shape") << Words("--size 9x9 -o OUT") << 2
                              << QStringLiteral("kivo-cli: no shape given (--line, --circle, --rect or --path)");
    QTest::newRow("one point") << Words("--size 9x9 --path 1,1 -o OUT") << 2
                               << QStringLiteral("kivo-cli: --path needs at least two points, not '1,1'");
    QTest::newRow("three corners") << Words("--size 9x9 --circle 1,1,5 -o OUT") << 2
                                   << QStringLiteral("kivo-cli: --circle needs X1,Y1,X2,Y2, not '1,1,5'");
    QTest::newRow("not a number") << Words("--size 9x9 --rect 1,1,x,5 -o OUT") << 2
                                  << QStringLiteral("kivo-cli: --rect: 'x' is not a number");
    QTest::newRow("bad size") << Words("--size 0x9 --line 1,1~5,5 -o OUT") << 2
                              << QStringLiteral("kivo-cli: --size needs WIDTHxHEIGHT in pixels, not '0x9'");
    // The range rows sit one step outside the limit: 51 for a pen up to 50, 1001 for an arrow up
    // to 1000, 9 for an alpha from 10 and 3 for a middle colour up to 2.
    QTest::newRow("pen beyond its range")
        << Words("--size 9x9 --line 1,1~5,5 --pen 51 -o OUT") << 2
        << QStringLiteral("kivo-cli: --pen needs a whole number from 2 to 50, not '51'");
    QTest::newRow("arrow beyond its range")
        << Words("--size 9x9 --line 1,1~5,5 --arrow 1001 -o OUT") << 2
        << QStringLiteral("kivo-cli: --arrow needs a whole number from 0 to 1000, not '1001'");
    QTest::newRow("alpha below the gauge") << Words("--size 9x9 --line 1,1~5,5 --alpha 9 -o OUT") << 2
                                           << QStringLiteral("kivo-cli: --alpha needs a whole number from 10 to 255");
    QTest::newRow("middle-line colour 3")
        << Words("--size 9x9 --line 1,1~5,5 --middle-color 3 -o OUT") << 2
        << QStringLiteral("kivo-cli: --middle-color needs a whole number from 1 to 2");
    QTest::newRow("unknown style, read by draw and not by Qt")
        << Words("--size 9x9 --line 1,1~5,5 --style dotted -o OUT") << 2
        << QStringLiteral("kivo-cli: --style needs normal, stipple, pattern or gradient, not "
                          "'dotted'");
    QTest::newRow("colour by name") << Words("--size 9x9 --line 1,1~5,5 --color1 red -o OUT") << 2
                                    << QStringLiteral("kivo-cli: --color1 needs #AARRGGBB or #RRGGBB, not 'red'");
    // This output name is relative and lies outside the sandbox, so the tool has to refuse it
    // before writing.
    QTest::newRow("not a PNG") << Words("--size 9x9 --line 1,1~5,5 -o out.jpg") << 2
                               << QStringLiteral("kivo-cli: the output file 'out.jpg' must end in .png");
    QTest::newRow("no output") << Words("--size 9x9 --line 1,1~5,5") << 2
                               << QStringLiteral("kivo-cli: no output file given (-o OUT.png)");
    QTest::newRow("a stray argument") << Words("--size 9x9 --line 1,1~5,5 map -o OUT") << 2
                                      << QStringLiteral("kivo-cli: draw takes no argument 'map'");
    // Here and in the next row the text after the prefix is left open; Failures checks instead
    // that it names the missing path.
    QTest::newRow("missing layer") << Words("--onto /nonexistent/layer.png --line 1,1~5,5 -o OUT") << 1
                                   << QStringLiteral("kivo-cli: ");
    QTest::newRow("missing pattern") << Words("--size 9x9 --line 1,1~5,5 --pattern /nonexistent/p.bmp -o OUT") << 1
                                     << QStringLiteral("kivo-cli: ");
    QTest::newRow("unwritable output") << Words("--size 9x9 --line 1,1~5,5 -o /nonexistent/out.png") << 4
                                       << QStringLiteral("kivo-cli: cannot write '/nonexistent/out.png'");
}

void TestCliDraw::Failures()
{
    QFETCH(QStringList, Arguments);
    QFETCH(int, ExitCode);
    QFETCH(QString, Error);
    const TSandbox Sandbox;
    const QString Out = Sandbox.Path(QStringLiteral("out.png"));
    Arguments.replaceInStrings(QStringLiteral("OUT"), Out);
    Arguments.replaceInStrings(QStringLiteral("ONTO"), Sandbox.WritePng(QStringLiteral("layer.png"), 9, 9));
    const TCliRun Run = RunCli(QStringList { QStringLiteral("draw") } + Arguments);
    QCOMPARE(Run.ExitCode, ExitCode);
    QCOMPARE(Run.Output, QByteArray());
    QVERIFY2(Run.Errors.startsWith(Error), qPrintable(Run.Errors));
    // A refused or failed run must leave no output file behind.
    QVERIFY(!QFileInfo::exists(Out));
    if (ExitCode == 1)
        QVERIFY2(Run.Errors.contains(QStringLiteral("/nonexistent/")), qPrintable(Run.Errors));
}

QTEST_MAIN(TestCliDraw)
#include "tst_cli_draw.moc"
