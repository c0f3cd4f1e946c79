/*
 * Builds map folders in a sandbox and checks what a TMap made from the folder path reports: the
 * map's name, the paths of its fixed entries and the size of its background. The constructor
 * already looks at the background, so an undecodable or unreadable picture shows as an EKivoError
 * while constructing, whereas a missing one only leaves an empty rectangle. The tests therefore
 * put the files in place before they make the TMap. Tests with a _data slot run once for each row
 * of it.
 */
#include "common/sandbox.h"
#include "model/kivoerror.h"
#include "model/map.h"

#include <QImage>
#include <QtTest>

#include <unistd.h>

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
    void FixedNamesFoundWhateverTheirCase_data();
    void FixedNamesFoundWhateverTheirCase();
    void UnreadableBackgroundSaysSo();
};

void TestMap::WithoutBackground()
{
    TSandbox Sandbox;
    const QString Folder = Sandbox.MakeDir(QStringLiteral("maps/Empty"));
    const TMap Map(Folder);
    // A missing background is no error: the rectangle stays at its default, and the path still
    // names the file that would be the background.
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
    // The name is the last part of the path taken whole. Handled as a file name with a suffix,
    // "St. Moritz" would shrink to "St".
    QTest::newRow("dot in the name") << "/data/maps/St. Moritz"
                                     << "St. Moritz";
}

void TestMap::NameAndPaths()
{
    QFETCH(QString, Folder);
    QFETCH(QString, Name);
    // The test creates none of these folders, so the paths expected below are the ones built
    // without a match on disk: the folder plus the lower-case name.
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
    // The content decides, not the suffix: a PNG under the JPEG name must still give its 120 x 80.
    QTest::newRow("png named background.jpg") << QSize(120, 80) << QByteArray("png");
}

void TestMap::BGRectFromHeader()
{
    QFETCH(QSize, Size);
    QFETCH(QByteArray, Format);
    TSandbox Sandbox;
    const QString Folder = Sandbox.MakeDir(QStringLiteral("Alps"));
    QImage Picture(Size, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so it is filled before it is saved.
    Picture.fill(Qt::darkGreen);
    QVERIFY(Picture.save(Folder + QStringLiteral("/background.jpg"), Format.constData()));

    const TMap Map(Folder);
    // Right and bottom lie just outside the picture: 4000 x 3000 gives 0, 0, 4000, 3000, and
    // Width() is 4000, not 4001. The extra parentheses keep the commas in the braces from
    // splitting the macro's arguments.
    QCOMPARE(Map.BGRect(), (TRect { 0, 0, Size.width(), Size.height() }));
    QCOMPARE(Map.BGRect().Width(), Size.width());
    QCOMPARE(Map.MapName(), QStringLiteral("Alps"));
}

void TestMap::UndecodableBackgroundFails()
{
    TSandbox Sandbox;
    Sandbox.WriteFile(QStringLiteral("Broken/background.jpg"), "this is no picture");
    QVERIFY_THROWS_EXCEPTION(EKivoError, TMap(Sandbox.Path(QStringLiteral("Broken"))));
    // A file of no bytes exists and so must throw, unlike the missing file in WithoutBackground.
    Sandbox.WriteFile(QStringLiteral("Empty/background.jpg"));
    QVERIFY_THROWS_EXCEPTION(EKivoError, TMap(Sandbox.Path(QStringLiteral("Empty"))));
}

void TestMap::FixedNamesFoundWhateverTheirCase_data()
{
    QTest::addColumn<QStringList>("OnDisk");
    QTest::addColumn<QString>("Found"); // the background's name as kept
    // A trailing slash marks a folder, a name without one a file.
    QTest::newRow("Windows spelling") << QStringList { "Background.JPG", "Layers/", "MapNotes.txt", "Logo.jpg",
        "GlobalPics/", "mainlayergroup/", "Notice.rtf", "Pictures/" }
                                      << "Background.JPG";
    // Holds names that differ only in case, which needs a file system that tells them apart.
    QTest::newRow("exact spelling wins") << QStringList { "BACKGROUND.jpg", "background.jpg", "Layers/", "layers/",
        "mapnotes.txt", "MAPNOTES.TXT", "logo.jpg", "globalpics/", "MainLayerGroup/", "notice.rtf", "pictures/" }
                                         << "background.jpg";
}

void TestMap::FixedNamesFoundWhateverTheirCase()
{
    QFETCH(QStringList, OnDisk);
    QFETCH(QString, Found);
    TSandbox Sandbox;
    const QString Folder = Sandbox.MakeDir(QStringLiteral("Alps"));
    for (const QString &Name : OnDisk) {
        // The background must be a real JPEG, or the constructor would throw. The other files are
        // only looked up by name and can stay empty.
        if (Name.endsWith(QLatin1Char('/')))
            Sandbox.MakeDir(QStringLiteral("Alps/") + Name);
        else if (Name.startsWith(QLatin1String("b"), Qt::CaseInsensitive))
            Sandbox.WriteJpeg(QStringLiteral("Alps/") + Name, 30, 20);
        else
            Sandbox.WriteFile(QStringLiteral("Alps/") + Name);
    }
    const TMap Map(Folder);
    // Cuts the folder and its slash off and looks the rest up with exact case. "Layers" is not in
    // the first row's list, but "Layers/" is, so the folder counts as found.
    const auto OnDiskPath = [&](const QString &Path) {
        const QString Name = Path.mid(Folder.size() + 1);
        return OnDisk.contains(Name) || OnDisk.contains(Name + QLatin1Char('/'));
    };
    QCOMPARE(Map.BackgroundImageFileNamePath(), Folder + QLatin1Char('/') + Found);
    QCOMPARE(Map.BGRect(), (TRect { 0, 0, 30, 20 }));
    // A path in the default lower-case spelling fails here if the disk holds the name in another
    // case.
    for (const QString &Path : { Map.LayersPath(), Map.MapNotesFileNamePath(), Map.LogoFileNamePath(),
             Map.GlobalPicsPath(), Map.MainLayerGroupPath(), Map.RTFNoticeFileNamePath(), Map.PicturePath() })
        QVERIFY2(OnDiskPath(Path), qPrintable(Path));
    // Applies to the row that has both "Layers/" and "layers/", where being on disk alone would
    // not show which one was taken.
    if (QFile::exists(Folder + QStringLiteral("/layers")))
        QCOMPARE(Map.LayersPath(), Folder + QStringLiteral("/layers"));
}

void TestMap::UnreadableBackgroundSaysSo()
{
    if (geteuid() == 0)
        QSKIP("permissions do not keep root from reading");
    TSandbox Sandbox;
    const QString Folder = Sandbox.MakeDir(QStringLiteral("Alps"));
    const QString Background = Sandbox.WriteJpeg(QStringLiteral("Alps/background.jpg"), 30, 20);
    // With write permission only, the file is still found by name but cannot be opened for
    // reading, which sets this case apart from a missing background.
    QVERIFY(QFile::setPermissions(Background, QFileDevice::WriteOwner));
    try {
        const TMap Map(Folder);
        // Reached only if the constructor did not throw. The try block is used because the message
        // is checked too, not just the type.
        QFAIL("no error");
    } catch (const EKivoError &Error) {
        QCOMPARE(Error.Message(), QStringLiteral("The file '%1' cannot be read: permission denied.").arg(Background));
    }
}

QTEST_GUILESS_MAIN(TestMap)
#include "tst_map.moc"
