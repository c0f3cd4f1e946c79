#include "panel/hookbinder.h"
#include "panel/hooks.h"

#include <QtTest>

#include <memory>

// A binder sets a process-wide hook for its lifetime and clears it only
// while the hook still holds what it set.
class TestHookBinder : public QObject
{
    Q_OBJECT

private slots:
    void BindsForItsLifetime();
    void LeavesAHookBoundByAnotherAlone_data();
    void LeavesAHookBoundByAnotherAlone();
};

void TestHookBinder::BindsForItsLifetime()
{
    QString Opened;
    {
        const THookBinder<TDoShowNotes> Binder(DoShowNotes, [&Opened](const QString &Path) { Opened = Path; });
        QVERIFY(Binder.Bound());
        DoShowNotes(QStringLiteral("a.rtf"));
    }
    QCOMPARE(Opened, QStringLiteral("a.rtf"));
    QVERIFY(!DoShowNotes);
}

void TestHookBinder::LeavesAHookBoundByAnotherAlone_data()
{
    QTest::addColumn<bool>("ByBinder"); // the second owner binds through a binder, else by hand
    QTest::newRow("a later binder") << true;
    QTest::newRow("set by hand") << false;
}

void TestHookBinder::LeavesAHookBoundByAnotherAlone()
{
    QFETCH(bool, ByBinder);
    int Calls = 0;
    THookBinder<TDoDirectEdit> Later(DoDirectEdit);
    {
        const THookBinder<TDoDirectEdit> First(DoDirectEdit, [] { QFAIL("the first binding was replaced"); });
        if (ByBinder)
            Later.Bind([&Calls] { ++Calls; });
        else
            DoDirectEdit = [&Calls] { ++Calls; };
        QVERIFY(!First.Bound());
    }
    QVERIFY(bool(DoDirectEdit));
    DoDirectEdit();
    QCOMPARE(Calls, 1);
    DoDirectEdit = nullptr;
}

QTEST_GUILESS_MAIN(TestHookBinder)
#include "tst_hookbinder.moc"
