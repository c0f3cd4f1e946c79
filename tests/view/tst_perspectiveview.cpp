/*
 * Drives the perspective view through its child widgets and synthetic mouse events, then checks
 * the picture it produces, its log lines and its scroll positions. Tests of the whole view start
 * from a shared helper that shows a view of a plain opaque picture and builds it once, so every
 * check starts from a finished result. The pure geometry, which is compass turn, band move and
 * band resize, is called directly on static functions with rows of data. Whether a result was
 * rebuilt is judged by its image cache key, not by its pixels. The last test reaches the same view
 * through a loaded map instead.
 */
#include "viewmap.h"

#include "view/frame_mainimage32.h"
#include "view/frame_perspectiveview.h"
#include "view/image32.h"
#include "view/perspectivescope.h"
#include "view/pictureview.h"

#include "model/mapcompose.h"
#include "model/mapdocument.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

// The perspective view: the compass's quarters, the rubber band's rules and
// its mapping, the result at the start values, a step refused for its
// memory, dragging and clicking the result, and the view on the map view's
// page "Perspective View".
class TestPerspectiveView : public QObject
{
    Q_OBJECT

private slots:
    void CompassTurn_data();
    void CompassTurn();
    void CompassClicks_data();
    void CompassClicks();
    void StartValues();
    void BandMoves_data();
    void BandMoves();
    void BandResizes_data();
    void BandResizes();
    void ReleasedBandTakesItsPartOfThePreviewBitmap();
    void StepBeyondMemoryKeepsTheResult();
    void RightDragScrollsLeftClickCallsBack();
    void OpenedFromTheMapView();
};

namespace {

// Size of the scope control, checked against the real widget in StartValues. The band rows below
// use halves of it: 169 / 2 = 84.5 and 121 / 2 = 60.5.
const QSize Control(169, 121);

TBitmap32 Opaque(int Width, int Height)
{
    TBitmap32 Bitmap(Width, Height);
    // qRgb sets alpha to 255, so a transparent pixel in a result must come from the view's own
    // steps and not from the picture.
    Bitmap.Clear(qRgb(30, 90, 150));
    return Bitmap;
}

// A shown view of an opaque picture of Size, built.
struct TOpenView
{
    explicit TOpenView(QSize Size)
    {
        View.resize(700, 500);
        View.show();
        View.SetMainPicture(Opaque(Size.width(), Size.height()));
        View.Build();
    }
    // Looks the child up by object name and type. findChild gives null when either differs, so the
    // object names used here must match those set in the view.
    template <typename T> T *Child(const char *Name) { return View.findChild<T *>(QString::fromLatin1(Name)); }
    // QImage gives altered or newly made pixels another cache key. An equal key before and after
    // an action therefore shows that the result was left alone, even where a rebuild would have
    // given the same colours.
    qint64 ResultKey() const { return View.Result().Image().cacheKey(); }

    // Declared before View, so it is constructed first and destroyed last, and it exists for the
    // view's whole life.
    TScriptedDialogs Dialogs;
    TFrame_PerspectiveView View { nullptr };
};

// Button is the button pressed or released, or the one held while moving.
void SendMouse(QWidget *Widget, QEvent::Type Type, Qt::MouseButton Button, QPointF At)
{
    // As in real Qt events, buttons() on a release no longer contains the released button, and a
    // move carries its button only in buttons(), with button() set to NoButton.
    const Qt::MouseButtons Held = Type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Button);
    const Qt::MouseButton Changed = Type == QEvent::MouseMove ? Qt::NoButton : Button;
    QMouseEvent Event(Type, At, Widget->mapToGlobal(At), Changed, Held, Qt::NoModifier);
    // sendEvent delivers before it returns, so a test can check the effect on its next line
    // without running the event loop.
    QCoreApplication::sendEvent(Widget, &Event);
}

void Drag(QWidget *Widget, Qt::MouseButton Button, QPointF From, QPointF To)
{
    SendMouse(Widget, QEvent::MouseButtonPress, Button, From);
    // The halfway move gives the widget an intermediate state. The expected end must depend on the
    // start and on To alone, not on the number of moves.
    SendMouse(Widget, QEvent::MouseMove, Button, (From + To) / 2);
    SendMouse(Widget, QEvent::MouseMove, Button, To);
    SendMouse(Widget, QEvent::MouseButtonRelease, Button, To);
}

// Returns the first line with this start, or an empty string if there is none. Tests that read it
// again after a rebuild expect the new values, so an older line of the same kind must not stand
// before the current one.
QString LogLine(const TFrame_PerspectiveView &View, const QString &Start)
{
    for (const QString &Line : View.LogLines())
        if (Line.startsWith(Start))
            return Line;
    return {};
}

} // namespace

void TestPerspectiveView::CompassTurn_data()
{
    QTest::addColumn<QPoint>("At");
    QTest::addColumn<int>("Turn");

    // Quarters of 155 x 150: top y < 37, right x > 117, bottom y > 113, left x < 38.
    QTest::newRow("top") << QPoint(77, 10) << 0;
    // The point lies in two strips, y 5 < 37 and x 150 > 117, and the top one decides. Together
    // with the next two corner rows this fixes the order of the tests: top, right, bottom, left.
    QTest::newRow("top-right corner, top first") << QPoint(150, 5) << 0;
    QTest::newRow("right") << QPoint(150, 75) << 1;
    QTest::newRow("bottom-right corner, right first") << QPoint(150, 145) << 1;
    QTest::newRow("bottom") << QPoint(77, 140) << 2;
    QTest::newRow("bottom-left corner, bottom first") << QPoint(5, 145) << 2;
    QTest::newRow("left") << QPoint(5, 75) << 3;
    QTest::newRow("centre") << QPoint(77, 75) << 0;
    QTest::newRow("first row below the top quarter, centre") << QPoint(77, 37) << 0;
    // This row and the next pin the right limit to the pixel: x = 117 still counts as centre, x =
    // 118 turns by 1.
    QTest::newRow("last column before the right quarter") << QPoint(117, 75) << 0;
    QTest::newRow("first column of the right quarter") << QPoint(118, 75) << 1;
    QTest::newRow("last row before the bottom quarter") << QPoint(77, 113) << 0;
    QTest::newRow("last column of the left quarter") << QPoint(37, 75) << 3;
}

void TestPerspectiveView::CompassTurn()
{
    QFETCH(QPoint, At);
    QFETCH(int, Turn);
    // The control's size is passed in, so the rule is tested without building a view.
    QCOMPARE(TFrame_PerspectiveView::CompassTurn(At.x(), At.y(), 155, 150), Turn);
}

void TestPerspectiveView::CompassClicks_data()
{
    QTest::addColumn<QPoint>("At");
    // The index expected after each click in turn, starting at 0. A click adds its quarter's turn
    // modulo 4: the left quarter gives 0 + 3 = 3, then 3 + 3 = 6, which wraps to 2.
    QTest::addColumn<QList<int>>("Indices");

    QTest::newRow("right quarter four times") << QPoint(150, 75) << QList<int> { 1, 2, 3, 0 };
    QTest::newRow("bottom quarter twice") << QPoint(77, 140) << QList<int> { 2, 0 };
    QTest::newRow("left quarter") << QPoint(5, 75) << QList<int> { 3, 2 };
    QTest::newRow("top quarter") << QPoint(77, 10) << QList<int> { 0 };
    QTest::newRow("centre") << QPoint(77, 75) << QList<int> { 0 };
}

// Every click that turns the compass rebuilds the result; one that does
// not leaves the result as it was.
void TestPerspectiveView::CompassClicks()
{
    QFETCH(QPoint, At);
    QFETCH(QList<int>, Indices);
    TOpenView Open(QSize(400, 200));
    auto *Compass = Open.Child<QLabel>("Image32_Compass");
    // The click points are chosen for this size; with another one they could fall into other
    // quarters.
    QCOMPARE(Compass->size(), QSize(155, 150));
    for (const int Index : Indices) {
        const int Before = Open.View.CompassIndex();
        const qint64 Key = Open.ResultKey();
        QTest::mouseClick(Compass, Qt::LeftButton, Qt::NoModifier, At);
        QCOMPARE(Open.View.CompassIndex(), Index);
        QCOMPARE(Compass->property("Tag").toInt(), Index);
        // Compares two truth values: the key must change exactly when the index did. In the top
        // and centre rows the index stays 0, so the key must stay too.
        QCOMPARE(Open.ResultKey() != Key, Index != Before);
    }
}

void TestPerspectiveView::StartValues()
{
    TOpenView Open(QSize(1000, 800));
    QCOMPARE(Open.Child<QScrollBar>("ScrollBar_Height")->value(), 65);
    QCOMPARE(Open.Child<QScrollBar>("ScrollBar_ScaleImage")->value(), 180);
    QCOMPARE(Open.Child<QWidget>("Panel_Right")->width(), 177);
    QCOMPARE(Open.Child<QWidget>("Image32_Scope")->size(), Control);
    // The start scale of 180 percent gives 1000 * 1.8 = 1800 and 800 * 1.8 = 1440.
    QCOMPARE(QSize(Open.View.Result().Width(), Open.View.Result().Height()), QSize(1800, 1440));
    QVERIFY(qAlpha(Open.View.Result().Pixel(900, 700)) == 255);
    // In column 400 the picture is opaque at row 700 but transparent at row 400: the perspective
    // narrows it towards the top, so its left edge crosses this column between the two rows.
    QVERIFY(qAlpha(Open.View.Result().Pixel(400, 700)) == 255);
    QVERIFY(qAlpha(Open.View.Result().Pixel(400, 400)) == 0);
    QCOMPARE(Open.View.LogLines().first(), QStringLiteral("Ausgang Image:  Src-Bmp: Breite: 1000, Höhe: 800"));
    QCOMPARE(Open.View.LogLines().last(), QStringLiteral("Nach 5. Perspektive:  Ziel-Bmp: Breite: 1800, Höhe: 1440"));
    // The log is filled, as the lines above show, but stays hidden at the start.
    QVERIFY(!Open.Child<QWidget>("Memo_Log")->isVisible());
    auto *Box = Open.Child<QScrollArea>("ScrollBox_Dest");
    QCOMPARE(Open.Child<TPictureView>("Image_Dest")->size(), QSize(1800, 1440));
    // The result opens centred: half the picture less half the box, cut to a whole number. A box
    // 501 wide would give 900 - 250.5 = 649.5, so 649.
    QCOMPARE(Box->horizontalScrollBar()->value(), int(1800 / 2.0 - Box->width() / 2.0));
    QCOMPARE(Box->verticalScrollBar()->value(), int(1440 / 2.0 - Box->height() / 2.0));

    // "Persp." at 0 leaves the scaled picture whole.
    Open.Child<QScrollBar>("ScrollBar_Height")->setValue(0);
    QVERIFY(qAlpha(Open.View.Result().Pixel(0, 0)) == 255);
    QVERIFY(qAlpha(Open.View.Result().Pixel(1799, 1439)) == 255);
}

void TestPerspectiveView::BandMoves_data()
{
    QTest::addColumn<QRectF>("Band");
    QTest::addColumn<QPointF>("Delta");
    QTest::addColumn<QRectF>("Moved");

    const QRectF Half(40, 30, 84.5, 60.5);
    QTest::newRow("inside") << Half << QPointF(10, -5) << QRectF(50, 25, 84.5, 60.5);
    // Touching the edges is allowed: the left becomes 40 - 40 = 0 and the bottom 30 + 30.5 + 60.5
    // = 121, the control's height.
    QTest::newRow("to the edges") << Half << QPointF(-40, 30.5) << QRectF(0, 60.5, 84.5, 60.5);
    // A move that would leave the control is dropped whole, not shortened to the edge: 40 - 41 =
    // -1 keeps the old band.
    QTest::newRow("beyond the left edge, refused") << Half << QPointF(-41, 0) << Half;
    QTest::newRow("beyond the bottom, refused") << Half << QPointF(0, 31) << Half;
    QTest::newRow("whole control, any move refused")
        << QRectF(0, 0, 169, 121) << QPointF(1, 0) << QRectF(0, 0, 169, 121);
}

void TestPerspectiveView::BandMoves()
{
    QFETCH(QRectF, Band);
    QFETCH(QPointF, Delta);
    QFETCH(QRectF, Moved);
    QCOMPARE(TPerspectiveScope::MovedBand(Band, Delta, QRectF(QPointF(0, 0), QSizeF(Control))), Moved);
}

void TestPerspectiveView::BandResizes_data()
{
    QTest::addColumn<QRectF>("Band");
    QTest::addColumn<int>("Corner");
    QTest::addColumn<QPointF>("To");
    QTest::addColumn<QRectF>("Resized");

    const QRectF Whole(0, 0, 169, 121);
    // The band keeps its proportions, and the direction with the larger share sets the size. Here
    // 84.5 / 169 = 0.5 beats 50 / 121 = 0.41, so the height becomes 0.5 * 121 = 60.5 and not 50.
    QTest::newRow("bottom-right in, width follows")
        << Whole << int(Qt::BottomRightCorner) << QPointF(84.5, 50) << QRectF(0, 0, 84.5, 60.5);
    // The opposite corner (169, 121) stays fixed. The height asks for 60.5 / 121 = 0.5 and the
    // width for only 9 / 169, so the band is halved and its top left lands at (84.5, 60.5).
    QTest::newRow("top-left in, height follows")
        << Whole << int(Qt::TopLeftCorner) << QPointF(160, 60.5) << QRectF(84.5, 60.5, 84.5, 60.5);
    QTest::newRow("grown beyond the control, refused")
        << QRectF(10, 10, 84.5, 60.5) << int(Qt::BottomRightCorner) << QPointF(200, 70) << QRectF(10, 10, 84.5, 60.5);
    // The pointer keeps the width at 84.5 but asks for a height of 70.5 + 5 = 75.5. That would put
    // the top at -5, so the old band comes back.
    QTest::newRow("top-right past the top, refused")
        << QRectF(10, 10, 84.5, 60.5) << int(Qt::TopRightCorner) << QPointF(94.5, -5) << QRectF(10, 10, 84.5, 60.5);
}

void TestPerspectiveView::BandResizes()
{
    QFETCH(QRectF, Band);
    QFETCH(int, Corner);
    QFETCH(QPointF, To);
    QFETCH(QRectF, Resized);
    const QRectF Result
        = TPerspectiveScope::ResizedBand(Band, Qt::Corner(Corner), To, QRectF(QPointF(0, 0), QSizeF(Control)));
    QCOMPARE(Result, Resized);
    // Holds for refused rows as well, since those return the band unchanged.
    QCOMPARE(Result.width() / Result.height(), Band.width() / Band.height());
}

// A 2000 x 1000 map has a 169 x 84 preview in the 169 x 121 control: a band
// over the preview's lower half takes the map's lower half.
void TestPerspectiveView::ReleasedBandTakesItsPartOfThePreviewBitmap()
{
    TOpenView Open(QSize(2000, 1000));
    auto *Scope = Open.Child<TPerspectiveScope>("Image32_Scope");
    // 1000 * 169 / 2000 = 84.5, cut to 84. Vertical band positions are therefore divided by 84,
    // not by the control's height of 121.
    QCOMPARE(Scope->Preview().size(), QSize(169, 84));
    QCOMPARE(LogLine(Open.View, QStringLiteral("Selection Src")),
        QStringLiteral("Selection Src: Left: 0, Right: 2000, Top: 0, Bottom: 1000"));
    QCOMPARE(LogLine(Open.View, QStringLiteral("Preview Image Size")),
        QStringLiteral("Preview Image Size: Breite: 169 Höhe: 84"));
    Drag(Scope, Qt::LeftButton, QPointF(0, 0), QPointF(84.5, 60.5));
    QCOMPARE(Scope->Band(), QRectF(84.5, 60.5, 84.5, 60.5));
    // Left is 84.5 / 169 * 2000 = 1000 and top 60.5 / 84 * 1000 = 720.2, cut to 720. The band's
    // bottom at 121 lies below the preview, so it is limited to the map's 1000.
    QCOMPARE(LogLine(Open.View, QStringLiteral("Selection Src")),
        QStringLiteral("Selection Src: Left: 1000, Right: 2000, Top: 720, Bottom: 1000"));
    const qint64 Key = Open.ResultKey();
    Drag(Scope, Qt::LeftButton, QPointF(120, 100), QPointF(130, 100)); // would leave the control
    QCOMPARE(Scope->Band(), QRectF(84.5, 60.5, 84.5, 60.5));
    // A refused move must not rebuild the result either.
    QCOMPARE(Open.ResultKey(), Key);
    Drag(Scope, Qt::LeftButton, QPointF(120, 100), QPointF(40, 60)); // moved up and left
    // The press falls inside the band, so the drag moves it by (-80, -40): 84.5 - 80 = 4.5 and
    // 60.5 - 40 = 20.5.
    QCOMPARE(Scope->Band(), QRectF(4.5, 20.5, 84.5, 60.5));
    QCOMPARE(LogLine(Open.View, QStringLiteral("Selection Src")),
        QStringLiteral("Selection Src: Left: 53, Right: 1053, Top: 244, Bottom: 964"));
}

void TestPerspectiveView::StepBeyondMemoryKeepsTheResult()
{
    TOpenView Open(QSize(1000, 800));
    const qint64 Key = Open.ResultKey();
    // Exactly the present result at 4 bytes a pixel, 10,368,000 bytes. Scale 190 needs 1900 * 1520
    // * 4 = 11,552,000 and is refused; scale 170 needs 9,248,000 and fits.
    Open.View.SetPictureMemoryLimit(1800 * 1440 * 4);
    Open.Child<QScrollBar>("ScrollBar_ScaleImage")->setValue(190);
    QCOMPARE(Open.Dialogs.Texts("error").size(), 1);
    QVERIFY(Open.Dialogs.Texts("error").first().contains(QStringLiteral("1900 × 1520")));
    QCOMPARE(Open.ResultKey(), Key);
    QCOMPARE(Open.View.Result().Width(), 1800);
    // After a refusal the view must go on working: a later step that fits is built as usual.
    Open.Child<QScrollBar>("ScrollBar_ScaleImage")->setValue(170);
    QCOMPARE(Open.View.Result().Width(), 1700);
}

void TestPerspectiveView::RightDragScrollsLeftClickCallsBack()
{
    TOpenView Open(QSize(1000, 800));
    int Clicks = 0;
    Open.View.DoLeftClickOnImage = [&Clicks] { ++Clicks; };
    auto *Image = Open.Child<TPictureView>("Image_Dest");
    auto *Box = Open.Child<QScrollArea>("ScrollBox_Dest");
    // Read before dragging because the view opens centred, so the start values depend on the size
    // of the box.
    const int Horz = Box->horizontalScrollBar()->value(), Vert = Box->verticalScrollBar()->value();
    SendMouse(Image, QEvent::MouseButtonPress, Qt::RightButton, QPointF(500, 500));
    SendMouse(Image, QEvent::MouseMove, Qt::RightButton, QPointF(470, 520));
    // The picture follows the mouse: 30 pixels to the left raises the horizontal value by 30, and
    // 20 down lowers the vertical one by 20.
    QCOMPARE(Box->horizontalScrollBar()->value(), Horz + 30);
    QCOMPARE(Box->verticalScrollBar()->value(), Vert - 20);
    SendMouse(Image, QEvent::MouseButtonRelease, Qt::RightButton, QPointF(470, 520));
    // The drag ended with the release, so a move with another button held must not scroll.
    SendMouse(Image, QEvent::MouseMove, Qt::LeftButton, QPointF(400, 400));
    QCOMPARE(Box->horizontalScrollBar()->value(), Horz + 30);
    SendMouse(Image, QEvent::MouseButtonPress, Qt::RightButton, QPointF(400, 400));
    QEvent Leave(QEvent::Leave);
    // Leaving the picture ends a drag too, even though no release arrives; the next move still
    // reports the right button as held and must not scroll.
    QCoreApplication::sendEvent(Image, &Leave);
    SendMouse(Image, QEvent::MouseMove, Qt::RightButton, QPointF(300, 300));
    QCOMPARE(Box->horizontalScrollBar()->value(), Horz + 30);
    QCOMPARE(Clicks, 0);
    SendMouse(Image, QEvent::MouseButtonPress, Qt::LeftButton, QPointF(400, 400));
    // The callback runs on the press itself, as no release has been sent. The right presses before
    // it did not count.
    QCOMPARE(Clicks, 1);
}

// The button above the map opens the view of the composed map; a redraw
// shows "Main-View" and keeps it, "Close View" frees it; a left click on the
// result runs the map view's free-place callback.
void TestPerspectiveView::OpenedFromTheMapView()
{
    TViewMap Map;
    Map.Load();
    int FreePlaceClicks = 0;
    Map.View->SetDoClickOnImagesFreePlace([&FreePlaceClicks] { ++FreePlaceClicks; });
    auto *Pages = Map.View->findChild<QStackedWidget *>(QStringLiteral("PageControl_Main"));
    QTest::mouseClick(
        Map.View->findChild<QToolButton *>(QStringLiteral("SpeedButton_PerspectiveView")), Qt::LeftButton);
    TFrame_PerspectiveView *View = Map.View->PerspectiveView();
    // Ends the test here if no view was opened, before the pointer is used below.
    QVERIFY(View);
    QCOMPARE(Pages->currentWidget()->objectName(), QStringLiteral("TabSheet_PerspectiveView"));
    TComposeOptions Options;
    Options.WithDescriptions = true; // "Show Describe-Layer" is ticked
    // Composes the map a second time, independently of the button, so that the view's main picture
    // can be compared with it pixel by pixel.
    const TBitmap32 Composed = ComposeMap(
        QSize(80, 60), [&] { return Map.View->Image32_Main()->Layers().Background(); }, *Map.Loading.Document, Options);
    QCOMPARE(View->MainPicture().Image(), Composed.Image());
    // The map is 80 wide, and 80 * 1.8 = 144 at the start scale.
    QCOMPARE(View->Result().Width(), 144);

    SendMouse(View->findChild<TPictureView *>(QStringLiteral("Image_Dest")), QEvent::MouseButtonPress, Qt::LeftButton,
        QPointF(10, 10));
    QCOMPARE(FreePlaceClicks, 1);

    Map.View->Draw();
    QCOMPARE(Pages->currentWidget()->objectName(), QStringLiteral("TabSheet_MainView"));
    // The same pointer shows that the redraw only changed the page and did not build a new view.
    QCOMPARE(Map.View->PerspectiveView(), View);

    QTest::mouseClick(
        Map.View->findChild<QPushButton *>(QStringLiteral("Button_ClosePerspectiveView")), Qt::LeftButton);
    // From this click on the local View pointer must not be used; only the map view's accessor
    // tells that the view is gone.
    QCOMPARE(Map.View->PerspectiveView(), nullptr);
    QCOMPARE(Pages->currentWidget()->objectName(), QStringLiteral("TabSheet_MainView"));
}

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestPerspectiveView)
#include "tst_perspectiveview.moc"
