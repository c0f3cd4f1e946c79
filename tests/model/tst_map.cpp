#include "common/sandbox.h"
#include "model/kivoerror.h"
#include "model/map.h"

#include <QImage>
#include <QtTest>

// The map record of a map folder.
class TestMap : public QObject
{
    Q_OBJECT

private slots:
    void WithoutBackground();
    void NameAndPaths_data();
    void NameAndPaths();
    void BGRectFromHeader_data();
    void BGRectFromHeader();
    void UndecodableBackgroundFails();
};

void TestMap::WithoutBackground()
{
    TSandbox Sandbox;
    const QString Folder = Sandbox.MakeDir(QStringLiteral("maps/Empty"));
    const TMap Map(Folder);
    QCOMPARE(Map.BGRect(), TRect());
    QCOMPARE(Map.BackgroundImageFileNamePath(), Folder + QStringLiteral("/background.jpg"));
}

void TestMap::NameAndPaths_data()
{
    QTest::addColumn<QString>("Folder");
    QTest::addColumn<QString>("Name");
    QTest::newRow("plain") << "/data/maps/Alps"
                           << "Alps";
    QTest::newRow("blanks and umlauts") << "/data/maps/Hohe Tauern Süd"
                                        << "Hohe Tauern Süd";
    QTest::newRow("dot in the name") << "/data/maps/St. Moritz"
                                     << "St. Moritz";
}

void TestMap::NameAndPaths()
{
    QFETCH(QString, Folder);
    QFETCH(QString, Name);
    const TMap Map(Folder);
    QCOMPARE(Map.MapFolderPath(), Folder);
    QCOMPARE(Map.MapName(), Name);
    QCOMPARE(Map.BackgroundImageFileNamePath(), Folder + QStringLiteral("/background.jpg"));
    QCOMPARE(Map.RTFNoticeFileNamePath(), Folder + QStringLiteral("/notice.rtf"));
    QCOMPARE(Map.PicturePath(), Folder + QStringLiteral("/pictures"));
    QCOMPARE(Map.BGRect(), TRect());
}

void TestMap::BGRectFromHeader_data()
{
    QTest::addColumn<QSize>("Size");
    QTest::addColumn<QByteArray>("Format");
    QTest::newRow("4000 x 3000 jpeg") << QSize(4000, 3000) << QByteArray("jpeg");
    QTest::newRow("1 x 1 jpeg") << QSize(1, 1) << QByteArray("jpeg");
    QTest::newRow("png named background.jpg") << QSize(120, 80) << QByteArray("png");
}

void TestMap::BGRectFromHeader()
{
    QFETCH(QSize, Size);
    QFETCH(QByteArray, Format);
    TSandbox Sandbox;
    const QString Folder = Sandbox.MakeDir(QStringLiteral("Alps"));
    QImage Picture(Size, QImage::Format_RGB32);
    Picture.fill(Qt::darkGreen);
    QVERIFY(Picture.save(Folder + QStringLiteral("/background.jpg"), Format.constData()));

    const TMap Map(Folder);
    QCOMPARE(Map.BGRect(), (TRect { 0, 0, Size.width(), Size.height() }));
    QCOMPARE(Map.BGRect().Width(), Size.width());
    QCOMPARE(Map.MapName(), QStringLiteral("Alps"));
}

void TestMap::UndecodableBackgroundFails()
{
    TSandbox Sandbox;
    Sandbox.WriteFile(QStringLiteral("Broken/background.jpg"), "this is no picture");
    QVERIFY_THROWS_EXCEPTION(EKivoError, TMap(Sandbox.Path(QStringLiteral("Broken"))));
    Sandbox.WriteFile(QStringLiteral("Empty/background.jpg"));
    QVERIFY_THROWS_EXCEPTION(EKivoError, TMap(Sandbox.Path(QStringLiteral("Empty"))));
}

QTEST_GUILESS_MAIN(TestMap)
#include "tst_map.moc"
