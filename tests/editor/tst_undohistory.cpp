#include "editfixture.h"

#include "editor/editsession.h"

#include <QtTest>

// Undo and redo of the target's changes for as long as the editor is open:
// each step keeps only the cells it changed, and the history keeps within
// its bound of memory by dropping the oldest steps.
class TestUndoHistory : public QObject
{
    Q_OBJECT

private slots:
    void UndoAndRedoAcrossCommits();
    void OfferedOnlyWhileNothingIsPending();
    void BoundDropsTheOldestSteps();
    void BoundCountsThePixelsAnUndoTakesIn();
};

namespace {

constexpr int Cell = TBitmap32::TileSize;
constexpr QSize Size(8 * Cell, 4 * Cell);
constexpr QRgb Blue = 0xFF0000FF;
constexpr QRgb Red = 0xFFFF0000;

// The I-th cell of the grid's top row.
QRect CellAt(int I)
{
    return QRect(I * Cell, 0, Cell, Cell);
}

void CommitStroke(TEditSession &Session, const QRect &Area, QRgb Color)
{
    Stroke(Session, Area, Color);
    Session.Commit();
}

// Whether each of the first five cells of the top row shows Colors[i].
void VerifyCells(const TEditSession &Session, const QList<QRgb> &Colors)
{
    for (int I = 0; I < Colors.size(); ++I)
        QCOMPARE(Session.TargetBitmap().Pixel(I * Cell + Cell / 2, Cell / 2), Colors[I]);
}

// The memory of a step that remembers the pixels of one cell, with room
// for its bookkeeping.
constexpr qint64 OneCellStep = Cell * Cell * 4 + 256;

} // namespace

void TestUndoHistory::UndoAndRedoAcrossCommits()
{
    TBitmap32 Target(Size.width(), Size.height());
    Target.FillRect(0, 0, 3 * Cell, 2 * Cell, Blue);
    TEditSession Session(nullptr, Target);
    QList<QImage> States { Session.TargetBitmap().Image() };
    CommitStroke(Session, QRect(10, 10, 60, 30), Red);
    States << Session.TargetBitmap().Image();
    CommitStroke(Session, QRect(40, 20, 100, 70), 0x8000FF00);
    States << Session.TargetBitmap().Image();
    Session.ClearLayer();
    States << Session.TargetBitmap().Image();
    CommitStroke(Session, QRect(0, 0, 200, 100), 0x80FFFFFF);
    States << Session.TargetBitmap().Image();
    Erase(Session, QRect(50, 50, 20, 20));
    Session.Commit();
    States << Session.TargetBitmap().Image();
    QCOMPARE(Session.History().UndoCount(), 5);

    for (int I = States.size() - 2; I >= 0; --I) {
        QVERIFY(Session.CanUndo());
        Session.Undo();
        QCOMPARE(Session.TargetBitmap().Image(), States[I]);
    }
    QVERIFY(!Session.CanUndo());
    QVERIFY(Session.HasChanged());
    for (int I = 1; I < States.size(); ++I) {
        QVERIFY(Session.CanRedo());
        Session.Redo();
        QCOMPARE(Session.TargetBitmap().Image(), States[I]);
    }
    QVERIFY(!Session.CanRedo());

    Session.Undo();
    Session.Undo();
    CommitStroke(Session, QRect(0, 0, 5, 5), Red);
    QVERIFY(!Session.CanRedo());
    QCOMPARE(Session.History().UndoCount(), 4);
    Session.Undo();
    QCOMPARE(Session.TargetBitmap().Image(), States[3]);
}

void TestUndoHistory::OfferedOnlyWhileNothingIsPending()
{
    TEditSession Session(nullptr, Filled(Size, Blue));
    QVERIFY(!Session.Offer().UndoEnabled);
    CommitStroke(Session, CellAt(0), Red);
    QVERIFY(Session.Offer().UndoEnabled);
    QVERIFY(!Session.Offer().RedoEnabled);

    Stroke(Session, CellAt(1), Red);
    QVERIFY(!Session.Offer().UndoEnabled);
    Session.Undo();
    VerifyCells(Session, { Red, Blue });
    Session.Reload();

    Session.BeginPaste(Filled(QSize(4, 4), Red), QSize(100, 100), QPoint());
    QVERIFY(!Session.Offer().UndoEnabled);
    Session.Reload();

    // A rubber press that erased nothing: the copy it took is dropped.
    Session.PressRubber();
    QVERIFY(Session.RubberMode());
    QVERIFY(Session.Offer().UndoEnabled);
    Session.Undo();
    VerifyCells(Session, { Blue });
    QVERIFY(!Session.RubberMode());
    QVERIFY(Session.RubberSeed());
    QVERIFY(Session.Target().Visible());
    QCOMPARE(Session.Working().Bitmap().StoredTileCount(), 0);
    QVERIFY(Session.Offer().RedoEnabled);
}

// Each stroke over opaque pixels makes a step that remembers one cell.
void TestUndoHistory::BoundDropsTheOldestSteps()
{
    TEditSession Session(nullptr, Filled(Size, Blue), 3 * OneCellStep);
    for (int I = 0; I < 5; ++I)
        CommitStroke(Session, CellAt(I), Red);
    QCOMPARE(Session.History().UndoCount(), 3);
    QVERIFY(Session.History().Bytes() <= 3 * OneCellStep);

    for (int I = 0; I < 3; ++I)
        Session.Undo();
    QVERIFY(!Session.CanUndo());
    VerifyCells(Session, { Red, Red, Blue, Blue, Blue });
    for (int I = 0; I < 3; ++I)
        Session.Redo();
    VerifyCells(Session, { Red, Red, Red, Red, Red });
}

// Strokes on transparent pixels remember no pixels, but undoing one takes
// its stroke in to redo it: the bound then drops the oldest steps, and when
// that is not enough the undone step furthest ahead.
void TestUndoHistory::BoundCountsThePixelsAnUndoTakesIn()
{
    TEditSession Session(nullptr, TBitmap32(Size.width(), Size.height()), 5 * OneCellStep / 2);
    for (int I = 0; I < 5; ++I)
        CommitStroke(Session, CellAt(I), Red);
    QCOMPARE(Session.History().UndoCount(), 5);
    QVERIFY(Session.History().Bytes() < OneCellStep);

    Session.Undo();
    Session.Undo();
    QCOMPARE(Session.History().UndoCount(), 3);
    QCOMPARE(Session.History().RedoCount(), 2);
    Session.Undo();
    QCOMPARE(Session.History().UndoCount(), 0);
    QCOMPARE(Session.History().RedoCount(), 2);
    VerifyCells(Session, { Red, Red, 0, 0, 0 });

    Session.Redo();
    Session.Redo();
    QVERIFY(!Session.CanRedo());
    VerifyCells(Session, { Red, Red, Red, Red, 0 });
}

QTEST_GUILESS_MAIN(TestUndoHistory)
#include "tst_undohistory.moc"
