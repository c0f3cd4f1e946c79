#include "viewmap.h"

#include "common/queuedinput.h"
#include "model/bitmaplayer.h"
#include "view/frame_mainimage32.h"
#include "view/image32.h"

#include <QDialog>
#include <QLineEdit>
#include <QtTest>

#include <algorithm>
#include <utility>

// A draw that waits for PNG layers longer than the delay tells its
// progress and lets the window paint, while user input waits until it has
// ended, or with an input gate goes where the gate lets it, and the map
// control keeps its last picture. A stop ends the draw at its next word.
class TestViewDrawProgress : public QObject
{
    Q_OBJECT

private slots:
    void LongDrawShowsProgressAndHoldsInput();
    void ShortDrawShowsNothing();
    void GateChoosesTheInputOutsideTheView();
    void BoxShownWhileDrawingTakesItsInput();
    void StoppedDrawLeavesTheRestToTheNext();
    void DrawReachedFromItsOwnEventsDoesNothing();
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

// Counts the key presses that reach the widgets it watches.
class TKeyCounter : public QObject
{
public:
    int Keys = 0;

    bool eventFilter(QObject *, QEvent *Event) override
    {
        Keys += Event->type() == QEvent::KeyPress;
        return false;
    }
};

QImage Composed(const TFrame_MainImage32 &View)
{
    const TBitmapLayerStack &Layers = View.Image32_Main()->Layers();
    return Layers.ComposeRect(Layers.MapBounds());
}

// The map as a draw that nothing stopped composes it.
QImage ComposedWhole()
{
    TViewMap Map;
    Map.Load();
    Map.View->Draw();
    return Composed(*Map.View);
}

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
                QueueKeyPress(Map.View->windowHandle(), Qt::Key_A, QStringLiteral("a"));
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

// With a gate, a key meant for a field outside the view reaches it at the
// draw's first word when the gate lets it through; a key the gate refuses,
// and one for the map control, which the gate would let through, are
// dropped: they do not arrive after the draw either.
void TestViewDrawProgress::GateChoosesTheInputOutsideTheView()
{
    TViewMap Map;
    Map.Load();
    QWidget Window;
    auto *Allowed = new QLineEdit(&Window);
    auto *Refused = new QLineEdit(&Window);
    TKeyCounter MapKeys;
    Map.View->Image32_Main()->installEventFilter(&MapKeys);
    QString AllowedWhileDrawing;
    bool Posted = false;
    Map.View->SetDrawProgressDelay(0);
    Map.View->SetDrawInputGate([Refused](const QWidget &Receiver, const QEvent &) { return &Receiver != Refused; });
    Map.View->SetDoShowDrawProgress(
        [&](int, int) {
            if (Posted)
                return;
            Posted = true;
            for (QObject *Receiver : { static_cast<QObject *>(Allowed), static_cast<QObject *>(Refused),
                     static_cast<QObject *>(Map.View->Image32_Main()) })
                QCoreApplication::postEvent(
                    Receiver, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
        },
        [&] { AllowedWhileDrawing = Allowed->text(); });
    Map.View->Draw();
    QCoreApplication::processEvents();
    QCOMPARE(AllowedWhileDrawing, QStringLiteral("a"));
    QCOMPARE(Refused->text(), QString());
    QCOMPARE(MapKeys.Keys, 0);
}

// A modal box opened while the view draws gets its input, though the gate
// refuses every widget: otherwise nothing could close it.
void TestViewDrawProgress::BoxShownWhileDrawingTakesItsInput()
{
    TViewMap Map;
    Map.Load();
    QString Typed;
    bool Opened = false;
    Map.View->SetDrawProgressDelay(0);
    Map.View->SetDrawInputGate([](const QWidget &, const QEvent &) { return false; });
    Map.View->SetDoShowDrawProgress(
        [&](int, int) {
            if (std::exchange(Opened, true))
                return;
            QDialog Box;
            auto *Edit = new QLineEdit(&Box);
            Box.setModal(true);
            Box.show();
            QCoreApplication::postEvent(
                Edit, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
            QCoreApplication::processEvents();
            Typed = Edit->text();
        },
        [] {});
    Map.View->Draw();
    QVERIFY(Opened);
    QCOMPARE(Typed, QStringLiteral("a"));
}

// A stop asked for at the first word ends the draw there: the progress
// goes, the view is not drawing any more, and the next draw draws the
// groups left, so that the map ends up as a draw that was not stopped.
void TestViewDrawProgress::StoppedDrawLeavesTheRestToTheNext()
{
    TViewMap Map;
    Map.Load();
    QList<QPoint> Told; // (Done, Total)
    int Hidden = 0;
    Map.View->SetDrawProgressDelay(0);
    Map.View->SetDoShowDrawProgress(
        [&](int Done, int Total) {
            if (Told.isEmpty())
                Map.View->StopDraw();
            Told << QPoint(Done, Total);
        },
        [&] { ++Hidden; });
    Map.View->Draw();
    QCOMPARE(Told.size(), 1);
    QVERIFY(Told[0].x() < Told[0].y());
    QCOMPARE(Hidden, 1);
    QVERIFY(!Map.View->Drawing());
    Map.View->Draw();
    QCOMPARE(Told.last().x(), Told.last().y());
    QCOMPARE(Hidden, 2);
    QCOMPARE(Composed(*Map.View), ComposedWhole());
}

// A draw asked for from the progress of a running one returns at once:
// the running draw goes on to its end and tells its progress only itself.
void TestViewDrawProgress::DrawReachedFromItsOwnEventsDoesNothing()
{
    TViewMap Map;
    Map.Load();
    int Depth = 0;
    int Deepest = 0;
    QPoint Last;
    Map.View->SetDrawProgressDelay(0);
    Map.View->SetDoShowDrawProgress(
        [&](int Done, int Total) {
            Deepest = std::max(Deepest, ++Depth);
            Map.View->Draw();
            --Depth;
            Last = QPoint(Done, Total);
        },
        [] {});
    Map.View->Draw();
    QCOMPARE(Deepest, 1);
    QCOMPARE(Last, QPoint(3, 3));
    QCOMPARE(Composed(*Map.View), ComposedWhole());
}

QTEST_MAIN(TestViewDrawProgress)
#include "tst_view_drawprogress.moc"
