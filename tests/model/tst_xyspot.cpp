/*
 * Checks how a spot's path is turned into a position and a caption, and how a new name is built
 * from them. The last path part reads as x-y@caption: the text before the first @ goes to the
 * coordinate parser, the rest is the caption. A position that does not parse leaves -1/-1 and an
 * invalid spot, and may show a message, which TScriptedDialogs records in place of a dialog.
 * Further tests cover the JPEG list of a picture group, the quick spot's no-picture flag and the
 * notice given when a spot is freed.
 */
#include "common/sandbox.h"
#include "common/scripteddialogs.h"
#include "model/xyspot.h"

#include <QtTest>

#include <memory>

// Spot names, the coordinate parser, picture groups and quick spots.
class TestXYSpot : public QObject
{
    Q_OBJECT

private slots:
    void ParseSpotName_data();
    void ParseSpotName();
    void GetXYCoordinates_data();
    void GetXYCoordinates();
    void GetXYInfo();
    void PictureGroupListsJpegs();
    void PictureGroupWithoutJpegsIsValid();
    void QuickSpotNoPicture();
    void RenamedSpotKeepsItsPosition_data();
    void RenamedSpotKeepsItsPosition();
    void FreedSpotTellsItsWatchers();
};

void TestXYSpot::ParseSpotName_data()
{
    QTest::addColumn<QString>("Name");
    QTest::addColumn<QString>("Caption");
    QTest::addColumn<int>("X");
    QTest::addColumn<int>("Y");
    QTest::addColumn<bool>("Valid");
    QTest::addColumn<QString>("Message");

    QTest::newRow("folder with caption") << "120-340@Old Mill"
                                         << "Old Mill" << 120 << 340 << true << "";
    QTest::newRow("file with caption") << "120-340@Old Mill.jpg"
                                       << "Old Mill" << 120 << 340 << true << "";
    // Without an @ the whole name serves both as the position text and as the caption.
    QTest::newRow("coordinates only") << "120-340"
                                      << "120-340" << 120 << 340 << true << "";
    // A name without a dash is taken as having no position and stays silent; a dash that does not
    // separate two numbers, as in the next row, brings a message.
    QTest::newRow("no coordinates, no dash") << "Old Mill"
                                             << "Old Mill" << -1 << -1 << false << "";
    QTest::newRow("dash but no numbers") << "Old-Mill"
                                         << "Old-Mill" << -1 << -1 << false << "Error Get XYCoordinates of 'Old-Mill'";
    QTest::newRow("later @ stay in caption") << "120-340@A@B"
                                             << "A@B" << 120 << 340 << true << "";
    // The text is split at its first dash, which here leaves nothing for x. A negative y does
    // work: "5--10" splits into "5" and "-10".
    QTest::newRow("negative x cannot be encoded") << "-5-10@X"
                                                  << "X" << -1 << -1 << false << "Error Get XYCoordinates of '-5-10'";
    // The caption ends at the dot as if an extension followed, even for a folder. WholeCaption,
    // tested further down, gives the full text.
    QTest::newRow("dot in folder name cuts caption") << "120-340@St. Mary"
                                                     << "St" << 120 << 340 << true << "";
    QTest::newRow("negative y") << "5--10@Low"
                                << "Low" << 5 << -10 << true << "";
    QTest::newRow("no dash before @") << "120@Gate"
                                      << "Gate" << -1 << -1 << false << "";
    // The quote is doubled in the message, not in the spot's path.
    QTest::newRow("quote in coordinates doubled") << "1'2-3@Q"
                                                  << "Q" << -1 << -1 << false << "Error Get XYCoordinates of '1''2-3'";
    QTest::newRow("blank after dash") << "12- 3@Gap"
                                      << "Gap" << -1 << -1 << false << "Error Get XYCoordinates of '12- 3'";
    // Validity depends on the position alone, so an empty caption is accepted.
    QTest::newRow("empty caption") << "7-0@"
                                   << "" << 7 << 0 << true << "";
}

void TestXYSpot::ParseSpotName()
{
    QFETCH(QString, Name);
    QFETCH(QString, Caption);
    QFETCH(int, X);
    QFETCH(int, Y);
    QFETCH(bool, Valid);
    QFETCH(QString, Message);

    // Set up before the spot is made, so that a message shown while its name is parsed is caught.
    TScriptedDialogs Recorder;
    const QString Path = QStringLiteral("/maps/Alps/layers/G/M/pictures/") + Name;
    const TXYSpot Spot(Path);
    QCOMPARE(Spot.FileOrDirNamePath(), Path);
    QCOMPARE(Spot.Caption(), Caption);
    QCOMPARE(Spot.PosX(), X);
    QCOMPARE(Spot.PosY(), Y);
    QCOMPARE(Spot.IsValid(), Valid);
    QVERIFY(!Spot.NoPicture());
    // The whole list is compared, so a second message for the same name would fail as well.
    QCOMPARE(Recorder.Texts(QStringLiteral("message")), Message.isEmpty() ? QStringList() : QStringList { Message });
}

void TestXYSpot::GetXYCoordinates_data()
{
    QTest::addColumn<QString>("Text");
    QTest::addColumn<bool>("Parsed");
    QTest::addColumn<int>("X");
    QTest::addColumn<int>("Y");
    QTest::addColumn<int>("Messages");
    QTest::newRow("plain") << "120-80" << true << 120 << 80 << 0;
    QTest::newRow("signed y") << "5--10" << true << 5 << -10 << 0;
    QTest::newRow("plus sign") << "+5-+6" << true << 5 << 6 << 0;
    QTest::newRow("empty") << "" << false << -1 << -1 << 0;
    QTest::newRow("no dash") << "120" << false << -1 << -1 << 0;
    // The dash is there, so this counts as a failed attempt with a message, and x goes back to -1
    // although "120" is a number.
    QTest::newRow("empty y") << "120-" << false << -1 << -1 << 1;
    // 99999999999 is beyond 2147483647, the largest 32-bit int, and is refused rather than wrapped
    // round.
    QTest::newRow("overflow") << "99999999999-1" << false << -1 << -1 << 1;
}

void TestXYSpot::GetXYCoordinates()
{
    QFETCH(QString, Text);
    QFETCH(bool, Parsed);
    QFETCH(int, X);
    QFETCH(int, Y);
    QFETCH(int, Messages);
    TScriptedDialogs Recorder;
    // No row expects 99, so a result of -1 shows that the function itself sets both values when it
    // fails.
    int GotX = 99;
    int GotY = 99;
    QCOMPARE(::GetXYCoordinates(Text, GotX, GotY), Parsed);
    QCOMPARE(GotX, X);
    QCOMPARE(GotY, Y);
    QCOMPARE(Recorder.Shown.size(), Messages);
}

void TestXYSpot::GetXYInfo()
{
    TScriptedDialogs Recorder;
    QCOMPARE(TXYSpot(QStringLiteral("/p/7-0@A")).GetXYInfo(), QStringLiteral("7/0"));
    QCOMPARE(TXYSpot(QStringLiteral("/p/Old Mill")).GetXYInfo(), QStringLiteral("-1/-1"));
}

void TestXYSpot::PictureGroupListsJpegs()
{
    TSandbox Sandbox;
    Sandbox.WriteJpeg(QStringLiteral("120-340@Old Mill/a.jpg"), 4, 4);
    Sandbox.WriteJpeg(QStringLiteral("120-340@Old Mill/B.JPG"), 4, 4);
    Sandbox.WriteFile(QStringLiteral("120-340@Old Mill/notes.txt"));
    // The constructor already scans the folder: the counts below hold without a call of
    // ScanForJpgFiles.
    TPictureGroup Group(Sandbox.Path(QStringLiteral("120-340@Old Mill")));
    QCOMPARE(Group.Caption(), QStringLiteral("Old Mill"));
    QCOMPARE(Group.PicCount(), 2);
    // The extension matches in either case and notes.txt is left out. The order is by character
    // code, so the capital B comes before the small a.
    QCOMPARE(Group.PicList(),
        (QStringList { Sandbox.Path(QStringLiteral("120-340@Old Mill/B.JPG")),
            Sandbox.Path(QStringLiteral("120-340@Old Mill/a.jpg")) }));

    Sandbox.WriteJpeg(QStringLiteral("120-340@Old Mill/c.jpg"), 4, 4);
    // The scan replaces the list instead of adding to it: two old pictures and one new one give 3,
    // not 5.
    Group.ScanForJpgFiles();
    QCOMPARE(Group.PicCount(), 3);
}

void TestXYSpot::PictureGroupWithoutJpegsIsValid()
{
    TSandbox Sandbox;
    // Position and validity come from the folder's name; a group with no pictures is still a valid
    // spot.
    const TPictureGroup Group(Sandbox.MakeDir(QStringLiteral("10-20@Empty")));
    QVERIFY(Group.IsValid());
    QCOMPARE(Group.PicCount(), 0);
    QCOMPARE(Group.PosX(), 10);
}

void TestXYSpot::QuickSpotNoPicture()
{
    // Neither path exists on disk. Whether there is a picture is told by the second argument, not
    // looked up.
    const TQuickSpotPicture WithPicture(QStringLiteral("/q/75-1210@Gate.jpg"), false);
    const TQuickSpotPicture Marker(QStringLiteral("/q/75-1210@Gate"), true);
    QCOMPARE(WithPicture.Caption(), QStringLiteral("Gate"));
    QVERIFY(!WithPicture.NoPicture());
    QVERIFY(Marker.NoPicture());
    QCOMPARE(Marker.PosY(), 1210);
}

void TestXYSpot::RenamedSpotKeepsItsPosition_data()
{
    QTest::addColumn<QString>("Path");
    QTest::addColumn<bool>("Folder");
    QTest::addColumn<QString>("WholeCaption");
    QTest::addColumn<QString>("Renamed"); // with the caption "New"

    QTest::newRow("folder with a dot") << "/m/pictures/120-340@St. Mary" << true << "St. Mary"
                                       << "120-340@New";
    // For a file the extension is dropped but earlier dots stay in the caption. The new name comes
    // without an extension.
    QTest::newRow("file with a dot") << "/m/quickspot/5-6@Dr. No.jpg" << false << "Dr. No"
                                     << "5-6@New";
    // The first @ ends the position, so the second one belongs to the caption and is replaced with
    // it.
    QTest::newRow("folder with two @") << "/m/pictures/1-2@a@b" << true << "a@b"
                                       << "1-2@New";
    QTest::newRow("invalid position") << "/m/quickspot/abc-x@Gate.jpg" << false << "Gate"
                                      << "abc-x@New";
    // With no @ in it, the whole name is kept as the position text and the new caption follows it:
    // "Mill" becomes "Mill@New".
    QTest::newRow("no position at all") << "/m/pictures/Mill" << true << "Mill"
                                        << "Mill@New";
}

// A spot whose position does not parse keeps its own text, never "-1--1".
void TestXYSpot::RenamedSpotKeepsItsPosition()
{
    QFETCH(QString, Path);
    QFETCH(bool, Folder);
    QFETCH(QString, WholeCaption);
    QFETCH(QString, Renamed);
    const TScriptedDialogs Dialogs;
    // The first branch names the base pointer type because pointers to the two derived classes
    // have no common type; the second then converts to it.
    const std::unique_ptr<TXYSpot> Spot = Folder ? std::unique_ptr<TXYSpot>(std::make_unique<TPictureGroup>(Path))
                                                 : std::make_unique<TQuickSpotPicture>(Path, false);
    // The leading :: reaches the function, which the fetched string of the same name hides.
    QCOMPARE(::WholeCaption(*Spot), WholeCaption);
    QCOMPARE(SpotNameWithCaption(*Spot, QStringLiteral("New")), Renamed);
}

void TestXYSpot::FreedSpotTellsItsWatchers()
{
    // The watchers add different amounts, so the sum tells which ran: 1 for the kept one, 10 for
    // the released one, 11 for both. It is declared outside the block because they hold it by
    // reference.
    int Told = 0;
    TFreeWatch Released;
    {
        auto Spot = std::make_unique<TQuickSpotPicture>(QStringLiteral("/m/quickspot/1-2@a"), true);
        // The watch must still be alive when the spot is freed, hence the named variable.
        const TFreeWatch Kept(Spot->FreeNotice(), [&Told] { ++Told; });
        Released = TFreeWatch(Spot->FreeNotice(), [&Told] { Told += 10; });
        // Released while the spot still lives, so its callback must not run when the spot goes.
        Released.Release();
        // A copy must not take the watchers along. It is destroyed at the end of the block, before
        // Kept, so a carried-over notice would raise the count to 2 in the last comparison.
        const TQuickSpotPicture Copy = *Spot;
        Spot.reset();
        QCOMPARE(Told, 1);
    }
    QCOMPARE(Told, 1);
}

QTEST_GUILESS_MAIN(TestXYSpot)
#include "tst_xyspot.moc"
