#include "viewmap.h"

#include "view/frame_mainimage32.h"
#include "view/image32.h"

#include <QtTest>

// Qt keeps the window system's entry for input to itself; its test library
// delivers input at once instead. An event handed in here waits in the
// window system's queue, as a key typed by the user does.
class Q_GUI_EXPORT QWindowSystemInterface
{
public:
    struct AsynchronousDelivery
    {
    };
    template <typename TDelivery>
    static bool handleKeyEvent(QWindow *Window, QEvent::Type Type, int Key, Qt::KeyboardModifiers Modifiers,
        const QString &Text = QString(), bool Autorepeat = false, ushort Count = 1);
};

// A draw that waits for PNG layers longer than the delay tells its
// progress and lets the window paint, while user input waits until it has
// ended and the map control keeps its last picture.
class TestViewDrawProgress : public QObject
{
    Q_OBJECT

private slots:
    void LongDrawShowsProgressAndHoldsInput();
    void ShortDrawShowsNothing();
};

namespace {

// Counts the key presses that reach the application's windows (once each,
// not at every widget they pass on to) and the paintings of its widgets
// while Drawing is set.
class TEventCounter : public QObject
{
public:
    bool Drawing = false;
    int KeysWhileDrawing = 0;
    int KeysAfter = 0;
    int MapPaintsWhileDrawing = 0;
    int PaintsWhileDrawing = 0;
    const QObject *MapControl = nullptr;

    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        if (Event->type() == QEvent::KeyPress && Watched->isWindowType())
            ++(Drawing ? KeysWhileDrawing : KeysAfter);
        if (Event->type() == QEvent::Paint && Drawing) {
            ++PaintsWhileDrawing;
            MapPaintsWhileDrawing += Watched == MapControl;
        }
        return false;
    }
};

} // namespace

// The first draw of the map draws its three groups. With no delay, the
// progress is shown at once: the count rises to three of three and the
// progress goes when the draw ends. A key typed and a repaint asked for at
// the first word: the window paints during the draw, the map control does
// not, and the key arrives only after the draw.
void TestViewDrawProgress::LongDrawShowsProgressAndHoldsInput()
{
    TViewMap Map;
    Map.Load();
    Map.View->show();
    QVERIFY(QTest::qWaitForWindowExposed(Map.View));
    Map.View->setFocus();
    TEventCounter Counter;
    Counter.MapControl = Map.View->Image32_Main();
    qApp->installEventFilter(&Counter);
    QList<QPoint> Told; // (Done, Total)
    int Hidden = 0;
    Map.View->SetDrawProgressDelay(0);
    Map.View->SetDoShowDrawProgress(
        [&](int Done, int Total) {
            QCOMPARE(Hidden, 0);
            if (Told.isEmpty()) {
                QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
                    Map.View->windowHandle(), QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
                Map.View->window()->update();
            }
            Told << QPoint(Done, Total);
        },
        [&] { ++Hidden; });
    Counter.Drawing = true;
    Map.View->Draw();
    Counter.Drawing = false;
    QVERIFY(!Told.isEmpty());
    QCOMPARE(Told.last(), QPoint(3, 3));
    for (int I = 1; I < Told.size(); ++I)
        QVERIFY2(Told[I].x() >= Told[I - 1].x(), "the count fell");
    QCOMPARE(Hidden, 1);
    QVERIFY(Counter.PaintsWhileDrawing > 0);
    QCOMPARE(Counter.MapPaintsWhileDrawing, 0);
    QCOMPARE(Counter.KeysWhileDrawing, 0);
    QCoreApplication::processEvents();
    QCOMPARE(Counter.KeysAfter, 1);
    qApp->removeEventFilter(&Counter);
}

// With the usual delay, drawing this small map ends long before it: no
// progress is shown and none hidden.
void TestViewDrawProgress::ShortDrawShowsNothing()
{
    TViewMap Map;
    Map.Load();
    int Told = 0;
    Map.View->SetDoShowDrawProgress([&](int, int) { ++Told; }, [&] { ++Told; });
    Map.View->SetDrawProgressDelay(60 * 60 * 1000);
    Map.View->Draw();
    QCOMPARE(Told, 0);
}

QTEST_MAIN(TestViewDrawProgress)
#include "tst_view_drawprogress.moc"
