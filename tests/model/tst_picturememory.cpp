#include "model/picturememory.h"

#include <QtTest>

// A snapshot of a shown map is one more picture of the map's size beside
// the ones the map view was allowed: it is taken while all of them fit in
// three quarters of the machine's memory, and refused with a message that
// says so once one more row would not.
class TestPictureMemory : public QObject
{
    Q_OBJECT

private slots:
    void SnapshotFitsBesideTheMap_data();
    void SnapshotFitsBesideTheMap();
};

namespace {

constexpr int Width = 65536;

// The most rows of Width pixels for which Pictures pictures fit.
int MostRows(int Pictures)
{
    return int(PhysicalMemoryBytes() / 4 * 3 / (qint64(Width) * 4 * Pictures));
}

} // namespace

void TestPictureMemory::SnapshotFitsBesideTheMap_data()
{
    QTest::addColumn<QSize>("Size");
    QTest::addColumn<bool>("Fits");
    QTest::newRow("small map") << QSize(2000, 1500) << true;
    QTest::newRow("the largest that fits") << QSize(Width, MostRows(3)) << true;
    QTest::newRow("one row more") << QSize(Width, MostRows(3) + 1) << false;
    // The map alone would be shown.
    QTest::newRow("only the map fits") << QSize(Width, MostRows(2)) << false;
}

void TestPictureMemory::SnapshotFitsBesideTheMap()
{
    QFETCH(QSize, Size);
    QFETCH(bool, Fits);
    const QString Problem = SnapshotMemoryProblem(Size, 2);
    QCOMPARE(Problem.isEmpty(), Fits);
    if (!Fits) {
        QVERIFY2(Problem.contains(QStringLiteral("%1 × %2 pixels").arg(Size.width()).arg(Size.height())),
            qPrintable(Problem));
        QVERIFY(Problem.contains(QStringLiteral("No snapshot was taken")));
    }
}

QTEST_GUILESS_MAIN(TestPictureMemory)
#include "tst_picturememory.moc"
