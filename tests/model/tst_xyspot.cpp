#include "common/sandbox.h"
#include "common/scripteddialogs.h"
#include "model/xyspot.h"

#include <QtTest>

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
    QTest::newRow("coordinates only") << "120-340"
                                      << "120-340" << 120 << 340 << true << "";
    QTest::newRow("no coordinates, no dash") << "Old Mill"
                                             << "Old Mill" << -1 << -1 << false << "";
    QTest::newRow("dash but no numbers") << "Old-Mill"
                                         << "Old-Mill" << -1 << -1 << false << "Error Get XYCoordinates of 'Old-Mill'";
    QTest::newRow("later @ stay in caption") << "120-340@A@B"
                                             << "A@B" << 120 << 340 << true << "";
    QTest::newRow("negative x cannot be encoded") << "-5-10@X"
                                                  << "X" << -1 << -1 << false << "Error Get XYCoordinates of '-5-10'";
    QTest::newRow("dot in folder name cuts caption") << "120-340@St. Mary"
                                                     << "St" << 120 << 340 << true << "";
    QTest::newRow("negative y") << "5--10@Low"
                                << "Low" << 5 << -10 << true << "";
    QTest::newRow("no dash before @") << "120@Gate"
                                      << "Gate" << -1 << -1 << false << "";
    QTest::newRow("quote in coordinates doubled") << "1'2-3@Q"
                                                  << "Q" << -1 << -1 << false << "Error Get XYCoordinates of '1''2-3'";
    QTest::newRow("blank after dash") << "12- 3@Gap"
                                      << "Gap" << -1 << -1 << false << "Error Get XYCoordinates of '12- 3'";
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

    TScriptedDialogs Recorder;
    const QString Path = QStringLiteral("/maps/Alps/layers/G/M/pictures/") + Name;
    const TXYSpot Spot(Path);
    QCOMPARE(Spot.FileOrDirNamePath(), Path);
    QCOMPARE(Spot.Caption(), Caption);
    QCOMPARE(Spot.PosX(), X);
    QCOMPARE(Spot.PosY(), Y);
    QCOMPARE(Spot.IsValid(), Valid);
    QVERIFY(!Spot.NoPicture());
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
    QTest::newRow("empty y") << "120-" << false << -1 << -1 << 1;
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
    TPictureGroup Group(Sandbox.Path(QStringLiteral("120-340@Old Mill")));
    QCOMPARE(Group.Caption(), QStringLiteral("Old Mill"));
    QCOMPARE(Group.PicCount(), 2);
    QCOMPARE(Group.PicList(),
        (QStringList { Sandbox.Path(QStringLiteral("120-340@Old Mill/B.JPG")),
            Sandbox.Path(QStringLiteral("120-340@Old Mill/a.jpg")) }));

    Sandbox.WriteJpeg(QStringLiteral("120-340@Old Mill/c.jpg"), 4, 4);
    Group.ScanForJpgFiles();
    QCOMPARE(Group.PicCount(), 3);
}

void TestXYSpot::PictureGroupWithoutJpegsIsValid()
{
    TSandbox Sandbox;
    const TPictureGroup Group(Sandbox.MakeDir(QStringLiteral("10-20@Empty")));
    QVERIFY(Group.IsValid());
    QCOMPARE(Group.PicCount(), 0);
    QCOMPARE(Group.PosX(), 10);
}

void TestXYSpot::QuickSpotNoPicture()
{
    const TQuickSpotPicture WithPicture(QStringLiteral("/q/75-1210@Gate.jpg"), false);
    const TQuickSpotPicture Marker(QStringLiteral("/q/75-1210@Gate"), true);
    QCOMPARE(WithPicture.Caption(), QStringLiteral("Gate"));
    QVERIFY(!WithPicture.NoPicture());
    QVERIFY(Marker.NoPicture());
    QCOMPARE(Marker.PosY(), 1210);
}

QTEST_GUILESS_MAIN(TestXYSpot)
#include "tst_xyspot.moc"
