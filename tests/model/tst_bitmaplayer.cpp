/*
 * Exercises a TBitmapLayerStack by composing small maps and comparing the pixels, the layer list
 * and the dirty regions with hand-worked values. The data functions supply rows that their test
 * functions fetch. Layers are described as TLayerSpec values, which MakeLayer turns into layers to
 * be handed to the stack. Picture turns a composed image into rows of letters, so an expected
 * result reads like a drawing. Dirty areas pile up until TakeDirtyRegion empties them, so a test
 * that checks a change must first take what its setup reported.
 */
#include "model/bitmaplayer.h"

#include <QtTest>

#include <functional>

// The layer stack of the views: the composed pixels, the list of layers and
// the dirty areas each kind of change reports.
class TestBitmapLayer : public QObject
{
    Q_OBJECT

private slots:
    void Compose_data();
    void Compose();
    void ComposePartEqualsCutFromWhole_data();
    void ComposePartEqualsCutFromWhole();
    void ComposeScaled_data();
    void ComposeScaled();
    void PendingBackgroundIsTakenOnceWhenNeeded();
    void ReducedEqualsSampledFromWhole_data();
    void ReducedEqualsSampledFromWhole();
    void ListOwnsLayersInOrder();
    void Dirty_data();
    void Dirty();
};

namespace {

// A layer of one colour covering Area.
struct TLayerSpec
{
    // The default 0 also has alpha 0, so a layer of this colour shows nothing although it still
    // covers its area.
    QRgb Color = 0;
    QRect Area;
    int MasterAlpha = 255;
    bool Visible = true;
};

using TChange = std::function<void(TBitmapLayerStack &)>;

} // namespace

// The macro specialises a template of Qt and has to stand at global scope, which is why the
// unnamed namespace closes before it and opens again after it. Without these declarations the
// types could not be test data columns; the list of specs is covered by the declaration of its
// element type.
Q_DECLARE_METATYPE(TLayerSpec)
Q_DECLARE_METATYPE(TChange)

namespace {

TLayerSpec Solid(QRgb Color, const QRect &Area, int MasterAlpha = 255, bool Visible = true)
{
    return TLayerSpec { Color, Area, MasterAlpha, Visible };
}

// The bitmap takes the size of Area and the layer's position takes its top-left corner, which may
// be negative. Everything is set before the layer joins a stack, so what a test sees reported
// afterwards comes from adding it and not from the setters.
std::unique_ptr<TBitmapLayer> MakeLayer(const TLayerSpec &Spec)
{
    auto Layer = std::make_unique<TBitmapLayer>(Spec.Area.size());
    Layer->Bitmap().Clear(Spec.Color);
    Layer->SetPosition(Spec.Area.topLeft());
    Layer->SetMasterAlpha(Spec.MasterAlpha);
    Layer->SetVisible(Spec.Visible);
    return Layer;
}

// The pixels of Image row by row, each as its letter in Palette ("?" for a
// colour that is not there).
QStringList Picture(const QImage &Image, const QMap<QChar, QRgb> &Palette)
{
    // The lookup runs from colour to letter, so palette colours must be distinct. The comparison
    // includes alpha: the palettes hold opaque colours, and these match because a composed RGB32
    // image reads back with alpha 255.
    QStringList Rows;
    for (int Y = 0; Y < Image.height(); ++Y) {
        QString Row;
        for (int X = 0; X < Image.width(); ++X)
            Row += Palette.key(Image.pixel(X, Y), QLatin1Char('?'));
        Rows.append(Row);
    }
    return Rows;
}

// The letter m is red at alpha 128 over blue: red 255 * 128 / 255 = 128 and blue 255 * 127 / 255 =
// 127.
const QMap<QChar, QRgb> Colors { { 'b', qRgb(0, 0, 255) }, { 'r', qRgb(255, 0, 0) }, { 'g', qRgb(0, 255, 0) },
    { 'm', qRgb(128, 0, 127) } };

// Eight colours named by the digits 0 to 7.
QMap<QChar, QRgb> Shades()
{
    // Digit 3, for example, becomes (90, 165, 13). The shades are all opaque and differ from each
    // other, so each pixel of a scaled result can be traced back to one source pixel.
    QMap<QChar, QRgb> Palette;
    for (int Digit = 0; Digit < 8; ++Digit)
        Palette.insert(QChar('0' + Digit), qRgb(30 * Digit, 255 - 30 * Digit, 10 + Digit));
    return Palette;
}

// A picture drawn from rows of palette letters.
QImage FromPicture(const QStringList &Rows, const QMap<QChar, QRgb> &Palette)
{
    // The first row sets the width, so there must be at least one row and none may be shorter than
    // the first. A letter missing from the palette becomes 0, a transparent pixel.
    QImage Image(int(Rows.first().size()), int(Rows.size()), QImage::Format_ARGB32);
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            Image.setPixel(X, Y, Palette.value(Rows[Y][X]));
    return Image;
}

QList<QRect> Rects(const QRegion &Region)
{
    // A plain QRect can be passed too, since it converts to a region; an empty region gives an
    // empty list.
    return QList<QRect>(Region.begin(), Region.end());
}

// A map of 8 x 6 pixels of different colours under layers of every kind:
// map-sized and half transparent, small at an offset, hidden, partly outside.
void BuildVariedScene(TBitmapLayerStack &Stack)
{
    // Red grows with the column up to 210 and green with the row up to 200, so no two background
    // pixels are equal and a sample from the wrong place shows up.
    TBitmap32 Background(8, 6);
    for (int Y = 0; Y < 6; ++Y)
        for (int X = 0; X < 8; ++X)
            Background.SetPixel(X, Y, qRgba(X * 30, Y * 40, 100, 255));
    Stack.SetBackground(Background);
    // The stack owns the layer; the returned pointer is only for drawing into it. The pixels run
    // from (1, 0) to (6, 5) with alpha rising from 30 to 230, and the master alpha of 200 weakens
    // them further.
    TBitmapLayer *Diagonal = Stack.Add(std::make_unique<TBitmapLayer>(QSize(8, 6)));
    for (int I = 0; I < 6; ++I)
        Diagonal->Bitmap().SetPixel(I + 1, I, qRgba(250, 10, 10, 40 * I + 30));
    Diagonal->SetMasterAlpha(200);
    Stack.Add(MakeLayer(Solid(qRgba(0, 200, 50, 180), QRect(4, 2, 3, 3), 128)));
    // Opaque red over the whole map: if the hidden flag were ignored, it would cover everything
    // beneath it.
    Stack.Add(MakeLayer(Solid(qRgb(255, 0, 0), QRect(0, 0, 8, 6), 255, false)));
    // Starting at (-2, -1) with size 4 x 4, only columns 0 and 1 of rows 0 to 2 fall on the map.
    Stack.Add(MakeLayer(Solid(qRgba(20, 20, 240, 90), QRect(-2, -1, 4, 4))));
}

} // namespace

// Every row uses a 4 x 2 map, and Background stays blue unless a row passes another colour. Layers
// are listed from the lowest up.
void TestBitmapLayer::Compose_data()
{
    QTest::addColumn<QRgb>("Background");
    QTest::addColumn<QList<TLayerSpec>>("Layers");
    QTest::addColumn<QStringList>("Expected");
    auto Row = [](const char *Name, const QList<TLayerSpec> &Layers, const QStringList &Expected,
                   QRgb Background = qRgb(0, 0, 255)) { QTest::newRow(Name) << Background << Layers << Expected; };
    const QRgb Red = qRgb(255, 0, 0);
    const QRgb Green = qRgb(0, 255, 0);
    const QRect Map(0, 0, 4, 2);
    Row("empty stack gives the background", {}, { "bbbb", "bbbb" });
    Row("background alpha is ignored", {}, { "bbbb", "bbbb" }, qRgba(0, 0, 255, 0));
    // Red fills the map, then green covers columns 1 and 2, which leaves r, g, g, r in both rows.
    // The opposite order would give only r.
    Row("lowest first", { Solid(Red, Map), Solid(Green, QRect(1, 0, 2, 2)) }, { "rggr", "rggr" });
    Row("hidden layer is left out", { Solid(Red, Map, 255, false) }, { "bbbb", "bbbb" });
    // The two half-transparent rows reach the same m, once through the master alpha and once
    // through the alpha of the pixels, so both must be weighed alike.
    Row("master alpha 128 over background", { Solid(Red, Map, 128) }, { "mmmm", "mmmm" });
    Row("pixel alpha 128, result opaque", { Solid(qRgba(255, 0, 0, 128), Map) }, { "mmmm", "mmmm" });
    Row("master alpha 0 shows nothing", { Solid(Red, Map, 0) }, { "bbbb", "bbbb" });
    Row("transparent layer keeps what is below", { Solid(Red, Map), Solid(0, Map) }, { "rrrr", "rrrr" });
    Row("layer at an offset", { Solid(Red, QRect(2, 1, 2, 1)) }, { "bbbb", "bbrr" });
    // Red spans columns 3 to 7 and rows -1 to 0, of which only (3, 0) is on the map. Green spans
    // columns -3 to 0 and rows 1 to 4, of which only (0, 1) is.
    Row("layers partly outside are clipped", { Solid(Red, QRect(3, -1, 5, 2)), Solid(Green, QRect(-3, 1, 4, 4)) },
        { "bbbr", "gbbb" });
}

void TestBitmapLayer::Compose()
{
    QFETCH(QRgb, Background);
    QFETCH(QList<TLayerSpec>, Layers);
    QFETCH(QStringList, Expected);
    TBitmapLayerStack Stack;
    Stack.SetBackground(QSize(4, 2), Background);
    for (const TLayerSpec &Spec : Layers)
        Stack.Add(MakeLayer(Spec));
    const QImage Composed = Stack.ComposeRect(Stack.MapBounds());
    // The format without alpha is checked first because Picture depends on it to find the opaque
    // palette colours.
    QCOMPARE(Composed.format(), QImage::Format_RGB32);
    QCOMPARE(Picture(Composed, Colors), Expected);
}

// OnMap is Part cut to the 8 x 6 map, worked out by hand, and is empty where they do not meet.
void TestBitmapLayer::ComposePartEqualsCutFromWhole_data()
{
    QTest::addColumn<QRect>("Part");
    QTest::addColumn<QRect>("OnMap");
    QTest::newRow("inside") << QRect(2, 1, 4, 3) << QRect(2, 1, 4, 3);
    QTest::newRow("one pixel under every layer") << QRect(1, 0, 1, 1) << QRect(1, 0, 1, 1);
    QTest::newRow("along the bottom-right edge") << QRect(5, 3, 3, 3) << QRect(5, 3, 3, 3);
    // Columns -3 to 2 and rows 4 to 12 are asked for; columns 0 to 2 and rows 4 to 5 remain, a 3 x
    // 2 area at (0, 4).
    QTest::newRow("partly outside is clipped") << QRect(-3, 4, 6, 9) << QRect(0, 4, 3, 2);
    QTest::newRow("larger than the map") << QRect(-5, -5, 20, 20) << QRect(0, 0, 8, 6);
    // Column 8 is the first one past the map, so this catches a bound that is off by one.
    QTest::newRow("outside gives nothing") << QRect(8, 0, 3, 3) << QRect();
}

void TestBitmapLayer::ComposePartEqualsCutFromWhole()
{
    QFETCH(QRect, Part);
    QFETCH(QRect, OnMap);
    TBitmapLayerStack Stack;
    BuildVariedScene(Stack);
    const QImage Whole = Stack.ComposeRect(Stack.MapBounds());
    const QImage Composed = Stack.ComposeRect(Part);
    // An area wholly off the map must give a null image, and any other a real one. The return then
    // skips checks that have no pixels to look at.
    QCOMPARE(Composed.isNull(), OnMap.isEmpty());
    if (Composed.isNull())
        return;
    // The image carries its place on the map in its offset. Comparing two QImages does not look at
    // the offset, so it needs a check of its own.
    QCOMPARE(Composed.offset(), OnMap.topLeft());
    QCOMPARE(Composed, Whole.copy(OnMap));
}

// A view pixel V shows map pixel floor((V + 0.5) / Scale), held within the map. ViewRect is in
// view pixels, after scaling.
void TestBitmapLayer::ComposeScaled_data()
{
    QTest::addColumn<QRect>("ViewRect");
    QTest::addColumn<double>("Scale");
    QTest::addColumn<QStringList>("Expected");
    QTest::newRow("scale 1 is the map") << QRect(0, 0, 4, 2) << 1.0 << QStringList { "0123", "4567" };
    QTest::newRow("scale 2 doubles every pixel")
        << QRect(0, 0, 8, 4) << 2.0 << QStringList { "00112233", "00112233", "44556677", "44556677" };
    // The centres 0.5 to 5.5 divided by 1.5 give 0.33, 1, 1.67, 2.33, 3 and 3.67, so columns 0, 1,
    // 1, 2, 3, 3 are sampled.
    QTest::newRow("scale 1.5 samples pixel centres") << QRect(0, 0, 6, 1) << 1.5 << QStringList { "011233" };
    // Columns 0.5 / 0.5 = 1 and 1.5 / 0.5 = 3 are taken from row 0.5 / 0.5 = 1, which is 4567,
    // hence 5 and 7.
    QTest::newRow("scale 0.5 samples pixel centres") << QRect(0, 0, 2, 1) << 0.5 << QStringList { "57" };
    // View columns 3, 4, 5 fall at 1.75, 2.25 and 2.75, so map columns 1, 2, 2; view rows 1 and 2
    // fall in map rows 0 and 1.
    QTest::newRow("part of the view") << QRect(3, 1, 3, 2) << 2.0 << QStringList { "122", "566" };
    // View column 8 falls at 4.25 and view row 4 at 2.25, both past the map, and are pulled back
    // to column 3 and row 1.
    QTest::newRow("beyond the map repeats the edge") << QRect(6, 3, 3, 2) << 2.0 << QStringList { "777", "777" };
}

void TestBitmapLayer::ComposeScaled()
{
    QFETCH(QRect, ViewRect);
    QFETCH(double, Scale);
    QFETCH(QStringList, Expected);
    TBitmapLayerStack Stack;
    Stack.SetBackground(QSize(4, 2), qRgb(0, 0, 0));
    // The layer starts without a size and takes 4 x 2 from the assigned image. Its shades are
    // opaque, and the black background is not among them, so a background pixel showing through
    // would read as a question mark.
    Stack.Add(std::make_unique<TBitmapLayer>())->Bitmap().Assign(FromPicture({ "0123", "4567" }, Shades()));
    const QImage Scaled = Stack.ComposeScaled(ViewRect, Scale);
    QCOMPARE(Scaled.format(), QImage::Format_RGB32);
    QCOMPARE(Scaled.offset(), ViewRect.topLeft());
    QCOMPARE(Picture(Scaled, Shades()), Expected);
}

// A background read on a worker thread: nothing waits for it until the map
// is composed, which takes it once and marks the whole map changed.
void TestBitmapLayer::PendingBackgroundIsTakenOnceWhenNeeded()
{
    TBitmapLayerStack Stack;
    int Taken = 0;
    bool Read = false;
    // The size is given at once; the first function delivers the picture and the second says
    // whether it is ready.
    Stack.SetBackground(
        QSize(4, 2),
        [&Taken] {
            ++Taken;
            TBitmap32 Picture(4, 2);
            Picture.Clear(qRgb(10, 20, 30));
            return Picture;
        },
        [&Read] { return Read; });
    // Clears what setting the background reported, so the later check sees only the change caused
    // by the picture's arrival.
    Stack.TakeDirtyRegion();
    QCOMPARE(Stack.MapBounds(), QRect(0, 0, 4, 2));
    QVERIFY(Stack.BackgroundWaiting());
    Read = true;
    QVERIFY(!Stack.BackgroundWaiting());
    // Neither the bounds nor the two waiting queries may fetch the picture, even once it is ready.
    QCOMPARE(Taken, 0);
    // Composing a single pixel is enough to take the picture, yet the next check expects the whole
    // map to be dirty, because every pixel on show is out of date.
    QCOMPARE(Stack.ComposeRect(QRect(1, 1, 1, 1)).pixel(0, 0), qRgb(10, 20, 30));
    QCOMPARE(Stack.TakeDirtyRegion(), QRegion(Stack.MapBounds()));
    Stack.ComposeRect(Stack.MapBounds());
    QCOMPARE(Taken, 1);
}

void TestBitmapLayer::ReducedEqualsSampledFromWhole_data()
{
    QTest::addColumn<QRect>("ViewRect");
    QTest::addColumn<double>("Scale");
    QTest::newRow("half") << QRect(0, 0, 4, 3) << 0.5;
    // View columns 1, 2, 3 sample map columns 1, 3, 4 (1.5 / 0.77 = 1.95, then 3.25 and 4.55), so
    // column 2 is skipped.
    QTest::newRow("odd scale, part of the view") << QRect(1, 1, 3, 2) << 0.77;
    // At 0.3 the map is only 2.4 view pixels wide; view column -2 falls at -5 and is held at 0,
    // view column 6 falls at 21.7 and is held at 7.
    QTest::newRow("beyond the map repeats the edge") << QRect(-2, -1, 9, 7) << 0.3;
}

// A reduced view composes only the pixels it samples, with the layers'
// positions, opacities, hidden layers and opaque ones as the whole map.
void TestBitmapLayer::ReducedEqualsSampledFromWhole()
{
    QFETCH(QRect, ViewRect);
    QFETCH(double, Scale);
    TBitmapLayerStack Stack;
    BuildVariedScene(Stack);
    const QImage Whole = Stack.ComposeRect(Stack.MapBounds());
    const QImage Scaled = Stack.ComposeScaled(ViewRect, Scale);
    QCOMPARE(Scaled.size(), ViewRect.size());
    for (int Y = 0; Y < Scaled.height(); ++Y)
        for (int X = 0; X < Scaled.width(); ++X) {
            // The sampling rule is written out again here, so the expected pixel comes from the
            // full composition and not from the code under test. The clamp repeats the edge pixels
            // outside the map.
            const int Column = std::clamp(int(std::floor((ViewRect.left() + X + 0.5) / Scale)), 0, Whole.width() - 1);
            const int Row = std::clamp(int(std::floor((ViewRect.top() + Y + 0.5) / Scale)), 0, Whole.height() - 1);
            QCOMPARE(Scaled.pixel(X, Y), Whole.pixel(Column, Row));
        }
}

void TestBitmapLayer::ListOwnsLayersInOrder()
{
    TBitmapLayerStack Stack;
    Stack.SetBackground(QSize(2, 1), qRgb(0, 0, 255));
    TBitmapLayer *Red = Stack.Add(MakeLayer(Solid(qRgb(255, 0, 0), QRect(0, 0, 2, 1))));
    // Inserting at 0 puts green beneath red; the next insert at 1 goes between them, so red moves
    // up to index 2.
    TBitmapLayer *Green = Stack.Insert(0, MakeLayer(Solid(qRgb(0, 255, 0), QRect(0, 0, 1, 1))));
    TBitmapLayer *Hidden = Stack.Insert(1, std::make_unique<TBitmapLayer>(QSize(2, 1)));
    QCOMPARE(Stack.Count(), 3);
    QCOMPARE(Stack.Layer(0), Green);
    QCOMPARE(Stack.Layer(1), Hidden);
    QCOMPARE(Stack.IndexOf(Red), 2);
    QCOMPARE(Red->Stack(), &Stack);
    // A layer added to a stack must have a bitmap that blends, or its transparent pixels could
    // replace what lies below.
    QCOMPARE(Red->Bitmap().DrawMode, TDrawMode::dmBlend);
    QCOMPARE(Picture(Stack.ComposeRect(Stack.MapBounds()), Colors), QStringList { "rr" });

    // Take hands ownership to the caller, so Red remains a valid pointer while Taken holds the
    // layer. The stack forgets it, and the layer forgets its stack.
    std::unique_ptr<TBitmapLayer> Taken = Stack.Take(2);
    QCOMPARE(Taken.get(), Red);
    QCOMPARE(Taken->Stack(), nullptr);
    QCOMPARE(Stack.IndexOf(Red), -1);
    // With red gone, green shows at pixel 0 and the background at pixel 1; the layer between them
    // adds nothing.
    QCOMPARE(Picture(Stack.ComposeRect(Stack.MapBounds()), Colors), QStringList { "gb" });
    // Red comes back on top at index 2, then moves down to 1 when the lowest layer is removed.
    // Green must not be used after that.
    Stack.Add(std::move(Taken));
    Stack.Remove(0);
    QCOMPARE(Stack.IndexOf(Red), 1);
    // Two layers are left, so 1 is the highest index to read and 2 the end position; 2 for reading
    // and 3 for inserting are the first values past these limits.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, Stack.Layer(2));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, Stack.Insert(3, std::make_unique<TBitmapLayer>()));
    Stack.Clear();
    QCOMPARE(Stack.Count(), 0);
}

// Each change runs on the scene built in Dirty: layer 0 visible over Small, layer 1 hidden over
// the whole 10 x 8 map. Expected is in map coordinates.
void TestBitmapLayer::Dirty_data()
{
    QTest::addColumn<TChange>("Change");
    QTest::addColumn<QRegion>("Expected");
    const QRect Small(1, 1, 4, 3);
    const QRect Map(0, 0, 10, 8);
    auto Row = [](const char *Name, const TChange &Change, const QRegion &Expected) {
        QTest::newRow(Name) << Change << Expected;
    };
    Row(
        "hide", [](auto &S) { S.Layer(0)->SetVisible(false); }, Small);
    Row(
        "show", [](auto &S) { S.Layer(1)->SetVisible(true); }, Map);
    Row(
        "opacity", [](auto &S) { S.Layer(0)->SetMasterAlpha(128); }, Small);
    Row(
        "same values again",
        [](auto &S) {
            // The layer already has master alpha 255, and 300 must count as the same value, so
            // nothing is reported.
            S.Layer(0)->SetMasterAlpha(300);
            S.Layer(0)->SetVisible(true);
            S.Layer(0)->SetPosition({ 1, 1 });
        },
        QRegion());
    Row(
        "hidden layer changes unseen",
        [](auto &S) {
            S.Layer(1)->SetMasterAlpha(9);
            S.Layer(1)->SetPosition({ 2, 2 });
            S.Layer(1)->Changed();
        },
        QRegion());
    Row(
        "move reports old and new area",
        [](auto &S) {
            S.Layer(0)->SetPosition({ 6, 4 });
        },
        QRegion(Small) + QRect(6, 4, 4, 3));
    Row(
        "move is clipped to the map",
        [](auto &S) {
            // The 4 x 3 layer now spans columns 8 to 11 and rows -2 to 0, of which columns 8 and 9
            // of row 0 are on the map. The old area is reported as well, since it must be redrawn
            // without the layer.
            S.Layer(0)->SetPosition({ 8, -2 });
        },
        QRegion(Small) + QRect(8, 0, 2, 1));
    // Changed takes bitmap coordinates; adding the layer's position (1, 1) turns (1, 1) into (2,
    // 2) on the map.
    Row(
        "rectangle of the bitmap", [](auto &S) { S.Layer(0)->Changed(QRect(1, 1, 2, 1)); }, QRect(2, 2, 2, 1));
    // Within the 4 x 3 bitmap only row 2 is left, at full width; shifted by (1, 1) it becomes row
    // 3 from column 1.
    Row(
        "rectangle clipped to the bitmap", [](auto &S) { S.Layer(0)->Changed(QRect(-5, 2, 99, 9)); },
        QRect(1, 3, 4, 1));
    Row(
        "whole bitmap", [](auto &S) { S.Layer(0)->Changed(); }, Small);
    Row(
        "bitmap grown",
        [](auto &S) {
            S.Layer(0)->Bitmap().SetSize(6, 5);
            S.Layer(0)->Changed();
        },
        QRect(1, 1, 6, 5));
    Row(
        "bitmap shrunk",
        [](auto &S) {
            // The new 2 x 2 bitmap is smaller than the area last shown. The former area must be
            // reported, or the pixels the layer no longer covers would stay on screen.
            S.Layer(0)->Bitmap().SetSize(2, 2);
            S.Layer(0)->Changed();
        },
        Small);
    // The added layer is fully transparent, yet its area is reported: the report goes by rectangle
    // and visibility, not by pixel content.
    Row(
        "add", [](auto &S) { S.Add(MakeLayer(Solid(0, QRect(5, 5, 3, 2)))); }, QRect(5, 5, 3, 2));
    Row(
        "insert hidden", [Small](auto &S) { S.Insert(0, MakeLayer(Solid(0, Small, 255, false))); }, QRegion());
    Row(
        "remove", [](auto &S) { S.Remove(0); }, Small);
    Row(
        "remove hidden", [](auto &S) { S.Remove(1); }, QRegion());
    Row(
        "taken layer reports no more",
        [](auto &S) {
            // Take reports the area the layer leaves. The move to (5, 5) happens outside the stack
            // and must add nothing.
            S.Take(0)->SetPosition({ 5, 5 });
        },
        Small);
    Row(
        "clear", [](auto &S) { S.Clear(); }, Small);
    Row(
        "background", [](auto &S) { S.SetBackground(QSize(10, 8), qRgb(1, 2, 3)); }, Map);
    // Columns -4 to 1 and rows 7 to 12 are marked; the map keeps columns 0 and 1 of row 7.
    Row(
        "marked by hand", [](auto &S) { S.AddDirty(QRect(-4, 7, 6, 6)); }, QRect(0, 7, 2, 1));
}

void TestBitmapLayer::Dirty()
{
    QFETCH(TChange, Change);
    QFETCH(QRegion, Expected);
    TBitmapLayerStack Stack;
    Stack.SetBackground(QSize(10, 8), qRgb(0, 0, 255));
    Stack.Add(MakeLayer(Solid(qRgb(255, 0, 0), QRect(1, 1, 4, 3))));
    Stack.Add(MakeLayer(Solid(qRgb(0, 255, 0), QRect(0, 0, 10, 8), 255, false)));
    // Building the scene marks the whole map. Taking that here both checks it and empties the
    // region, so the next take holds only the effect of Change.
    QCOMPARE(Rects(Stack.TakeDirtyRegion()), Rects(QRect(0, 0, 10, 8)));
    Change(Stack);
    QCOMPARE(Rects(Stack.TakeDirtyRegion()), Rects(Expected));
    // A second take must find nothing, which shows that taking also resets the region.
    QVERIFY(Stack.TakeDirtyRegion().isEmpty());
}

QTEST_MAIN(TestBitmapLayer)
#include "tst_bitmaplayer.moc"
