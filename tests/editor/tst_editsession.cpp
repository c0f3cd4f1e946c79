/*
 * Drives TEditSession through short scripts of strokes, presses, commits, reloads and pastes, then
 * reads single pixels, flags and tile counts to see where the colour went. Drawing lands in the
 * working layer first. Commit moves it into the target and Reload drops it, while a paste floats
 * above both and needs one commit to reach the working layer and a second to reach the target. The
 * table-driven tests carry the steps themselves as std::function columns, so one body checks many
 * orders of calls. Colour slots and the two geometry functions are tested without a session where
 * they need none.
 */
#include "editfixture.h"

#include "editor/editsession.h"

#include <QtTest>

#include <functional>

// The edit session under the editor's window: its layers, the pending /
// commit / reload cycle, the rubber, clearing, and pasting.
class TestEditSession : public QObject
{
    Q_OBJECT

private slots:
    void StartsWithTheLayersInOrder();
    // Qt Test pairs a slot with its _data partner by name: the partner fills the table, then the
    // slot runs once for each row. Renaming one without the other leaves the slot without its
    // rows.
    void PendingCommitReload_data();
    void PendingCommitReload();
    void DrawColors_data();
    void DrawColors();
    void ColorCommands_data();
    void ColorCommands();
    void PasteStartSize_data();
    void PasteStartSize();
    void SymmetricResize_data();
    void SymmetricResize();
    void PasteReachesTheTargetAtTheSecondCommit();
    void CommitPastePixels_data();
    void CommitPastePixels();
    void RubberLeavesUntouchedPixelsExact_data();
    void RubberLeavesUntouchedPixelsExact();
    void ClearTheLayer();
    void LargeEmptyTargetKeepsOnlyWhatIsDrawn();
};

namespace {

constexpr QSize Size(100, 80);
constexpr QRgb Blue = 0xFF0000FF;
constexpr QRgb Red = 0xFFFF0000;
// The target is blue for x from 0 to 49 and transparent from 50 on, so a test picks its backdrop
// by its x coordinate. Spot lies wholly in the blue part.
const QRect Left(0, 0, 50, 80);
const QRect Spot(10, 10, 20, 20);

using TSteps = std::function<void(TEditSession &)>;
using TCommand = std::function<void(TColorSlots &)>;

// A target whose left half is opaque blue, the rest transparent.
TBitmap32 HalfBlue()
{
    TBitmap32 Target(Size.width(), Size.height());
    // QRect::right() is left + width - 1, here 49, while FillRect takes the first column and row
    // beyond the area. Without the + 1 column 49 and row 79 would stay transparent.
    Target.FillRect(Left.left(), Left.top(), Left.right() + 1, Left.bottom() + 1, Blue);
    return Target;
}

// The colour seen at one point after all visible layers are stacked, in contrast to
// Bitmap().Pixel(), which reads one layer alone. Composing a rectangle of 1 x 1 puts the point at
// (0, 0) of the result.
QRgb Composed(const TEditSession &Session, QPoint At)
{
    return Session.Layers().ComposeRect(QRect(At, QSize(1, 1))).pixel(0, 0);
}

} // namespace

// These declarations let the test table store the function types by value. They have to stand at
// global scope, outside the unnamed namespace, because the macro specialises a Qt template.
Q_DECLARE_METATYPE(TSteps)
Q_DECLARE_METATYPE(TCommand)

void TestEditSession::StartsWithTheLayersInOrder()
{
    const TBitmap32 Background = Filled(Size, 0xFF808080);
    TEditSession Session(&Background, HalfBlue());
    const TBitmapLayerStack &Layers = Session.Layers();
    // The order is bottom to top and is fixed by index. With a background there are five layers,
    // the overlay and the path markers being present but hidden from the start.
    QCOMPARE(Layers.Count(), 5);
    QCOMPARE(Layers.Layer(0), Session.Background());
    QCOMPARE(Layers.Layer(1), &Session.Overlay());
    QCOMPARE(Layers.Layer(2), &Session.Target());
    QCOMPARE(Layers.Layer(3), &Session.Working());
    QCOMPARE(Layers.Layer(4), &Session.PathMarkers());
    QVERIFY(Session.Background()->Visible());
    QVERIFY(!Session.Overlay().Visible());
    QVERIFY(Session.Target().Visible() && Session.Working().Visible());
    QVERIFY(!Session.PathMarkers().Visible());
    QCOMPARE(Session.Background()->Bitmap().DrawMode, TDrawMode::dmOpaque);
    QCOMPARE(Session.Target().Bitmap().DrawMode, TDrawMode::dmBlend);
    QCOMPARE(Session.Working().Bitmap().DrawMode, TDrawMode::dmBlend);
    // At x = 60 the target is transparent and the grey background shows through. At x = 5 the
    // opaque blue covers it.
    QCOMPARE(Composed(Session, QPoint(60, 5)), QRgb(0xFF808080));
    QCOMPARE(Composed(Session, QPoint(5, 5)), Blue);

    // Showing only the working layer replaces the background by opaque black but keeps the target
    // in the picture: (5, 5) is still blue, and only the grey at (60, 5) is gone.
    Session.SetShowOnlyWorking(true);
    QCOMPARE(Composed(Session, QPoint(60, 5)), QRgb(0xFF000000));
    QCOMPARE(Composed(Session, QPoint(5, 5)), Blue);

    // A session without a background takes its base size from the target, and its Background() is
    // null, so callers must test it. The black backdrop has to appear here as well, although there
    // is no layer to hide.
    TEditSession Bare(nullptr, HalfBlue());
    QVERIFY(!Bare.Background());
    QCOMPARE(Bare.BaseSize(), Size);
    Bare.SetShowOnlyWorking(true);
    QCOMPARE(Composed(Bare, QPoint(60, 5)), QRgb(0xFF000000));

    // A fresh session has nothing to commit, reload, undo or redo. The rubber seed is already set,
    // which means that a rubber used first starts from a copy of the target.
    const TToolOffer Offer = Session.Offer();
    QVERIFY(!Offer.CommitEnabled && !Offer.ReloadEnabled && !Offer.UndoEnabled && !Offer.RedoEnabled);
    QVERIFY(Offer.ToolsShown && Offer.RubberShown);
    QVERIFY(Session.RubberSeed() && !Session.HasChanged());

    // One missing column is enough: background and target must agree in size exactly, and the
    // constructor throws rather than scaling or cropping.
    const TBitmap32 Smaller = Filled(QSize(99, 80), 0xFF808080);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, TEditSession(&Smaller, HalfBlue()));
}

void TestEditSession::PendingCommitReload_data()
{
    QTest::addColumn<TSteps>("Steps");
    QTest::addColumn<QRgb>("TargetAtSpot");
    QTest::addColumn<QRgb>("WorkingAtSpot");
    QTest::addColumn<bool>("Changed");
    QTest::addColumn<bool>("Offered");
    QTest::addColumn<bool>("Seed");

    const auto Commit = [](TEditSession &S) { S.Commit(); };
    const auto Reload = [](TEditSession &S) { S.Reload(); };
    // Alpha is mixed like any other channel. Over transparent, alpha becomes 128 * 128 / 255 = 64
    // and red 255 * 128 / 255 = 128. Over blue with that alpha of 64, alpha becomes 64 * 64 / 255
    // + 255 * 191 / 255 = 207 (0xCF), red 128 * 64 / 255 = 32 (0x20) and blue 255 * 191 / 255 =
    // 191 (0xBF).
    const auto HalfRed = [](TEditSession &S) { Stroke(S, Spot, 0x80FF0000); };
    // 0x80FF0000 over transparent gives 0x40800000 in the working layer;
    // committed over blue by the blend rule with its alpha of 64.
    QTest::newRow("pending") << TSteps(HalfRed) << Blue << QRgb(0x40800000) << false << true << false;
    QTest::newRow("committed") << TSteps([=](TEditSession &S) { HalfRed(S), Commit(S); }) << QRgb(0xCF2000BF) << QRgb(0)
                               << true << false << true;
    QTest::newRow("reloaded") << TSteps([=](TEditSession &S) { HalfRed(S), Reload(S); }) << Blue << QRgb(0) << false
                              << false << true;
    // Reload reaches back to the last commit, not to the opening: the committed red stays, the
    // half red on top of it goes, and the session still counts as changed.
    QTest::newRow("opaque stroke committed, the next reloaded")
        << TSteps([=](TEditSession &S) { Stroke(S, Spot, Red), Commit(S), HalfRed(S), Reload(S); }) << Red << QRgb(0)
        << true << false << true;
    // Commit marks the session as changed even if the working layer was empty, so HasChanged()
    // tells that a commit took place, not that a pixel differs.
    QTest::newRow("committed with nothing drawn") << TSteps(Commit) << Blue << QRgb(0) << true << false << true;
    // The press alone clears the rubber seed, before any pixel is drawn. Pending() depends on
    // something having been drawn, so the two flags part here.
    QTest::newRow("a press that drew nothing") << TSteps([](TEditSession &S) { S.PressTool(), S.EndToolAction(); })
                                               << Blue << QRgb(0) << false << false << false;
}

void TestEditSession::PendingCommitReload()
{
    QFETCH(TSteps, Steps);
    QFETCH(QRgb, TargetAtSpot);
    QFETCH(QRgb, WorkingAtSpot);
    QFETCH(bool, Changed);
    QFETCH(bool, Offered);
    QFETCH(bool, Seed);

    TEditSession Session(nullptr, HalfBlue());
    Steps(Session);
    QCOMPARE(Session.TargetBitmap().Pixel(Spot.left(), Spot.top()), TargetAtSpot);
    // The first column right of Spot must keep its blue in every row, which catches a stroke or a
    // commit that reaches one pixel too far.
    QCOMPARE(Session.TargetBitmap().Pixel(Spot.right() + 1, Spot.top()), Blue);
    QCOMPARE(Session.Working().Bitmap().Pixel(Spot.left(), Spot.top()), WorkingAtSpot);
    QCOMPARE(Session.HasChanged(), Changed);
    QCOMPARE(Session.Pending(), Offered);
    const TToolOffer Offer = Session.Offer();
    QCOMPARE(Offer.CommitEnabled, Offered);
    QCOMPARE(Offer.ReloadEnabled, Offered);
    // While work is pending the other tools are withdrawn, but the rubber stays on offer.
    QCOMPARE(Offer.ToolsShown, !Offered);
    QVERIFY(Offer.RubberShown);
    QCOMPARE(Session.RubberSeed(), Seed);
    // With nothing pending the working layer must hold no tiles at all. Tiles of transparent
    // pixels would look the same but keep their memory.
    if (!Offered)
        QCOMPARE(Session.Working().Bitmap().StoredTileCount(), 0);
}

void TestEditSession::DrawColors_data()
{
    QTest::addColumn<QRgb>("Slot1");
    QTest::addColumn<int>("Alpha");
    QTest::addColumn<int>("N");
    QTest::addColumn<QRgb>("Expected");

    // The alpha stored in the slot (0x12) is ignored when drawing: the gauge supplies it, here
    // 255, and the slot gives just red, green and blue.
    QTest::newRow("slot 1 at full alpha") << QRgb(0x12345678) << 255 << 1 << QRgb(0xFF345678);
    QTest::newRow("slot 1 at gauge 100") << QRgb(0xFF345678) << 100 << 1 << QRgb(0x64345678);
    // The gauge is held between 10 and 255: 0 becomes 10 (0x0A), and 300 in the next row becomes
    // 255. A drawing colour is therefore never fully transparent.
    QTest::newRow("gauge below its range") << QRgb(0xFF345678) << 0 << 1 << QRgb(0x0A345678);
    QTest::newRow("gauge above its range") << QRgb(0x00345678) << 300 << 1 << QRgb(0xFF345678);
    // A slot that was not set gives black, and so does a slot number that does not exist. The
    // gauge still applies: 200 is 0xC8.
    QTest::newRow("slot 2 not set") << QRgb(0xFF345678) << 200 << 2 << QRgb(0xC8000000);
    QTest::newRow("no slot 3: black") << QRgb(0xFF345678) << 128 << 3 << QRgb(0x80000000);
    QTest::newRow("no slot 0: black") << QRgb(0xFF345678) << 255 << 0 << QRgb(0xFF000000);
}

void TestEditSession::DrawColors()
{
    QFETCH(QRgb, Slot1);
    QFETCH(int, Alpha);
    QFETCH(int, N);
    QFETCH(QRgb, Expected);

    TEditSession Session(nullptr, HalfBlue());
    // Slot -1 stands for the checked slot, which is slot 1 at the start. The slot keeps the colour
    // with its own alpha, as the first comparison below shows.
    Session.SetColorSlot(Slot1, -1);
    Session.SetAlpha(Alpha);
    QCOMPARE(Session.Colors().ColorSlot(1), Slot1);
    QCOMPARE(Session.GetDrawColor(N), Expected);
}

void TestEditSession::ColorCommands_data()
{
    QTest::addColumn<TCommand>("Command");
    QTest::addColumn<QRgb>("Slot1");
    QTest::addColumn<QRgb>("Slot2");

    // Before each command: slot 1 0xFF111111, slot 2 0x22222222, gauge 0x80,
    // defaults 0xFFAAAAAA and 0xFFBBBBBB.
    QTest::newRow("colour 2 into slot 1") << TCommand(&TColorSlots::SetColTo1) << QRgb(0x80222222) << QRgb(0x22222222);
    QTest::newRow("colour 1 into slot 2") << TCommand(&TColorSlots::SetColTo2) << QRgb(0xFF111111) << QRgb(0x80111111);
    QTest::newRow("swap") << TCommand(&TColorSlots::SwitchCol) << QRgb(0x80222222) << QRgb(0x80111111);
    QTest::newRow("defaults") << TCommand(&TColorSlots::ChangeColToDef) << QRgb(0xFFAAAAAA) << QRgb(0xFFBBBBBB);
    // SetCheckedSlot must come first, since -1 is resolved at the moment of the call. A picked
    // colour keeps its alpha of 0x01 in spite of the gauge.
    QTest::newRow("picked colour into the checked slot 2")
        << TCommand([](TColorSlots &C) { C.SetCheckedSlot(2), C.SetColorSlot(0x01020304, -1); }) << QRgb(0xFF111111)
        << QRgb(0x01020304);
    QTest::newRow("slot 3 does not exist")
        << TCommand([](TColorSlots &C) { C.SetColorSlot(0x01020304, 3); }) << QRgb(0xFF111111) << QRgb(0x22222222);
}

void TestEditSession::ColorCommands()
{
    QFETCH(TCommand, Command);
    QFETCH(QRgb, Slot1);
    QFETCH(QRgb, Slot2);

    TColorSlots Colors;
    QCOMPARE(Colors.CheckedSlot(), 1);
    QCOMPARE(Colors.Alpha(), 255);
    Colors.SetColorSlot(0xFF111111, 1);
    Colors.SetColorSlot(0x22222222, 2);
    Colors.SetAlpha(0x80);
    Colors.SetDefaultColors(0xFFAAAAAA, 0xFFBBBBBB);
    Command(Colors);
    QCOMPARE(Colors.ColorSlot(1), Slot1);
    QCOMPARE(Colors.ColorSlot(2), Slot2);
}

void TestEditSession::PasteStartSize_data()
{
    QTest::addColumn<QSize>("Picture");
    QTest::addColumn<QSize>("View");
    QTest::addColumn<QSize>("Expected");

    // The limits are a quarter of the view's width and a third of its height. Here 922 / 4 = 230.5
    // gives 230, and the height follows as 1000 * 230 / 2000 = 115, which is below 417 / 3 = 139.
    QTest::newRow("wide: width first") << QSize(2000, 1000) << QSize(922, 417) << QSize(230, 115);
    QTest::newRow("small enough already") << QSize(200, 100) << QSize(922, 417) << QSize(200, 100);
    // The height is cut to 417 / 3 = 139, then the width follows as 1000 * 139 / 2000 = 69.5.
    // Halves go to the even neighbour, so 70 here but 114 for the 114.5 of the next row.
    QTest::newRow("tall: height first, 69.5 to even") << QSize(1000, 2000) << QSize(922, 417) << QSize(70, 139);
    QTest::newRow("114.5 rounds down to even") << QSize(2000, 1000) << QSize(916, 1000) << QSize(229, 114);
    QTest::newRow("115.5 rounds up to even") << QSize(2000, 1000) << QSize(924, 1000) << QSize(231, 116);
    // Both limits act in turn: 800 / 4 = 200 gives 200 x 200, which is still taller than 150 / 3 =
    // 50, so the picture shrinks again to 50 x 50.
    QTest::newRow("width, then height") << QSize(1000, 1000) << QSize(800, 150) << QSize(50, 50);
    // The height of 230 / 10000 rounds to 0 and is not raised to 1, so callers have to expect a
    // size without area. A view without area gives the same kind of result.
    QTest::newRow("one line") << QSize(10000, 1) << QSize(922, 417) << QSize(230, 0);
    QTest::newRow("no visible area") << QSize(640, 480) << QSize(0, 0) << QSize(0, 0);
}

void TestEditSession::PasteStartSize()
{
    QFETCH(QSize, Picture);
    QFETCH(QSize, View);
    QFETCH(QSize, Expected);

    // The leading :: is needed because the test slot of the same name would otherwise hide the
    // function under test.
    QCOMPARE(::PasteStartSize(Picture, View), Expected);
}

void TestEditSession::SymmetricResize_data()
{
    QTest::addColumn<QRectF>("Dragged");
    QTest::addColumn<int>("Moved");
    QTest::addColumn<QRectF>("Expected");

    // Before every drag the frame is (10, 10) to (30, 20), centred on (20, 15).
    QTest::newRow("left side out") << QRectF(5, 10, 25, 10) << int(Qt::LeftEdge) << QRectF(5, 10, 30, 10);
    // Dragging inwards works alike: the bottom at 17 is 2 below the centre of 15, so the top moves
    // to 13 and the height is 4.
    QTest::newRow("bottom side in") << QRectF(10, 10, 20, 7) << int(Qt::BottomEdge) << QRectF(10, 13, 20, 4);
    QTest::newRow("corner") << QRectF(10, 10, 30, 20) << int(Qt::RightEdge | Qt::BottomEdge) << QRectF(0, 0, 40, 30);
    // The minimum of 2 counts from the centre to a side, not across the frame. The left side at
    // 19.5 would be 0.5 away, is held at 18, and the mirrored side at 22 makes the width 4.
    QTest::newRow("past the centre: at least 2")
        << QRectF(19.5, 10, 10.5, 10) << int(Qt::LeftEdge) << QRectF(18, 10, 4, 10);
}

void TestEditSession::SymmetricResize()
{
    QFETCH(QRectF, Dragged);
    QFETCH(int, Moved);
    QFETCH(QRectF, Expected);

    QCOMPARE(::SymmetricResize(QRectF(10, 10, 20, 10), Dragged, Qt::Edges::fromInt(Moved)), Expected);
}

void TestEditSession::PasteReachesTheTargetAtTheSecondCommit()
{
    TEditSession Session(nullptr, HalfBlue());
    Session.SetAlpha(50);
    // The gauge was at 50 before, yet the paste starts at full opacity. Its size comes from the
    // view, 160 / 4 = 40 wide and so 20 high, and its corner from the point given.
    Session.BeginPaste(Filled(QSize(2000, 1000), Red), QSize(160, 120), QPoint(3, 4));
    const TPasteLayer *Paste = Session.Paste();
    QVERIFY(Paste);
    QCOMPARE(Paste->Rect, QRectF(3, 4, 40, 20));
    QCOMPARE(Paste->MasterAlpha, 255);
    QCOMPARE(Paste->Picture.DrawMode, TDrawMode::dmBlend);
    QVERIFY(Session.LayerMouseEvents());
    TToolOffer Offer = Session.Offer();
    QVERIFY(Offer.CommitEnabled && !Offer.ToolsShown && !Offer.RubberShown && !Offer.UndoEnabled);

    Session.SetAlpha(255);
    QCOMPARE(Session.Paste()->MasterAlpha, 255);
    // The first commit draws the paste into the working layer and ends the pasting. The target is
    // still blue and the session unchanged, so the user can rub or reload before the second
    // commit.
    Session.Commit();
    QVERIFY(!Session.Pasting());
    QCOMPARE(Session.Working().Bitmap().Pixel(3, 4), Red);
    QCOMPARE(Session.TargetBitmap().Pixel(3, 4), Blue);
    QVERIFY(!Session.HasChanged());
    Offer = Session.Offer();
    QVERIFY(Offer.CommitEnabled && Offer.RubberShown);

    Session.Commit();
    QCOMPARE(Session.TargetBitmap().Pixel(3, 4), Red);
    // The paste covers x from 3 to 42 and y from 4 to 23. The pairs of points on both sides of
    // these borders would show a rectangle that is one pixel too large or too small.
    QCOMPARE(Session.TargetBitmap().Pixel(43, 4), Blue);
    QCOMPARE(Session.TargetBitmap().Pixel(42, 23), Red);
    QCOMPARE(Session.TargetBitmap().Pixel(42, 24), Blue);
    QVERIFY(Session.HasChanged());
    QVERIFY(!Session.LayerMouseEvents());

    // Reload during a paste drops the picture without drawing it: the working layer gains no tiles
    // and nothing is left to commit.
    Session.BeginPaste(Filled(QSize(10, 10), Red), QSize(160, 120), QPoint(60, 0));
    Session.Reload();
    QVERIFY(!Session.Pasting());
    QCOMPARE(Session.Working().Bitmap().StoredTileCount(), 0);
    QVERIFY(!Session.Offer().CommitEnabled);
}

void TestEditSession::CommitPastePixels_data()
{
    QTest::addColumn<QRectF>("Rect");
    QTest::addColumn<QRect>("Landed");
    QTest::addColumn<QList<int>>("Columns");
    QTest::addColumn<QList<int>>("Rows");
    QTest::addColumn<int>("Opacity");
    QTest::addColumn<QList<QRgb>>("Colours");

    const QList<QRgb> Opaque = { 0xFF102030, 0xFF405060, 0xFF708090, 0xFFA0B0C0 };
    // The sides are rounded, not the width and height: 10.4 and 14.6 give 10 and 15, 20.6 and 24.4
    // give 21 and 24. The five column centres map to 0.2, 0.6, 1.0, 1.4 and 1.8 in the picture,
    // which cut down are 0, 0, 1, 1, 1.
    QTest::newRow("sides rounded to the nearest")
        << QRectF(10.4, 20.6, 4.2, 3.8) << QRect(10, 21, 5, 3) << QList<int> { 0, 0, 1, 1, 1 } << QList<int> { 0, 1, 1 }
        << 255 << Opaque;
    // Here 10.5 and 15.5 become 10 and 16, so a width of 5 lands on 6 columns. In the same way
    // 20.5 and 23.5 become 20 and 24, which makes 4 rows.
    QTest::newRow("halves rounded to even")
        << QRectF(10.5, 20.5, 5, 3) << QRect(10, 20, 6, 4) << QList<int> { 0, 0, 0, 1, 1, 1 }
        << QList<int> { 0, 0, 1, 1 } << 255 << Opaque;
    // An opacity of 128 scales alpha and colour together, because the working layer beneath is
    // transparent: 0xFF becomes 0x80 and 0x10 becomes 0x08.
    QTest::newRow("with the gauge's opacity")
        << QRectF(10, 21, 5, 3) << QRect(10, 21, 5, 3) << QList<int> { 0, 0, 1, 1, 1 } << QList<int> { 0, 1, 1 } << 128
        << QList<QRgb> { 0x80081018, 0x80202830, 0x80384048, 0x80505860 };
}

// A picture of 2 x 2 pixels stretched, nearest neighbour, into the landed
// rectangle: each pixel's centre maps into the picture proportionally.
// Colours are the picture's pixels as they land, row by row.
void TestEditSession::CommitPastePixels()
{
    QFETCH(QRectF, Rect);
    QFETCH(QRect, Landed);
    QFETCH(QList<int>, Columns);
    QFETCH(QList<int>, Rows);
    QFETCH(int, Opacity);
    QFETCH(QList<QRgb>, Colours);

    const QRgb Pixels[] = { 0xFF102030, 0xFF405060, 0xFF708090, 0xFFA0B0C0 };
    TBitmap32 Picture(2, 2);
    for (int I = 0; I < 4; ++I)
        Picture.SetPixel(I % 2, I / 2, Pixels[I]);
    TEditSession Session(nullptr, HalfBlue());
    Session.BeginPaste(Picture, QSize(400, 300), QPoint(0, 0));
    Session.SetPasteRect(Rect);
    // The gauge has to be set after BeginPaste, which starts the paste at full opacity. While a
    // paste is open the gauge governs its opacity.
    Session.SetAlpha(Opacity);
    QRect Bordered;
    // The callback is handed the rectangle in whole pixels as it landed, after rounding, so a
    // border drawn there fits the pasted pixels.
    Session.CommitPaste([&Bordered](TBitmap32 &, const QRect &Around) { Bordered = Around; });
    QCOMPARE(Bordered, Landed);
    QVERIFY(!Session.Pasting());
    QVERIFY(Session.Pending());

    const TBitmap32 &Working = Session.Working().Bitmap();
    // The loops run one pixel beyond the landed rectangle on each side, where the working layer
    // must still be empty.
    for (int Y = Landed.top() - 1; Y <= Landed.bottom() + 1; ++Y)
        for (int X = Landed.left() - 1; X <= Landed.right() + 1; ++X) {
            const bool Inside = Landed.contains(X, Y);
            const QRgb Expected = Inside ? Colours[2 * Rows[Y - Landed.top()] + Columns[X - Landed.left()]] : QRgb(0);
            QCOMPARE(Working.Pixel(X, Y), Expected);
        }
}

void TestEditSession::RubberLeavesUntouchedPixelsExact_data()
{
    QTest::addColumn<TSteps>("Steps");
    QTest::addColumn<QRgb>("Erased");

    constexpr QRgb Half = 0x80336699;
    const auto Rubber = [](TEditSession &S) { Erase(S, QRect(0, 0, 4, 4)); };
    QTest::newRow("rubber right after opening") << TSteps(Rubber) << QRgb(0);
    // The commit sets the rubber seed again, so the rubber copies the target as it is after the
    // commit. The stroke lies far from the pixels compared below.
    QTest::newRow("rubber after a commit")
        << TSteps([=](TEditSession &S) { Stroke(S, QRect(90, 70, 5, 5), Red), S.Commit(), Rubber(S); }) << QRgb(0);
    // The second press must go on with the copy already begun. A new copy of the target would
    // bring the erased pixels back.
    QTest::newRow("rubber pressed twice") << TSteps([=](TEditSession &S) { Rubber(S), Rubber(S); }) << QRgb(0);
    // Another tool's press ends the rubber's work on the copy: what the
    // commit then blends over the target is the target itself, and the
    // erasing is lost with it.
    QTest::newRow("rubber, then another tool")
        << TSteps([=](TEditSession &S) { Rubber(S), Stroke(S, QRect(90, 70, 5, 5), Red); }) << Half;
}

// A target of half-transparent pixels (alpha 128) survives the rubber
// exactly where it did not erase: the rubber's copy of the target is
// exact, and committing it replaces the target.
void TestEditSession::RubberLeavesUntouchedPixelsExact()
{
    QFETCH(TSteps, Steps);
    QFETCH(QRgb, Erased);

    constexpr QRgb Half = 0x80336699;
    TBitmap32 Target(Size.width(), Size.height());
    for (int Y = 0; Y < 50; ++Y)
        for (int X = 0; X < 60; ++X)
            Target.SetPixel(X, Y, Half);
    // The first target is empty outside its block of 60 x 50 pixels, the second is filled
    // throughout, so the copy is tried with and without empty areas.
    for (const TBitmap32 &Given : { Target, Filled(Size, Half) }) {
        TEditSession Session(nullptr, Given);
        Steps(Session);
        // While the rubber works, its copy stands in for the target, which is hidden. If both were
        // shown, the erased pixels would still be seen in the target below.
        if (Session.RubberMode()) {
            QVERIFY(!Session.Target().Visible());
            QCOMPARE(Session.Working().Bitmap().Pixel(30, 30), Half);
        }
        Session.Commit();
        QVERIFY(Session.Target().Visible());
        const TBitmap32 &Result = Session.TargetBitmap();
        QCOMPARE(Result.Pixel(1, 1), Erased);
        // (4, 4) is the first pixel beyond the erased square, and (59, 49) is the last one of the
        // block. Blending the copy instead of replacing the target would bring back the erased
        // pixels.
        for (const QPoint At : { QPoint(4, 4), QPoint(30, 30), QPoint(59, 49) })
            QCOMPARE(Result.Pixel(At.x(), At.y()), Half);
        QCOMPARE(Result.Pixel(70, 20), Given.Pixel(70, 20));

        Session.Undo();
        QCOMPARE(Session.TargetBitmap().Pixel(1, 1), Half);
    }
}

void TestEditSession::ClearTheLayer()
{
    TEditSession Session(nullptr, Filled(Size, Blue));
    Stroke(Session, Spot, Red);
    // Clearing empties the target at once and releases its tiles, without waiting for a commit.
    // The pending red stroke is a separate matter and stays in the working layer.
    Session.ClearLayer();
    QVERIFY(Session.HasChanged());
    QCOMPARE(Session.TargetBitmap().StoredTileCount(), 0);
    QCOMPARE(Session.TargetBitmap().Pixel(60, 60), QRgb(0));
    QCOMPARE(Session.Working().Bitmap().Pixel(Spot.left(), Spot.top()), Red);
    QVERIFY(Session.Offer().CommitEnabled);

    // Reload drops the stroke but does not bring back the cleared target. That takes an Undo,
    // after which the session still counts as changed although the pixels are the old ones.
    Session.Reload();
    Session.Undo();
    QCOMPARE(Session.TargetBitmap().Image(), Filled(Size, Blue).Image());
    QVERIFY(Session.HasChanged());
}

// An empty target of a large map costs nothing, and a commit adds the tiles
// of its stroke only: to the target, and to the history.
void TestEditSession::LargeEmptyTargetKeepsOnlyWhatIsDrawn()
{
    constexpr int Tile = TBitmap32::TileSize;
    TEditSession Session(nullptr, TBitmap32(16000, 12000));
    for (int I = 0; I < Session.Layers().Count(); ++I)
        QCOMPARE(Session.Layers().Layer(I)->Bitmap().StoredBytes(), 0);

    // The offset of 5 makes the stroke straddle tile borders: two tiles wide touches 3 columns,
    // one tile high touches 2 rows, hence the 6 tiles counted below.
    Stroke(Session, QRect(10 * Tile + 5, 20 * Tile + 5, 2 * Tile, Tile), 0x80FF0000);
    Session.Commit();
    QCOMPARE(Session.TargetBitmap().StoredTileCount(), 6);
    QCOMPARE(Session.Working().Bitmap().StoredTileCount(), 0);
    // What the history keeps for undoing is the former state of those 6 tiles, which was empty and
    // so takes almost no room.
    QVERIFY(Session.History().Bytes() < 1024);

    Session.Undo();
    QCOMPARE(Session.TargetBitmap().Pixel(10 * Tile + 5, 20 * Tile + 5), QRgb(0));
    // After the undo the history holds the drawn tiles for a redo instead: 6 tiles of 4 bytes per
    // pixel, with less than one more tile for its own records.
    QVERIFY(Session.History().Bytes() >= 6 * Tile * Tile * 4);
    QVERIFY(Session.History().Bytes() < 7 * Tile * Tile * 4);
}

QTEST_GUILESS_MAIN(TestEditSession)
#include "tst_editsession.moc"
