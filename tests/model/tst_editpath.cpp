/*
 * Checks the order in which CommitContentEdit works: write first, and report only if the write
 * succeeded. A write is passed as a function, so a test can choose one that fails, and TReports
 * records what the report callback receives. Failure is provoked by a missing folder and by a full
 * disk; the success case looks at the file from inside the callback.
 */
#include "common/fulldisk.h"
#include "common/sandbox.h"

#include "model/editpath.h"
#include "model/gsmainlayer.h"
#include "model/layergroup.h"

#include <QFile>
#include <QtTest>

// The one edit path: the time stamp and the report follow a write that
// succeeded, and nothing follows one that failed.
class TestEditPath : public QObject
{
    Q_OBJECT

private slots:
    void FailedWriteNeitherStampsNorReports_data();
    void FailedWriteNeitherStampsNorReports();
    void WriteThenReport();
};

namespace {

struct TReports
{
    int Count = 0;
    TLayerGroupBase *LayerGroup = nullptr;
    bool Refresh = false;

    // The returned function keeps a pointer to this object, so the object must stay in place and
    // outlive every call. LayerGroup and Refresh hold the latest call only, while Count adds up.
    TReportContentChange Recorder()
    {
        return [this](TLayerGroupBase *Group, bool AskedRefresh) {
            ++Count;
            LayerGroup = Group;
            Refresh = AskedRefresh;
        };
    }
};

QString MainlayerFolder(const TSandbox &Sandbox)
{
    Sandbox.WriteFile(QStringLiteral("Group/Layer/config.xml"), "<gslayer><caption>Layer</caption></gslayer>");
    return Sandbox.Path(QStringLiteral("Group/Layer"));
}

// Nothing is written until the returned function is called. Path and size are captured by value,
// so it can outlive the arguments.
TContentWrite WriteBytes(const QString &FileNamePath, qsizetype Size)
{
    return [FileNamePath, Size] { return WriteFileAtomically(FileNamePath, QByteArray(Size, 'x')); };
}

// True when the write failed with a reason and the path left the stamp and the reports alone.
bool FailsQuietly(TGSMainlayer &Mainlayer, const TContentWrite &Write)
{
    // The stamp is read before the edit so that it can be compared afterwards.
    const QString Stamp = Mainlayer.ChangeTimeStamp();
    TReports Reports;
    const TWriteResult Result = CommitContentEdit(Mainlayer, Write, { nullptr, true }, Reports.Recorder());
    // The checks are folded into one bool because on the full disk they run inside a child
    // process, from which only the outcome comes back.
    return !Result.Ok() && !Result.Reason().isEmpty() && Mainlayer.ChangeTimeStamp() == Stamp && Reports.Count == 0;
}

} // namespace

void TestEditPath::FailedWriteNeitherStampsNorReports_data()
{
    QTest::addColumn<bool>("FullDisk");
    QTest::newRow("folder missing") << false;
    QTest::newRow("disk full") << true;
}

void TestEditPath::FailedWriteNeitherStampsNorReports()
{
    QFETCH(bool, FullDisk);
    TSandbox Sandbox;
    TGSMainlayer Mainlayer(MainlayerFolder(Sandbox), TRect { 0, 0, 10, 10 });
    if (!FullDisk) {
        // The target's folder was never created, so the write fails whatever its size.
        QVERIFY(FailsQuietly(Mainlayer, WriteBytes(Sandbox.Path(QStringLiteral("missing/notes.txt")), 10)));
        return;
    }
    const QString Target = Sandbox.Path(QStringLiteral("Group/Layer/big.txt"));
    // The 65536 bytes to write are far more than the 1024 allowed here, so the write must fail.
    // ActionTrue means the child ran and FailsQuietly returned true.
    const TChildOutcome Outcome
        = RunOnFullDisk(1024, [&Mainlayer, &Target] { return FailsQuietly(Mainlayer, WriteBytes(Target, 65536)); });
    QCOMPARE(Outcome, TChildOutcome::ActionTrue);
    // The failed write must not leave a partly written file under the target name.
    QVERIFY(!QFile::exists(Target));
}

void TestEditPath::WriteThenReport()
{
    TSandbox Sandbox;
    TGSMainlayer Mainlayer(MainlayerFolder(Sandbox), TRect { 0, 0, 10, 10 });
    const QString Target = Sandbox.Path(QStringLiteral("Group/Layer/notes.txt"));
    TLayerGroup LayerGroup(Sandbox.Path(QStringLiteral("Group")), TRect { 0, 0, 10, 10 }, false);
    // The base class pointer has the same type as the recorded one, which the comparison below
    // needs.
    TLayerGroupBase *Group = &LayerGroup;
    bool WrittenBeforeReport = false;
    TReports Reports;
    const TReportContentChange Recorder = Reports.Recorder();
    const TWriteResult Result = CommitContentEdit(
        Mainlayer, WriteBytes(Target, 10), { Group, true }, [&](TLayerGroupBase *Reported, bool Refresh) {
            // The file must already hold its 10 bytes when the report arrives, because a receiver
            // may read the content at once. Looking only after the commit could not tell the
            // order.
            WrittenBeforeReport = QFile(Target).size() == 10;
            Recorder(Reported, Refresh);
        });
    QVERIFY(Result.Ok());
    // Exactly one report, carrying the group and the refresh flag that were passed in.
    QCOMPARE(Reports.Count, 1);
    QCOMPARE(Reports.LayerGroup, Group);
    QVERIFY(Reports.Refresh);
    QVERIFY(WrittenBeforeReport);
}

QTEST_GUILESS_MAIN(TestEditPath)
#include "tst_editpath.moc"
