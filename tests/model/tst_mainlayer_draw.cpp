#include "common/sandbox.h"
#include "common/scripteddialogs.h"
#include "model/bitmap32.h"
#include "model/blend.h"
#include "model/dm.h"
#include "model/gsmainlayer.h"
#include "model/kivoerror.h"
#include "model/loaderrorlist.h"

#include <QFile>
#include <QtTest>

#include <cstdlib>
#include <functional>
#include <memory>

// What a main layer puts on a map-sized bitmap: PNG layers, embedded
// graphics, spot markers and quick-spot labels, pixel for pixel.
class TestMainlayerDraw : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void PictureGroupMarker_data();
    void PictureGroupMarker();
    void PictureGroupAtOriginShowsItsBottomRightQuarter();
    void QuickSpotMarker_data();
    void QuickSpotMarker();
    void QuickSpotLabel();
    void EmbeddedGraphicsFirstInOrderLieOnTop_data();
    void EmbeddedGraphicsFirstInOrderLieOnTop();
    void BadEmbeddedGraphicMarkers_data();
    void BadEmbeddedGraphicMarkers();
    void EmbeddedGraphicsNeedADataModule();
    void PngLayerOfOtherSizeIsDrawnAtOrigin();
    void LaterPngLayersLieOnTop();
    void UnreadablePngLayerThrows_data();
    void UnreadablePngLayerThrows();
    void DrawToBmp32ReplacesSizeAndKeepsAlpha();
    void FarPositionsAreLeftOut_data();
    void FarPositionsAreLeftOut();

private:
    // SetLoadErrorList is given the address of this list, so it has to stay alive until cleanup()
    // passes nullptr.
    QStringList FErrors;
    std::unique_ptr<TSandbox> FSandbox;
    std::unique_ptr<TScriptedDialogs> FDialogs;
};

namespace {

// Colours are 0xAARRGGBB. A pixel nobody drew on is 0, so Black differs from it only by its alpha.
constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb Yellow = 0xFFFFFF00;
constexpr QRgb Magenta = 0xFFFF00FF;
constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Black = 0xFF000000;

// Some tests spell the folder out as "M/...", so a new name here has to be repeated there.
const QString Layer = QStringLiteral("M");

// Padding to eight digits keeps a zero alpha visible: 0 becomes "00000000" and Red "ffff0000".
QString Hex(QRgb Pixel)
{
    return QStringLiteral("%1").arg(Pixel, 8, 16, QLatin1Char('0'));
}

// "" when every pixel of Bitmap is Expected(x, y), else the first that is not.
QString FirstDifference(const TBitmap32 &Bitmap, const std::function<QRgb(int, int)> &Expected)
{
    // Rows are scanned from the top, so the topmost wrong pixel is reported. A bitmap without
    // pixels passes, which is why a test that cares about the size has to check it separately.
    for (int Y = 0; Y < Bitmap.Height(); ++Y)
        for (int X = 0; X < Bitmap.Width(); ++X)
            if (Bitmap.Pixel(X, Y) != Expected(X, Y))
                return QStringLiteral("(%1, %2) is %3, not %4")
                    .arg(X)
                    .arg(Y)
                    .arg(Hex(Bitmap.Pixel(X, Y)), Hex(Expected(X, Y)));
    return {};
}

// Pixel (PX, PY) of a picture-group marker on (X, Y): a 20-pixel square
// from X - 10 to X + 9 with a border of two pixels.
QRgb PictureGroupPixel(int X, int Y, int PX, int PY)
{
    const int DX = PX - X, DY = PY - Y;
    // 0 is also what a fresh bitmap holds, so the comparison covers the surroundings of the marker
    // too.
    if (DX < -10 || DX > 9 || DY < -10 || DY > 9)
        return 0;
    // For X = 20 the yellow runs from 12 to 27, which leaves 10, 11, 28 and 29 to the red border.
    return DX >= -8 && DX <= 7 && DY >= -8 && DY <= 7 ? Yellow : Red;
}

// Pixel (PX, PY) of a quick-spot marker on (X, Y): X - 5 to X + 5 with the
// outermost ring and both diagonals white.
QRgb QuickSpotPixel(int X, int Y, int PX, int PY)
{
    const int DX = PX - X, DY = PY - Y;
    if (std::abs(DX) > 5 || std::abs(DY) > 5)
        return 0;
    // The centre belongs to both diagonals and is white; its neighbour with DX = 1 and DY = 0 is
    // magenta.
    return std::abs(DX) == 5 || std::abs(DY) == 5 || DX == DY || DX == -DY ? White : Magenta;
}

// The rectangle is the map, which need not match the bitmap: QuickSpotLabel places a spot at (100,
// 50), outside these 40 by 40 pixels, and still expects its label.
TGSMainlayer LoadLayer(const TSandbox &Sandbox)
{
    return TGSMainlayer(Sandbox.Path(Layer), TRect { 0, 0, 40, 40 });
}

// The main layer's config.xml with the PNG-layer list Names.
void WritePngLayerList(const TSandbox &Sandbox, const QStringList &Names)
{
    // Names go in without ".png", in the given order, which decides what lies on top. They are not
    // escaped, so a name must not contain "&" or "<".
    QByteArray Xml = "<gslayer><pnglayers>";
    for (const QString &Name : Names)
        Xml += "<pnglayer>" + Name.toUtf8() + "</pnglayer>";
    Sandbox.WriteFile(Layer + QStringLiteral("/config.xml"), Xml + "</pnglayers></gslayer>");
}

// Works whether or not files have already been written below "prg"; the tests do it in both
// orders.
QString ProgramFolder(const TSandbox &Sandbox)
{
    return Sandbox.MakeDir(QStringLiteral("prg"));
}

} // namespace

void TestMainlayerDraw::init()
{
    // Runs before each data row, so errors from one row cannot show up in the next.
    FErrors.clear();
    SetLoadErrorList(&FErrors);
    FSandbox = std::make_unique<TSandbox>();
    FSandbox->MakeDir(Layer);
    FDialogs = std::make_unique<TScriptedDialogs>();
}

void TestMainlayerDraw::cleanup()
{
    // The error list is unregistered last, so anything reported while the dialogs and the sandbox
    // are destroyed still finds a live list.
    FDialogs.reset();
    FSandbox.reset();
    SetLoadErrorList(nullptr);
}

void TestMainlayerDraw::PictureGroupMarker_data()
{
    QTest::addColumn<int>("X");
    QTest::addColumn<int>("Y");
    QTest::addColumn<bool>("Drawn");
    QTest::newRow("inside") << 20 << 20 << true;
    // The limit is inclusive: a group at x = 40 is still drawn, and its columns 30 to 39 are
    // visible.
    QTest::newRow("at x == width, clipped") << 40 << 20 << true;
    QTest::newRow("at y == height, clipped") << 20 << 40 << true;
    QTest::newRow("at the bottom-right corner") << 40 << 40 << true;
    // A marker at x = 41 would still reach columns 31 to 39, so an empty bitmap proves that the
    // position was rejected and not just clipped. The same goes for y = -1, whose marker would
    // reach row 8.
    QTest::newRow("beyond the width") << 41 << 20 << false;
    QTest::newRow("beyond the height") << 20 << 41 << false;
    QTest::newRow("negative y") << 20 << -1 << false;
}

void TestMainlayerDraw::PictureGroupMarker()
{
    QFETCH(int, X);
    QFETCH(int, Y);
    QFETCH(bool, Drawn);
    // For y = -1 the name becomes "20--1@Hut": the first dash separates the numbers, the second is
    // the sign.
    FSandbox->MakeDir(QStringLiteral("M/pictures/%1-%2@Hut").arg(X).arg(Y));
    const TGSMainlayer Mainlayer = LoadLayer(*FSandbox);
    // Without this check the rows that expect nothing would also pass if the group had not been
    // loaded at all.
    QCOMPARE(Mainlayer.PictureGroupCount(), 1);
    TBitmap32 Bitmap(40, 40);
    Mainlayer.DrawToLayer_PicturePoints(Bitmap);
    QCOMPARE(FirstDifference(Bitmap, [&](int PX, int PY) { return Drawn ? PictureGroupPixel(X, Y, PX, PY) : 0; }),
        QString());
}

void TestMainlayerDraw::PictureGroupAtOriginShowsItsBottomRightQuarter()
{
    FSandbox->MakeDir(QStringLiteral("M/pictures/0-0@Corner"));
    TBitmap32 Bitmap(40, 40);
    LoadLayer(*FSandbox).DrawToLayer_PicturePoints(Bitmap);
    // Only the offsets 0 to 9 fall on the bitmap: yellow up to 7, red at 8 and 9, nothing from 10.
    // Row 7 is the last yellow one and so shows the same pattern as row 0. The values are written
    // out here, independent of PictureGroupPixel.
    for (int I = 0; I <= 10; ++I) {
        const QRgb Expected = I <= 7 ? Yellow : I <= 9 ? Red : 0;
        QCOMPARE(Hex(Bitmap.Pixel(I, 0)), Hex(Expected));
        QCOMPARE(Hex(Bitmap.Pixel(0, I)), Hex(Expected));
        QCOMPARE(Hex(Bitmap.Pixel(I, 7)), Hex(Expected));
    }
    QCOMPARE(Hex(Bitmap.Pixel(9, 9)), Hex(Red));
}

void TestMainlayerDraw::QuickSpotMarker_data()
{
    QTest::addColumn<QString>("File");
    QTest::addColumn<int>("X");
    QTest::addColumn<int>("Y");
    QTest::addColumn<bool>("Drawn");
    QTest::newRow("with picture") << "20-20@Gate.jpg" << 20 << 20 << true;
    QTest::newRow("upper-case extension") << "20-20@Gate.JPG" << 20 << 20 << true;
    // The spot is still counted as one picture entry, but without ".jpg" it gets no marker.
    QTest::newRow("without picture") << "20-20@Gate" << 20 << 20 << false;
    // Clipped on two sides: of columns 35 to 45 only 35 to 39 remain, and of rows -2 to 8 only 0
    // to 8.
    QTest::newRow("at x == width, clipped") << "40-3@Gate.jpg" << 40 << 3 << true;
    QTest::newRow("beyond the width") << "41-20@Gate.jpg" << 41 << 20 << false;
    QTest::newRow("beyond the height") << "20-41@Gate.jpg" << 20 << 41 << false;
    // The name holds no position, so X and Y merely fill their columns; with Drawn false they are
    // not used.
    QTest::newRow("invalid position") << "Gate.jpg" << -1 << -1 << false;
}

void TestMainlayerDraw::QuickSpotMarker()
{
    QFETCH(QString, File);
    QFETCH(int, X);
    QFETCH(int, Y);
    QFETCH(bool, Drawn);
    FSandbox->WriteFile(QStringLiteral("M/quickspot/") + File);
    const TGSMainlayer Mainlayer = LoadLayer(*FSandbox);
    QCOMPARE(Mainlayer.QuickSpotPictureCount(), 1);
    TBitmap32 Bitmap(40, 40);
    Mainlayer.DrawToLayer_QuickSpots(Bitmap);
    QCOMPARE(
        FirstDifference(Bitmap, [&](int PX, int PY) { return Drawn ? QuickSpotPixel(X, Y, PX, PY) : 0; }), QString());
}

void TestMainlayerDraw::QuickSpotLabel()
{
    FSandbox->WriteFile(QStringLiteral("M/quickspot/100-50@Gate"));
    TBitmap32 Bitmap(200, 100);
    LoadLayer(*FSandbox).DrawToLayer_DescribeStuff(Bitmap);
    // Drawing leaves its font set on the bitmap. TextExtent below depends on that, so the text can
    // only be measured after the drawing.
    QCOMPARE(Bitmap.Font.family(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(Bitmap.Font.pointSize(), 12);
    const QSize Text = Bitmap.TextExtent(QStringLiteral("Gate"));
    const int W = Text.width(), H = Text.height();
    QVERIFY(W > 20 && H > 10);
    // Both corners are inclusive, and the box extends two pixels beyond the text on each side.
    // With W = 40 the box covers columns 103 to 146 and the text 105 to 144.
    const QRect Box(QPoint(103, 8), QPoint(106 + W, 11 + H));
    const QRect Ink(105, 10, W, H);
    for (const QPoint &Corner : { Box.topLeft(), Box.topRight(), Box.bottomLeft(), Box.bottomRight() })
        QCOMPARE(Hex(Bitmap.Pixel(Corner.x(), Corner.y())), Hex(Black));
    // One pixel beyond each side of the box: left, above, right and below.
    for (const QPoint &Outside : { QPoint(102, 8), QPoint(103, 7), QPoint(107 + W, 8), QPoint(105, 12 + H) })
        QCOMPARE(Hex(Bitmap.Pixel(Outside.x(), Outside.y())), Hex(0));
    // Green identifies the text, since the box is black. Any green above 0 counts, so softened
    // glyph edges are included, and the red check rules out white pixels from the line.
    int Green = 0;
    for (int Y = Box.top(); Y <= Box.bottom(); ++Y)
        for (int X = Box.left(); X <= Box.right(); ++X)
            if (qGreen(Bitmap.Pixel(X, Y)) > 0) {
                QVERIFY(Ink.contains(X, Y));
                QCOMPARE(qRed(Bitmap.Pixel(X, Y)), 0);
                ++Green;
            }
    QVERIFY(Green > 20);
    // The line to the spot starts at row 15 + H, leaving a gap below the box, whose last row is 11
    // + H. It ends on the spot itself at (100, 50).
    QCOMPARE(Hex(Bitmap.Pixel(105, 15 + H)), Hex(White));
    QCOMPARE(Hex(Bitmap.Pixel(100, 50)), Hex(White));
    QCOMPARE(Hex(Bitmap.Pixel(105, 14 + H)), Hex(0));
}

void TestMainlayerDraw::EmbeddedGraphicsFirstInOrderLieOnTop_data()
{
    QTest::addColumn<QString>("Under");
    QTest::addColumn<QString>("Over");
    QTest::newRow("lower case") << "b"
                                << "a";
    // A plain character comparison would put "B" before "a" and so draw the blue square on top;
    // this row fails if case matters.
    QTest::newRow("case is ignored") << "B"
                                     << "a";
    QTest::newRow("case is ignored, upper case on top") << "b"
                                                        << "A";
}

// Under is a 10-pixel half-transparent blue square, Over a 5-pixel red one,
// both marked at (10, 10): Under covers 5 to 14, Over 8 to 12.
void TestMainlayerDraw::EmbeddedGraphicsFirstInOrderLieOnTop()
{
    QFETCH(QString, Under);
    QFETCH(QString, Over);
    const QString Program = ProgramFolder(*FSandbox);
    const QColor Blue(0, 0, 255, 128);
    FSandbox->WritePng(QStringLiteral("prg/embgraph/%1.png").arg(Under), 10, 10, Blue);
    FSandbox->WritePng(QStringLiteral("prg/embgraph/%1.png").arg(Over), 5, 5, Qt::red);
    FSandbox->WriteFile(QStringLiteral("M/embgraph/%1@10-10").arg(Under));
    FSandbox->WriteFile(QStringLiteral("M/embgraph/%1@10-10").arg(Over));
    // Not passed to anything: the drawing depends on a TDM being alive, so it has to be created
    // before the drawing and outlive it.
    const TDM DataModule(Program);
    TBitmap32 Bitmap(40, 40);
    Bitmap.Clear(White);
    LoadLayer(*FSandbox).DrawToLayer_EmbeddedGraphs(Bitmap);
    // The expected mix comes from BlendPixel, so this test checks area and order, not the blending
    // arithmetic.
    const QRgb Blended = BlendPixel(Blue.rgba(), White, 128);
    // A graphic is centred with half its size rounded down: 10 - 10 / 2 = 5 and 10 - 5 / 2 = 8.
    const QRect UnderArea(5, 5, 10, 10), OverArea(8, 8, 5, 5);
    QCOMPARE(FirstDifference(Bitmap,
                 [&](int X, int Y) {
                     return OverArea.contains(X, Y) ? Red : UnderArea.contains(X, Y) ? Blended : White;
                 }),
        QString());
    QCOMPARE(FErrors, QStringList());
}

void TestMainlayerDraw::BadEmbeddedGraphicMarkers_data()
{
    QTest::addColumn<QString>("Marker");
    QTest::addColumn<bool>("GraphicPresent");
    QTest::addColumn<QStringList>("Errors");
    QTest::addColumn<QStringList>("Messages");
    const QStringList None;
    // Without a dash there is only a list entry. With a dash but a bad number, as in the next row,
    // a message dialog appears as well.
    QTest::newRow("no dash") << "flag@12x40" << true << QStringList { "flag@12x40: Fehlerhafte Koordinaten" } << None;
    QTest::newRow("bad number") << "flag@1-x" << true << QStringList { "flag@1-x: Fehlerhafte Koordinaten" }
                                << QStringList { "Error Get XYCoordinates of '1-x'" };
    // Coordinates are reported only when the graphic exists, so the same markers stay silent here.
    QTest::newRow("no dash, no graphic") << "flag@12x40" << false << None << None;
    QTest::newRow("bad number, no graphic") << "flag@1-x" << false << None << None;
    QTest::newRow("no @") << "flag" << true << None << None;
}

void TestMainlayerDraw::BadEmbeddedGraphicMarkers()
{
    QFETCH(QString, Marker);
    QFETCH(bool, GraphicPresent);
    QFETCH(QStringList, Errors);
    QFETCH(QStringList, Messages);
    const QString Program = ProgramFolder(*FSandbox);
    if (GraphicPresent)
        FSandbox->WritePng(QStringLiteral("prg/embgraph/flag.png"), 4, 4, Qt::red);
    FSandbox->WriteFile(QStringLiteral("M/embgraph/") + Marker);
    const TDM DataModule(Program);
    const TGSMainlayer Mainlayer = LoadLayer(*FSandbox);
    QCOMPARE(Mainlayer.EmbGraphsCount(), 1);
    // Only messages from the drawing are compared. FErrors is not cleared, so an error reported
    // during loading would fail the test too.
    FDialogs->Shown.clear();
    TBitmap32 Bitmap(40, 40);
    Mainlayer.DrawToLayer_EmbeddedGraphs(Bitmap);
    QCOMPARE(FirstDifference(Bitmap, [](int, int) { return QRgb(0); }), QString());
    QCOMPARE(FErrors, Errors);
    QCOMPARE(FDialogs->Texts(QStringLiteral("message")), Messages);
}

void TestMainlayerDraw::EmbeddedGraphicsNeedADataModule()
{
    FSandbox->WritePng(QStringLiteral("prg/embgraph/flag.png"), 4, 4, Qt::red);
    FSandbox->WriteFile(QStringLiteral("M/embgraph/flag@10-10"));
    // Graphic and marker are both valid, so the absent data module is the only reason for an empty
    // bitmap. This also fails if a TDM from an earlier test were still registered.
    QVERIFY(!DM);
    TBitmap32 Bitmap(40, 40);
    LoadLayer(*FSandbox).DrawToLayer_EmbeddedGraphs(Bitmap);
    QCOMPARE(FirstDifference(Bitmap, [](int, int) { return QRgb(0); }), QString());
}

void TestMainlayerDraw::PngLayerOfOtherSizeIsDrawnAtOrigin()
{
    const QColor Blue(0, 0, 255, 128);
    FSandbox->WritePng(QStringLiteral("M/roads.png"), 600, 400, Blue);
    WritePngLayerList(*FSandbox, { QStringLiteral("roads") });
    TBitmap32 Bitmap(1000, 800);
    Bitmap.Clear(White);
    TGSMainlayer(FSandbox->Path(Layer), TRect { 0, 0, 1000, 800 }).DrawToLayer_PNG(Bitmap);
    const QRgb Blended = BlendPixel(Blue.rgba(), White, 128);
    // The PNG is neither scaled nor centred: (599, 399) is the last blended pixel and (600, 0) is
    // still white.
    const QRect Covered(0, 0, 600, 400);
    QCOMPARE(
        FirstDifference(Bitmap, [&](int X, int Y) { return Covered.contains(X, Y) ? Blended : White; }), QString());
}

// "zeta" is listed first and drawn first; "alpha", a 2 x 2 square, covers
// its top-left corner.
void TestMainlayerDraw::LaterPngLayersLieOnTop()
{
    // The names run against the alphabet, so sorting them would put red on top. Unlike embedded
    // graphics, the later entry covers the earlier one.
    FSandbox->WritePng(QStringLiteral("M/zeta.png"), 4, 4, Qt::red);
    FSandbox->WritePng(QStringLiteral("M/alpha.png"), 2, 2, Qt::yellow);
    WritePngLayerList(*FSandbox, { QStringLiteral("zeta"), QStringLiteral("alpha") });
    TBitmap32 Bitmap(4, 4);
    LoadLayer(*FSandbox).DrawToLayer_PNG(Bitmap);
    QCOMPARE(FirstDifference(Bitmap, [](int X, int Y) { return X < 2 && Y < 2 ? Yellow : Red; }), QString());
}

void TestMainlayerDraw::UnreadablePngLayerThrows_data()
{
    QTest::addColumn<bool>("Removed");
    QTest::newRow("removed after loading") << true;
    QTest::newRow("not a PNG") << false;
}

void TestMainlayerDraw::UnreadablePngLayerThrows()
{
    QFETCH(bool, Removed);
    const QString Path = FSandbox->WritePng(QStringLiteral("M/roads.png"), 4, 4, Qt::red);
    WritePngLayerList(*FSandbox, { QStringLiteral("roads") });
    // Loaded while the PNG is still intact, so the exception has to come from the drawing.
    const TGSMainlayer Mainlayer = LoadLayer(*FSandbox);
    if (Removed)
        QVERIFY(QFile::remove(Path));
    else
        FSandbox->WriteFile(QStringLiteral("M/roads.png"), "not a picture");
    TBitmap32 Bitmap(4, 4);
    try {
        Mainlayer.DrawToLayer_PNG(Bitmap);
        // Reached only if the drawing did not throw. Other exception types are not caught here,
        // and the message has to name the file.
        QFAIL("no error");
    } catch (const EKivoError &Error) {
        QVERIFY2(Error.Message().contains(Path), qPrintable(Error.Message()));
    }
}

void TestMainlayerDraw::DrawToBmp32ReplacesSizeAndKeepsAlpha()
{
    TLayerImg Image;
    Image.PNGImageFileNamePath = FSandbox->WritePng(QStringLiteral("M/roads.png"), 3, 2, QColor(10, 20, 30, 40));
    // Starts larger and white, so a kept size, or blending in place of copying, would show up in
    // the comparison.
    TBitmap32 Bitmap(50, 50);
    Bitmap.Clear(White);
    Image.DrawToBmp32(Bitmap);
    QCOMPARE(Bitmap.BoundsRect(), QRect(0, 0, 3, 2));
    QCOMPARE(FirstDifference(Bitmap, [](int, int) { return qRgba(10, 20, 30, 40); }), QString());
}

void TestMainlayerDraw::FarPositionsAreLeftOut_data()
{
    QTest::addColumn<QString>("Entry");
    // The second dash is the sign. Subtracting half the graphic's height from this y would leave
    // the 32-bit range.
    QTest::newRow("embedded graphic at the lowest y") << "embgraph/star@5--2147483648";
    QTest::newRow("embedded graphic at the largest x and y") << "embgraph/star@2147483647-2147483647";
    // Centred on x = 45, the 10-pixel star covers columns 40 to 49, and the last column of the map
    // is 39.
    QTest::newRow("embedded graphic one width off the right edge") << "embgraph/star@45-10";
    QTest::newRow("labelled quick spot at the largest x") << "quickspot/2147483647-10@maxx.jpg";
    QTest::newRow("labelled quick spot at the largest y") << "quickspot/10-2147483647@maxy.jpg";
    QTest::newRow("labelled quick spot at the largest x and y") << "quickspot/2147483647-2147483647@max";
}

// Every drawing of the main layer onto a 40-by-40 map, with one spot or
// marker far outside it: nothing is drawn, nothing overflows (the test
// build stops at a signed overflow), and the label's line does not walk
// across the 32-bit range.
void TestMainlayerDraw::FarPositionsAreLeftOut()
{
    QFETCH(QString, Entry);
    // The graphic exists in every row, so for the star markers only the position can keep it off
    // the bitmap.
    FSandbox->WritePng(QStringLiteral("prg/embgraph/star.png"), 10, 10, Qt::red);
    FSandbox->WriteFile(Layer + QLatin1Char('/') + Entry);
    const TDM DataModule(ProgramFolder(*FSandbox));
    const TGSMainlayer Mainlayer = LoadLayer(*FSandbox);
    TBitmap32 Bitmap(40, 40);
    Mainlayer.DrawToLayer_EmbeddedGraphs(Bitmap);
    Mainlayer.DrawToLayer_QuickSpots(Bitmap);
    Mainlayer.DrawToLayer_DescribeStuff(Bitmap);
    QCOMPARE(FirstDifference(Bitmap, [](int, int) { return QRgb(0); }), QString());
    // Being outside the map is not an error, so nothing may be reported.
    QCOMPARE(FErrors, QStringList());
}

// The class with Q_OBJECT is declared in this .cpp file, so the generated .moc has to be included
// after it.
QTEST_MAIN(TestMainlayerDraw)
#include "tst_mainlayer_draw.moc"
