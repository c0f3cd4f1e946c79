/*
 * Checks which names are allowed for new maps and what CreateMapFromTemplate leaves on disk.
 * WriteTemplate builds an old map holding both things to take over and things to leave behind; the
 * tests then create "maps/New" from it with a separate background picture. The function answers
 * with an empty string on success and with a message otherwise. Beside the message, the tests
 * compare listings of the folder tree, since a refused or failed creation must leave no part of
 * the new map behind.
 */
#include "common/fulldisk.h"
#include "common/mapfixture.h"
#include "common/sandbox.h"
#include "model/maptemplate.h"

#include <QDirIterator>
#include <QFile>
#include <QtTest>

#include <unistd.h>

namespace {

// A template with two layer groups, one of them without its own
// "config.xml", main layers, loose files and a global group.
TMapFixture WriteTemplate(const TSandbox &Sandbox, const QByteArray &ListPadding = {})
{
    const TMapFixture Template(Sandbox, QStringLiteral("maps/Old"));
    Sandbox.WriteJpeg(QStringLiteral("maps/Old/background.jpg"), 30, 20);
    // The padding goes into an XML comment, which lengthens the list without changing its groups.
    // It must not contain two hyphens in a row, as XML forbids them there.
    Template.WriteLayerGroupList({ "<g draworder=\"1\">Roads</g>", "<g draworder=\"2\">Trees</g>" },
        QStringLiteral("<!--%1-->").arg(QString::fromLatin1(ListPadding)));
    // Only Roads gets a group description of its own; Trees has nothing but a main layer. The new
    // map therefore gets a config.xml in Roads and none in Trees.
    Template.AddGroup(QStringLiteral("Roads"), QStringLiteral("All roads"));
    Template.AddMainlayer(QStringLiteral("Roads"), QStringLiteral("Main"), QStringLiteral("Main"), {}, { "png" });
    Sandbox.WritePng(QStringLiteral("maps/Old/layers/Roads/Main/png.png"), 30, 20);
    Template.AddMainlayer(QStringLiteral("Trees"), QStringLiteral("Oaks"), QStringLiteral("Oaks"));
    // This file, the notes and the Frame folder below are decoys: none of them is in NewMapTree,
    // so copying one makes the comparison fail.
    Sandbox.WriteFile(QStringLiteral("maps/Old/layers/readme.txt"), "not copied");
    Sandbox.WriteFile(QStringLiteral("maps/Old/layers/Roads/notes.txt"), "not copied");
    Sandbox.WriteFile(QStringLiteral("maps/Old/MainLayerGroup/Frame/config.xml"), "<gslayer/>");
    return Template;
}

// Written in the order Tree() lists them, capitals before small letters and folders with a
// trailing slash. The lists are compared as a whole, so a surplus entry fails as surely as a
// missing one.
const QStringList NewMapTree { "MainLayerGroup/", "MainLayerGroup/MainLayer/", "background.jpg", "layers/",
    "layers/Roads/", "layers/Roads/config.xml", "layers/Trees/", "layers/config.xml" };

} // namespace

// Names for new maps, and new map folders made from a template.
class TestMapTemplate : public QObject
{
    Q_OBJECT

private slots:
    void MapNames_data();
    void MapNames();
    void NewMapHoldsTheStructureWithoutMainLayers();
    void RefusalsCreateNothing_data();
    void RefusalsCreateNothing();
    void ReadOnlyMapFolderIsRefused();
    void TemplateWithoutListLeavesNothing();
    void FullDiskLeavesNothing_data();
    void FullDiskLeavesNothing();
};

void TestMapTemplate::MapNames_data()
{
    QTest::addColumn<QString>("Name");
    QTest::addColumn<bool>("Valid");
    QTest::newRow("letters, digits, space, hyphen") << QStringLiteral("Karte Nord-2") << true;
    QTest::newRow("underscore") << QStringLiteral("my_map") << true;
    QTest::newRow("e acute (233)") << QStringLiteral("Caf\u00e9") << true;
    // Codes 192 to 255 are allowed as one block, which is why the multiplication sign (215) and
    // the division sign (247) in the next row pass although they are no letters.
    QTest::newRow("A grave (192) to y diaeresis (255)") << QStringLiteral("\u00c0\u00ff") << true;
    QTest::newRow("multiplication and division signs") << QStringLiteral("\u00d7\u00f7") << true;
    // Code 8 is allowed while the tab, code 9, is refused further down, so control characters are
    // not handled alike.
    QTest::newRow("code 8") << QStringLiteral("a\bb") << true;
    QTest::newRow("slash") << QStringLiteral("North/South") << false;
    QTest::newRow("backslash") << QStringLiteral("North\\South") << false;
    // Refusing the full stop also rules out "..", which would lead to the parent folder. It
    // applies to new names only; TMap still takes an existing folder such as "St. Moritz".
    QTest::newRow("full stop") << QStringLiteral("St. Mary") << false;
    QTest::newRow("dot dot") << QStringLiteral("..") << false;
    QTest::newRow("tab") << QStringLiteral("a\tb") << false;
    QTest::newRow("copyright sign (169)") << QStringLiteral("\u00a9") << false;
    // The first code above the allowed block.
    QTest::newRow("code 256") << QStringLiteral("\u0100") << false;
    QTest::newRow("euro sign") << QStringLiteral("\u20ac") << false;
}

void TestMapTemplate::MapNames()
{
    QFETCH(QString, Name);
    QFETCH(bool, Valid);
    QCOMPARE(IsValidMapName(Name), Valid);
}

void TestMapTemplate::NewMapHoldsTheStructureWithoutMainLayers()
{
    TSandbox Sandbox;
    WriteTemplate(Sandbox);
    const QString Background = Sandbox.WriteJpeg(QStringLiteral("photos/new.jpg"), 80, 50, Qt::red);
    const QString NewMap = Sandbox.Path(QStringLiteral("maps/New"));
    // An empty string means success. QCOMPARE shows the message if there is one.
    QCOMPARE(CreateMapFromTemplate(NewMap, Background, Sandbox.Path(QStringLiteral("maps/Old"))), QString());
    QCOMPARE(Tree(NewMap), NewMapTree);
    // The background is copied byte for byte, not compressed anew, and comes from the chosen
    // picture rather than from the template's 30 x 20 one.
    QCOMPARE(FileContent(NewMap + "/background.jpg"), FileContent(Background));
    QCOMPARE(FileContent(NewMap + "/layers/config.xml"), FileContent(Sandbox.Path("maps/Old/layers/config.xml")));
    QCOMPARE(FileContent(NewMap + "/layers/Roads/config.xml"),
        FileContent(Sandbox.Path("maps/Old/layers/Roads/config.xml")));
}

void TestMapTemplate::RefusalsCreateNothing_data()
{
    // The background is given relative to the sandbox. Reason is only a part of the expected
    // message: either its wording or the path of the file at fault.
    QTest::addColumn<QString>("Background");
    QTest::addColumn<QString>("InTheWay");
    QTest::addColumn<QString>("Reason");
    QTest::newRow("PNG background") << "photos/new.png" << QString() << "is not a JPEG picture";
    QTest::newRow("text as background") << "photos/new.txt" << QString() << "photos/new.txt";
    QTest::newRow("missing background") << "photos/gone.jpg" << QString() << "photos/gone.jpg";
    QTest::newRow("map folder exists") << "photos/new.jpg"
                                       << "folder"
                                       << "exists";
    QTest::newRow("file of the map's name") << "photos/new.jpg"
                                            << "file"
                                            << "exists";
    QTest::newRow("link of the map's name") << "photos/new.jpg"
                                            << "link"
                                            << "exists";
}

void TestMapTemplate::RefusalsCreateNothing()
{
    QFETCH(QString, Background);
    QFETCH(QString, InTheWay);
    QFETCH(QString, Reason);
    TSandbox Sandbox;
    WriteTemplate(Sandbox);
    Sandbox.WriteJpeg(QStringLiteral("photos/new.jpg"), 8, 8);
    Sandbox.WritePng(QStringLiteral("photos/new.png"), 8, 8);
    Sandbox.WriteFile(QStringLiteral("photos/new.txt"), "no picture");
    const QString NewMap = Sandbox.Path(QStringLiteral("maps/New"));
    // Writing keep.txt also creates the folder "maps/New" around it. Rows without an obstacle pass
    // through all three branches and leave the name free.
    if (InTheWay == "folder")
        Sandbox.WriteFile(QStringLiteral("maps/New/keep.txt"), "keep");
    else if (InTheWay == "file")
        Sandbox.WriteFile(QStringLiteral("maps/New"), "keep");
    else if (InTheWay == "link")
        QVERIFY(QFile::link(Sandbox.Path("maps/Old"), NewMap));
    // Taken after the obstacle is in place and over the whole sandbox, so changes to the template
    // or the photos would show as well as remains of the new map.
    const QStringList Before = Tree(Sandbox.Path());
    const QString Problem
        = CreateMapFromTemplate(NewMap, Sandbox.Path(Background), Sandbox.Path(QStringLiteral("maps/Old")));
    QVERIFY2(Problem.contains(Reason), qPrintable(Problem));
    QCOMPARE(Tree(Sandbox.Path()), Before);
    // The tree holds names only, so a file overwritten under the same name needs a look at its
    // content.
    if (InTheWay == "file")
        QCOMPARE(FileContent(NewMap), QByteArray("keep"));
}

void TestMapTemplate::ReadOnlyMapFolderIsRefused()
{
    if (geteuid() == 0)
        QSKIP("permissions do not keep root from writing");
    TSandbox Sandbox;
    WriteTemplate(Sandbox);
    const QString Background = Sandbox.WriteJpeg(QStringLiteral("photos/new.jpg"), 8, 8);
    const QString Maps = Sandbox.Path(QStringLiteral("maps"));
    // Reading and entering stay allowed, so the template inside can still be read and only
    // creating "New" fails.
    QVERIFY(QFile::setPermissions(Maps, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const QString Problem = CreateMapFromTemplate(Maps + "/New", Background, Maps + "/Old");
    // Given back before the checks, because a failing QVERIFY returns at once and would leave the
    // folder locked.
    QFile::setPermissions(Maps, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY2(Problem.contains("Permission denied"), qPrintable(Problem));
    QVERIFY(!QFileInfo::exists(Maps + "/New"));
}

void TestMapTemplate::TemplateWithoutListLeavesNothing()
{
    TSandbox Sandbox;
    WriteTemplate(Sandbox);
    // Without the list of layer groups there is nothing to build the new map from. The group
    // folders still exist, but they do not replace it.
    QVERIFY(QFile::remove(Sandbox.Path("maps/Old/layers/config.xml")));
    const QString Background = Sandbox.WriteJpeg(QStringLiteral("photos/new.jpg"), 8, 8);
    const QString NewMap = Sandbox.Path(QStringLiteral("maps/New"));
    QCOMPARE(CreateMapFromTemplate(NewMap, Background, Sandbox.Path("maps/Old")),
        QStringLiteral("'config.xml' not exists in Template-Folder!"));
    QVERIFY(!QFileInfo::exists(NewMap));
}

void TestMapTemplate::FullDiskLeavesNothing_data()
{
    QTest::addColumn<bool>("BackgroundFits");
    QTest::newRow("background") << false;
    QTest::newRow("layer-group list") << true;
}

// A disk that takes files up to the background's size, or not even that.
void TestMapTemplate::FullDiskLeavesNothing()
{
    QFETCH(bool, BackgroundFits);
    TSandbox Sandbox;
    const QString Background = Sandbox.WriteJpeg(QStringLiteral("photos/new.jpg"), 40, 40);
    const qint64 Size = QFileInfo(Background).size();
    // Makes the list more than twice as large as the background. With a background of 1000 bytes
    // the list exceeds 2000, so a limit of 1000 lets the first through and stops the second.
    WriteTemplate(Sandbox, QByteArray(Size * 2, 'x'));
    const QString NewMap = Sandbox.Path(QStringLiteral("maps/New"));
    // With the lower limit neither file fits. The message must then name the background, which
    // shows that it is written before the list.
    const QString Failed = BackgroundFits ? NewMap + "/layers/config.xml" : NewMap + "/background.jpg";
    // The limit is the full size or half of it, so that the background just fits or fails. The
    // template was written before, outside the limit.
    const TChildOutcome Outcome = RunOnFullDisk(BackgroundFits ? Size : Size / 2,
        [&] { return CreateMapFromTemplate(NewMap, Background, Sandbox.Path("maps/Old")).contains(Failed); });
    QCOMPARE(Outcome, TChildOutcome::ActionTrue);
    // In the second row the background was already written when the list failed, so the function
    // has to remove the started folder again.
    QVERIFY(!QFileInfo::exists(NewMap));
}

QTEST_GUILESS_MAIN(TestMapTemplate)
#include "tst_maptemplate.moc"
