/*
 * Writes small maps into a sandbox folder, loads them with TLayerGroupMgmt and checks the groups,
 * their order and settings, the selections and what goes back into config.xml. The files must be
 * in place before the management is constructed, because its constructor reads them and fills the
 * list behind LoadErrorList(). Where dialogs matter, a TScriptedDialogs stands ready before that
 * and records what would have been shown. The selection tests share the map of WriteFourGroups,
 * change it through Select and compare the state of the whole chain as one string from Selections.
 */
#include "common/fulldisk.h"
#include "common/mapfixture.h"
#include "common/scripteddialogs.h"
#include "model/layergroupmgmt.h"
#include "model/loaderrorlist.h"

#include <QFile>
#include <QFileDevice>
#include <QtTest>

#include <unistd.h>

// Reading a map's layer groups, their settings and drawing order, and the
// selection cascade along the chain.
class TestLayerGroupMgmt : public QObject
{
    Q_OBJECT

private slots:
    void MissingGroupFolderIsSkippedSilently();
    void DrawOrder();
    void BadDrawOrder();
    void GroupAttributes_data();
    void GroupAttributes();
    void CaptionsAndDirectEdit();
    void BrokenFiles_data();
    void BrokenFiles();
    void ListEntriesThatAreNoPlainNames_data();
    void ListEntriesThatAreNoPlainNames();
    void NamesFoundWhateverTheirCase();
    void UnreadableIsNotReportedAsMissing_data();
    void UnreadableIsNotReportedAsMissing();
    void ErrorListLivesWithTheManagement();
    void MainlayersSortByCharacterCode();
    void CascadeAfterLoading();
    void CascadeFromTheSecondOfFourGroups();
    void SelectionThatNoLongerFitsIsReplaced();
    void ActualConditionFollowsLastGroupAndFreeMode();
    void DirPrefix();
    void LayerIDsAndReload();
    void Directions();
    void SetDirectionCoordXY();
    void SetDirectionCoordXYWithoutOrWithBrokenFile();
    void SetDirectionCoordXYOnFullDisk();
};

namespace {

// Handed to the managements here as the default layer size; CaptionsAndDirectEdit checks that
// groups and main layers pass it on.
const TRect MapSize { 0, 0, 100, 80 };

// Gives the folder names in drawing order, whereas GetLayerGroup counts in the order of the list
// in config.xml.
QStringList VisualOrder(const TLayerGroupMgmt &Mgmt)
{
    QStringList Dirs;
    for (int I = 0; I < Mgmt.LayerGroupVisualSortedCount(); ++I)
        Dirs.append(Mgmt.GetLayerGroupVisualSorted(I)->LayerGroupDirName);
    return Dirs;
}

// A group without a selection yields "-", so that it still holds its place in the string of
// Selections.
QString Selected(const TLayerGroupBase *Group)
{
    return Group->SelectedMainlayer() ? Group->SelectedMainlayer()->DirName() : QStringLiteral("-");
}

// One word per group in chain order: "- Walk Benches -" means nothing selected in the first and
// last of four groups.
QString Selections(const TLayerGroupMgmt &Mgmt)
{
    QStringList Names;
    for (int I = 0; I < Mgmt.LayerGroupCount(); ++I)
        Names.append(Selected(Mgmt.GetLayerGroup(I)));
    return Names.join(QLatin1Char(' '));
}

// The names come in the group's sorted order, because MainlayersCount sorts the list before the
// loop reads it.
QString VisibleMainlayers(TLayerGroupBase *Group)
{
    QStringList Names;
    for (int I = 0; I < Group->MainlayersCount(); ++I)
        if (Group->GetMainlayers(I)->Visible())
            Names.append(Group->GetMainlayers(I)->DirName());
    return Names.join(QLatin1Char(','));
}

// Finds a main layer by its folder, since indexes shift when captions change. The result is null
// for an unknown name, and the callers here use it without a check, so Dir must exist in Group.
TGSMainlayer *Mainlayer(TLayerGroupBase *Group, const QString &Dir)
{
    for (int I = 0; I < Group->MainlayersCount(); ++I)
        if (Group->GetMainlayers(I)->DirName() == Dir)
            return Group->GetMainlayers(I);
    return nullptr;
}

// Four chained groups: the season decides the routes, the route the points,
// the points the hazards.
void WriteFourGroups(const TMapFixture &Fixture)
{
    // The order of this list is the order of the chain: a choice in one group narrows what the
    // groups after it offer.
    Fixture.WriteLayerGroupList({ "<g draworder=\"1\">Seasons</g>", "<g draworder=\"2\">Routes</g>",
        "<g draworder=\"3\">Points</g>", "<g draworder=\"4\">Hazards</g>" });
    Fixture.AddMainlayer("Seasons", "Summer", "Summer");
    Fixture.AddMainlayer("Seasons", "Winter", "Winter");
    // A condition names a main layer's folder and its group's folder: Hike fits while Summer is
    // selected in Seasons.
    Fixture.AddMainlayer("Routes", "Hike", "Hike", { "Summer@Seasons" });
    Fixture.AddMainlayer("Routes", "Ski", "Ski", { "Winter@Seasons" });
    // "none" ties Walk to no season, so it fits whatever is selected in Seasons, even nothing.
    Fixture.AddMainlayer("Routes", "Walk", "Walk", { "none" });
    Fixture.AddMainlayer("Points", "Huts", "Huts", { "Hike@Routes" });
    Fixture.AddMainlayer("Points", "Lifts", "Lifts", { "Ski@Routes" });
    Fixture.AddMainlayer("Points", "Benches", "Benches", { "Walk@Routes" });
    Fixture.AddMainlayer("Hazards", "Avalanche", "Avalanche", { "Lifts@Points" });
    Fixture.AddMainlayer("Hazards", "Rockfall", "Rockfall", { "Huts@Points" });
    // The two entries are alternatives, and within one entry the parts joined by "+" must both
    // hold. So Storm fits Summer with Huts as well as Summer with Benches, but neither of these
    // points in winter.
    Fixture.AddMainlayer(
        "Hazards", "Storm", "Storm", { "Summer@Seasons+Huts@Points", "Summer@Seasons+Benches@Points" });
}

// Selects Dir in Group as a click in the group's frame does.
void Select(TLayerGroupMgmt &Mgmt, int Group, const QString &Dir)
{
    TLayerGroup *LayerGroup = Mgmt.GetLayerGroup(Group);
    LayerGroup->SetSelectedMainlayer(Mainlayer(LayerGroup, Dir));
    // In free mode only the condition is worked out anew and the other groups keep their
    // selection; otherwise the change runs down the chain from this group.
    if (LayerGroup->FreeMode())
        Mgmt.ActualizeActualCondition();
    else
        Mgmt.OnMainlayerSelectionChange(LayerGroup);
}

} // namespace

void TestLayerGroupMgmt::MissingGroupFolderIsSkippedSilently()
{
    TSandbox Sandbox;
    const TMapFixture Fixture(Sandbox);
    // A is listed but gets no folder; only B and C are created below.
    Fixture.WriteLayerGroupList({ "<g>A</g>", "<g>B</g>", "<g>C</g>" });
    Fixture.AddGroup("B");
    Fixture.AddGroup("C");
    TScriptedDialogs Recorder;
    const TLayerGroupMgmt Mgmt(Fixture.LayersPath(), MapSize, {});
    QCOMPARE(Mgmt.LayerGroupCount(), 2);
    QCOMPARE(Mgmt.GetLayerGroup(0)->LayerGroupDirName, QStringLiteral("B"));
    // With A gone, B heads the chain: it is linked to nothing before it, and the previous and next
    // pointers join just the two groups that were loaded.
    QVERIFY(!Mgmt.GetLayerGroup(0)->Linked);
    QVERIFY(Mgmt.GetLayerGroup(1)->Linked);
    QCOMPARE(Mgmt.GetLayerGroup(0)->FNextLayerGroup, Mgmt.GetLayerGroup(1));
    QCOMPARE(Mgmt.GetLayerGroup(1)->FPrevLayerGroup, Mgmt.GetLayerGroup(0));
    QCOMPARE(Mgmt.GetLayerGroup(0)->FPrevLayerGroup, nullptr);
    // Neither a line in the error list nor a dialog may tell of the missing folder.
    QVERIFY(LoadErrorList()->isEmpty());
    QVERIFY(Recorder.Shown.isEmpty());
}

void TestLayerGroupMgmt::DrawOrder()
{
    TSandbox Sandbox;
    const TMapFixture Fixture(Sandbox);
    Fixture.WriteLayerGroupList(
        { "<g draworder=\"5\">A</g>", "<g draworder=\"1\">B</g>", "<g draworder=\"3\">C</g>", "<g>D</g>" });
    for (const char *Group : { "A", "B", "C", "D" })
        Fixture.AddMainlayer(Group, "M", "M", { "none" }, { "roads" });
    // Only A's main layer gets its picture on disk; its draw number is checked at the end.
    Sandbox.WritePng("Map/layers/A/M/roads.png", 2, 2);
    const TLayerGroupMgmt Mgmt(Fixture.LayersPath(), MapSize, {});
    // Sorting for drawing must leave the list order alone: A stays group 0 although it is drawn
    // last.
    QCOMPARE(Mgmt.GetLayerGroup(0)->LayerGroupDirName, QStringLiteral("A"));
    // Ascending by number: D has no draworder and counts as -1, then follow 1, 3 and 5.
    QCOMPARE(VisualOrder(Mgmt), (QStringList { "D", "B", "C", "A" }));
    QCOMPARE(Mgmt.GetLayerGroup(3)->DrawOrderNumber(), -1);
    TGSMainlayer *WithPng = Mgmt.GetLayerGroup(0)->GetMainlayers(0);
    // The picture layer takes over the number of its group, here the 5 of A.
    QCOMPARE(WithPng->GetLayerImg(0)->DrawOrderNumber, 5);
}

void TestLayerGroupMgmt::BadDrawOrder()
{
    TSandbox Sandbox;
    const TMapFixture Fixture(Sandbox);
    // Zero is a valid number and must not be taken for a failed conversion; only "x" is reported.
    Fixture.WriteLayerGroupList({ "<g draworder=\"0\">A</g>", "<g draworder=\"x\">B</g>", "<g draworder=\"2\">C</g>" });
    for (const char *Group : { "A", "B", "C" })
        Fixture.AddGroup(Group);
    TScriptedDialogs Recorder;
    const TLayerGroupMgmt Mgmt(Fixture.LayersPath(), MapSize, {});
    QCOMPARE(*LoadErrorList(), QStringList { "Zeichenungs-Reihenfolge von 'B' konnte nicht ermittelt werden" });
    // B, whose number could not be read, is drawn even before A with its 0, just as a group
    // without a number is.
    QCOMPARE(VisualOrder(Mgmt), (QStringList { "B", "A", "C" }));
    // The collected lines appear in a single list dialog once loading is done, not in one box per
    // error.
    QCOMPARE(Recorder.Shown.size(), 1);
    QCOMPARE(Recorder.Shown[0].Kind, QStringLiteral("textlist"));
    QCOMPARE(Recorder.Shown[0].Caption, QStringLiteral("ErrorLog"));
}

// The columns after the first hold the values expected once the group is loaded.
void TestLayerGroupMgmt::GroupAttributes_data()
{
    QTest::addColumn<QString>("Attributes");
    QTest::addColumn<int>("GrpWidth");
    QTest::addColumn<bool>("VisibleDef");
    QTest::addColumn<bool>("Used4ConditionStr");
    QTest::addColumn<bool>("SelectAllDraw");
    // With no attributes the width is 240, the group counts as visible by default and for the
    // condition string, and selectalldraw is off.
    QTest::newRow("defaults") << "" << 240 << true << true << false;
    // Widths from 1 to 2000 are taken over. Zero, 2001 and text that is no number fall back to
    // 240, and the rows with 1 and 2000 hold the limits themselves.
    QTest::newRow("grpwidth 0") << "grpwidth=\"0\"" << 240 << true << true << false;
    QTest::newRow("grpwidth 2001") << "grpwidth=\"2001\"" << 240 << true << true << false;
    QTest::newRow("grpwidth abc") << "grpwidth=\"abc\"" << 240 << true << true << false;
    QTest::newRow("grpwidth 2000") << "grpwidth=\"2000\"" << 2000 << true << true << false;
    QTest::newRow("grpwidth 1") << "grpwidth=\"1\"" << 1 << true << true << false;
    // Only "1" means yes. An absent visibledef is true, but one that says "true" comes out false,
    // so the default and the fallback for odd text differ.
    QTest::newRow("visibledef true is not 1") << "visibledef=\"true\"" << 240 << false << true << false;
    QTest::newRow("visibledef 1") << "visibledef=\"1\"" << 240 << true << true << false;
    QTest::newRow("used4conditionstring 0") << "used4conditionstring=\"0\"" << 240 << true << false << false;
    QTest::newRow("selectalldraw 1") << "selectalldraw=\"1\"" << 240 << true << true << true;
    // Here too a word other than "1" means no, which for this attribute is also the default.
    QTest::newRow("selectalldraw yes") << "selectalldraw=\"yes\"" << 240 << true << true << false;
}

void TestLayerGroupMgmt::GroupAttributes()
{
    QFETCH(QString, Attributes);
    QFETCH(int, GrpWidth);
    QFETCH(bool, VisibleDef);
    QFETCH(bool, Used4ConditionStr);
    QFETCH(bool, SelectAllDraw);
    TSandbox Sandbox;
    const TMapFixture Fixture(Sandbox);
    Fixture.WriteLayerGroupList({ "<g " + Attributes + ">A</g>" });
    Fixture.AddGroup("A");
    TScriptedDialogs Recorder;
    const TLayerGroupMgmt Mgmt(Fixture.LayersPath(), MapSize, {});
    const TLayerGroup *Group = Mgmt.GetLayerGroup(0);
    QCOMPARE(Group->GrpWidth(), GrpWidth);
    QCOMPARE(Group->VisibleDef(), VisibleDef);
    QCOMPARE(Group->Used4ConditionStr(), Used4ConditionStr);
    QCOMPARE(Group->SelectAllDraw(), SelectAllDraw);
    // Visible is true in every row, also where VisibleDef is false: loading does not apply the
    // default to the group's visibility.
    QVERIFY(Group->Visible());
    QVERIFY(!Group->FreeMode());
    // A width out of range is replaced without a dialog.
    QVERIFY(Recorder.Shown.isEmpty());
}

void TestLayerGroupMgmt::CaptionsAndDirectEdit()
{
    TSandbox Sandbox;
    const TMapFixture Fixture(Sandbox);
    // pngdirectedit names a group by its folder and sets the flag for that group alone.
    Fixture.WriteLayerGroupList({ "<g>Seasons</g>", "<g>Routes</g>" }, "<pngdirectedit>Routes</pngdirectedit>");
    // The ampersand has to survive being written to XML and read back.
    Fixture.AddGroup("Seasons", "Jahreszeiten & Wetter");
    Fixture.AddMainlayer("Routes", "Hike", "Hike");
    const TLayerGroupMgmt Mgmt(Fixture.LayersPath(), MapSize, Fixture.MapPath() + "/background.jpg");
    QCOMPARE(Mgmt.GetLayerGroup(0)->Caption, QStringLiteral("Jahreszeiten & Wetter"));
    // A group that was given no caption has an empty one; its folder name does not step in.
    QCOMPARE(Mgmt.GetLayerGroup(1)->Caption, QString());
    QVERIFY(!Mgmt.GetLayerGroup(0)->PNGDirectEdit);
    QVERIFY(Mgmt.GetLayerGroup(1)->PNGDirectEdit);
    QCOMPARE(Mgmt.BackgroundImageFileNamePath(), Fixture.MapPath() + "/background.jpg");
    QCOMPARE(Mgmt.DefLayerSize(), MapSize);
    QCOMPARE(Mgmt.GetLayerGroup(1)->DefLayerSize(), MapSize);
    // The size passes from the management to the group and from there to the main layer.
    QCOMPARE(Mgmt.GetLayerGroup(1)->GetMainlayers(0)->DefLayerSize(), MapSize);
}

void TestLayerGroupMgmt::BrokenFiles_data()
{
    // The path of the damaged file, relative to the map folder.
    QTest::addColumn<QString>("File");
    // Takes the place of the file's content; an empty array means that the file is deleted.
    QTest::addColumn<QByteArray>("Content");
    QTest::addColumn<QString>("Error"); // the error-list line, "" for none
    QTest::addColumn<QString>("Message"); // how a message box starts, "" for none
    QTest::addColumn<int>("Groups");
    // %1 becomes the map folder when the test runs. Without a usable list no group is loaded,
    // hence 0.
    QTest::newRow("layer-group list missing")
        << "layers/config.xml" << QByteArray() << "Datei '%1/layers/config.xml' nicht vorhanden!"
        << "" << 0;
    QTest::newRow("layer-group list malformed")
        << "layers/config.xml" << QByteArray("<layers><linked_layergroups><g>A</g>")
        << "Datei '%1/layers/config.xml' konnte nicht geöffnet werden!"
        << "" << 0;
    QTest::newRow("layer-group list without linked_layergroups")
        << "layers/config.xml" << QByteArray("<layers/>") << "Layers <linked_layergroups> nicht vorhanden!"
        << "" << 0;
    // Damage below the list does less harm: the group is still there, and a message box tells of
    // the fault in place of a line in the error list.
    QTest::newRow("group config malformed") << "layers/A/config.xml" << QByteArray("<group><caption>") << ""
                                            << "Exception message = " << 1;
    QTest::newRow("main-layer config malformed") << "layers/A/M/config.xml" << QByteArray("<gslayer") << ""
                                                 << "Exception message = " << 1;
    // The XML is well formed and its list is in order; the depth of nesting alone gets it refused,
    // with the same line as a malformed file.
    QTest::newRow("layer-group list nested 300 levels deep")
        << "layers/config.xml"
        << QByteArray("<layers><linked_layergroups><g>A</g></linked_layergroups>" + QByteArray("<x>").repeated(300)
               + QByteArray("</x>").repeated(300) + "</layers>")
        << "Datei '%1/layers/config.xml' konnte nicht geöffnet werden!"
        << "" << 0;
    // A missing picture costs one line in the list, while the group is loaded all the same.
    QTest::newRow("png named but missing")
        << "layers/A/M/config.xml" << QByteArray("<gslayer><pnglayers><pnglayer>gone</pnglayer></pnglayers></gslayer>")
        << "Auslesen png-Layer aus xml: '%1/layers/A/M/gone.png' nicht gefunden!"
        << "" << 1;
}

void TestLayerGroupMgmt::BrokenFiles()
{
    QFETCH(QString, File);
    QFETCH(QByteArray, Content);
    QFETCH(QString, Error);
    QFETCH(QString, Message);
    QFETCH(int, Groups);
    TSandbox Sandbox;
    const TMapFixture Fixture(Sandbox);
    Fixture.WriteLayerGroupList({ "<g>A</g>" });
    Fixture.AddMainlayer("A", "M", "M");
    if (Content.isEmpty())
        QFile::remove(Fixture.MapPath() + "/" + File);
    else
        Sandbox.WriteFile("Map/" + File, Content);

    TScriptedDialogs Recorder;
    const TLayerGroupMgmt Mgmt(Fixture.LayersPath(), MapSize, {});
    QCOMPARE(Mgmt.LayerGroupCount(), Groups);
    QCOMPARE(*LoadErrorList(), Error.isEmpty() ? QStringList() : QStringList { Error.arg(Fixture.MapPath()) });
    const QStringList Messages = Recorder.Texts("message");
    // Both sides must agree: boxes appear exactly in the rows that name a beginning for them, and
    // the loop then checks the text of each box.
    QCOMPARE(Messages.isEmpty(), Message.isEmpty());
    for (const QString &Shown : Messages)
        QVERIFY2(Shown.startsWith(Message), qPrintable(Shown));
    // What the list dialog shows is the same as what LoadErrorList() holds.
    QCOMPARE(
        Recorder.Texts("textlist"), Error.isEmpty() ? QStringList() : QStringList { Error.arg(Fixture.MapPath()) });
}

void TestLayerGroupMgmt::ListEntriesThatAreNoPlainNames_data()
{
    QTest::addColumn<QString>("Entry");
    QTest::addColumn<QString>("Refusal");
    // The common end of the refusals for names with a slash or a backslash in them.
    const QString Separator = QStringLiteral("cannot be used: it must not contain \"/\" or \"\\\".");
    QTest::newRow("parent steps out of the map") << "<g>../../Outside</g>"
                                                 << "The name '../../Outside' " + Separator;
    QTest::newRow("backslash steps") << "<g>..\\..\\Outside</g>"
                                     << "The name '..\\..\\Outside' " + Separator;
    QTest::newRow("absolute path") << "<g>/usr/share</g>"
                                   << "The name '/usr/share' " + Separator;
    QTest::newRow("empty entry") << "<g/>"
                                 << "The name is empty.";
    // A blank alone gets the same answer as no text at all.
    QTest::newRow("blank entry") << "<g> </g>"
                                 << "The name is empty.";
    QTest::newRow("the layers folder itself") << "<g>.</g>"
                                              << "The name '.' cannot be used: it stands for a folder.";
    QTest::newRow("the map folder") << "<g>..</g>"
                                    << "The name '..' cannot be used: it stands for a folder.";
}

// A shared map must not make the program read (and later write) outside
// itself: the entry is refused with one line, the rest of the map loads.
void TestLayerGroupMgmt::ListEntriesThatAreNoPlainNames()
{
    QFETCH(QString, Entry);
    QFETCH(QString, Refusal);
    TSandbox Sandbox;
    const TMapFixture Fixture(Sandbox);
    // This folder really exists where the first entry points: from Map/layers, "../../Outside"
    // leads to Outside beside Map. Were the path followed, a group would be found there and the
    // count below would be wrong.
    Sandbox.WriteFile("Outside/Secret/config.xml", "<gslayer><caption>Secret</caption></gslayer>");
    Fixture.WriteLayerGroupList({ Entry, "<g>B</g>" });
    Fixture.AddMainlayer("B", "M", "M");
    TScriptedDialogs Recorder;
    const TLayerGroupMgmt Mgmt(Fixture.LayersPath(), MapSize, {});
    QCOMPARE(Mgmt.LayerGroupCount(), 1);
    QCOMPARE(Mgmt.GetLayerGroup(0)->LayerGroupDirName, QStringLiteral("B"));
    // The refused entry leaves no gap in the chain: B is its first group and is linked to nothing.
    QVERIFY(!Mgmt.GetLayerGroup(0)->Linked);
    QCOMPARE(LoadErrorList()->size(), 1);
    const QString Line = LoadErrorList()->front();
    // The line must name the file at fault and end with the reason; how the entry is quoted in
    // between is left open.
    QVERIFY2(Line.startsWith("Layer group '") && Line.contains(Fixture.LayersPath() + "/config.xml")
            && Line.endsWith(" is left out: " + Refusal),
        qPrintable(Line));
}

// A copy made on Windows spells the fixed names and the listed folders as
// it likes; they are found, and the names on disk are kept.
void TestLayerGroupMgmt::NamesFoundWhateverTheirCase()
{
    TSandbox Sandbox;
    const TMapFixture Fixture(Sandbox);
    // The list says "roads" while the folder is called "Roads", and each of the three config files
    // is spelled in another way.
    Sandbox.WriteFile("Map/layers/Config.xml",
        "<layers><linked_layergroups><g>roads</g></linked_layergroups>"
        "<directionsclick><dir1>5-6</dir1></directionsclick></layers>");
    Sandbox.WriteFile("Map/layers/Roads/CONFIG.XML", "<group><caption>Roads</caption></group>");
    Sandbox.WriteFile("Map/layers/Roads/Summer/Config.Xml", "<gslayer><caption>Summer</caption></gslayer>");
    TScriptedDialogs Recorder;
    TLayerGroupMgmt Mgmt(Fixture.LayersPath(), MapSize, {});
    QCOMPARE(*LoadErrorList(), QStringList());
    QCOMPARE(Mgmt.LayerGroupCount(), 1);
    TLayerGroup *Group = Mgmt.GetLayerGroup(0);
    // The path carries the spelling found on disk, not the one in the list.
    QCOMPARE(Group->LayerGroupDir(), Fixture.LayersPath() + "/Roads");
    QCOMPARE(Group->Caption, QStringLiteral("Roads"));
    QCOMPARE(Group->MainlayersCount(), 1);
    QCOMPARE(Group->GetMainlayers(0)->Caption(), QStringLiteral("Summer"));
    QCOMPARE(Mgmt.GetDirection_ClickCoordXY(1), QStringLiteral("5-6"));
    // Writing has to find the file under its existing name as well. On a file system that tells
    // case apart, a fixed "config.xml" would create a second file beside it, which the last check
    // rules out.
    Mgmt.SetDirectionCoordXY(2, "7-8");
    QVERIFY(FileContent(Fixture.LayersPath() + "/Config.xml").contains("<dir2>7-8</dir2>"));
    QVERIFY(!QFile::exists(Fixture.LayersPath() + "/config.xml"));
}

void TestLayerGroupMgmt::UnreadableIsNotReportedAsMissing_data()
{
    QTest::addColumn<QString>("Locked"); // made unreadable, relative to the map
    QTest::addColumn<QString>("Error"); // %1: the map folder
    QTest::newRow("layers folder not searchable")
        << "layers"
        << "The file '%1/layers/config.xml' cannot be read: permission denied.";
    QTest::newRow("group folder not readable") << "layers/A"
                                               << "The folder '%1/layers/A' cannot be read: permission denied.";
    QTest::newRow("png layer not readable") << "layers/A/M/roads.png"
                                            << "The file '%1/layers/A/M/roads.png' cannot be read: permission denied.";
}

void TestLayerGroupMgmt::UnreadableIsNotReportedAsMissing()
{
    // Root reads files whatever their permissions say, so none of the expected errors would come
    // up.
    if (geteuid() == 0)
        QSKIP("permissions do not keep root from reading");
    QFETCH(QString, Locked);
    QFETCH(QString, Error);
    TSandbox Sandbox;
    const TMapFixture Fixture(Sandbox);
    Fixture.WriteLayerGroupList({ "<g>A</g>" });
    Fixture.AddMainlayer("A", "M", "M", {}, { "roads" });
    Sandbox.WritePng("Map/layers/A/M/roads.png", 2, 2);
    const QString Path = Fixture.MapPath() + "/" + Locked;
    // Only the right to write is left. For a folder this takes away both listing it and reaching
    // the files inside it.
    QVERIFY(QFile::setPermissions(Path, QFileDevice::WriteOwner));
    TScriptedDialogs Recorder;
    const TLayerGroupMgmt Mgmt(Fixture.LayersPath(), MapSize, {});
    // The rights come back before the comparison, because a failing QCOMPARE leaves the function
    // at once and the folder would stay locked.
    QFile::setPermissions(Path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Exactly one line is expected, so a second one that calls the file missing would fail the
    // test.
    QCOMPARE(*LoadErrorList(), QStringList { Error.arg(Fixture.MapPath()) });
}

void TestLayerGroupMgmt::ErrorListLivesWithTheManagement()
{
    TSandbox Sandbox;
    const TMapFixture Fixture(Sandbox);
    TScriptedDialogs Recorder;
    // There is no list before a management exists.
    QCOMPARE(LoadErrorList(), nullptr);
    {
        // No config.xml was written, so loading itself adds the first line and "later line" makes
        // two.
        const TLayerGroupMgmt Mgmt(Fixture.LayersPath(), MapSize, {});
        QVERIFY(LoadErrorList());
        AddToLoadErrorList("later line");
        QCOMPARE(LoadErrorList()->size(), 2);
    }
    QCOMPARE(LoadErrorList(), nullptr);
    // The one dialog dates from loading; a line added afterwards opens no further one.
    QCOMPARE(Recorder.Texts("textlist").size(), 1);
}

void TestLayerGroupMgmt::MainlayersSortByCharacterCode()
{
    TSandbox Sandbox;
    const TMapFixture Fixture(Sandbox);
    Fixture.WriteLayerGroupList({ "<g>G</g>" });
    Fixture.AddMainlayer("G", "m1", "beta");
    Fixture.AddMainlayer("G", "m2", "alpha");
    Fixture.AddMainlayer("G", "m3", "Zulu");
    Fixture.AddMainlayer("G", "m4", "Äpfel");
    Fixture.AddMainlayer("G", "m5", "beta");
    TLayerGroupMgmt Mgmt(Fixture.LayersPath(), MapSize, {});
    TLayerGroup *Group = Mgmt.GetLayerGroup(0);
    QStringList Order;
    for (int I = 0; I < Group->MainlayersCount(); ++I)
        Order.append(Group->GetMainlayers(I)->Caption() + "/" + Group->GetMainlayers(I)->DirName());
    // Character codes decide and not the alphabet: Z (0x5A) comes before a (0x61), and Ä (0xC4)
    // after both. The two captions "beta" stand in the order of their folders.
    QCOMPARE(Order, (QStringList { "Zulu/m3", "alpha/m2", "beta/m1", "beta/m5", "Äpfel/m4" }));

    // A new caption does not move the layer yet. The next call of MainlayersCount sorts again, so
    // an index taken before it may then mean another layer: index 0 goes from m3 to m2.
    Group->GetMainlayers(0)->SetCaption("zzz");
    QCOMPARE(Group->GetMainlayers(0)->DirName(), QStringLiteral("m3"));
    Group->MainlayersCount();
    QCOMPARE(Group->GetMainlayers(0)->DirName(), QStringLiteral("m2"));
}

void TestLayerGroupMgmt::CascadeAfterLoading()
{
    TSandbox Sandbox;
    const TMapFixture Fixture(Sandbox);
    WriteFourGroups(Fixture);
    TLayerGroupMgmt Mgmt(Fixture.LayersPath(), MapSize, {});
    // Nothing is selected in the first group by itself. Of the routes only Walk fits without a
    // season, Walk brings Benches, and no hazard fits because Storm also needs Summer.
    QCOMPARE(Selections(Mgmt), QStringLiteral("- Walk Benches -"));
    QCOMPARE(VisibleMainlayers(Mgmt.GetLayerGroup(0)), QStringLiteral("Summer,Winter"));
    QCOMPARE(VisibleMainlayers(Mgmt.GetLayerGroup(1)), QStringLiteral("Walk"));
    QCOMPARE(VisibleMainlayers(Mgmt.GetLayerGroup(3)), QString());
    // Groups without a selection are left out of the condition string.
    QCOMPARE(Mgmt.FActualLayerCondition.ConditionStringFull(), QStringLiteral("Walk@Routes+Benches@Points"));
}

void TestLayerGroupMgmt::CascadeFromTheSecondOfFourGroups()
{
    TSandbox Sandbox;
    const TMapFixture Fixture(Sandbox);
    WriteFourGroups(Fixture);
    TLayerGroupMgmt Mgmt(Fixture.LayersPath(), MapSize, {});
    Select(Mgmt, 0, "Summer");
    // Hike fits now too, but Walk still does and is therefore kept; Summer with Benches then lets
    // Storm in.
    QCOMPARE(Selections(Mgmt), QStringLiteral("Summer Walk Benches Storm"));
    QCOMPARE(VisibleMainlayers(Mgmt.GetLayerGroup(1)), QStringLiteral("Hike,Walk"));

    // Hidden by hand, to show that a choice in the second group leaves the groups before it
    // untouched: Winter is still hidden afterwards.
    Mainlayer(Mgmt.GetLayerGroup(0), "Winter")->SetVisible(false);
    Select(Mgmt, 1, "Hike");
    // Benches needs Walk and gives way to Huts. Storm stays because it fits Huts as well, although
    // Rockfall would come first in the list.
    QCOMPARE(Selections(Mgmt), QStringLiteral("Summer Hike Huts Storm"));
    QCOMPARE(VisibleMainlayers(Mgmt.GetLayerGroup(0)), QStringLiteral("Summer"));
    QCOMPARE(VisibleMainlayers(Mgmt.GetLayerGroup(2)), QStringLiteral("Huts"));
    QCOMPARE(VisibleMainlayers(Mgmt.GetLayerGroup(3)), QStringLiteral("Rockfall,Storm"));
    QCOMPARE(Mgmt.FActualLayerCondition.ConditionStringFull(),
        QStringLiteral("Summer@Seasons+Hike@Routes+Huts@Points+Storm@Hazards"));
}

void TestLayerGroupMgmt::SelectionThatNoLongerFitsIsReplaced()
{
    TSandbox Sandbox;
    const TMapFixture Fixture(Sandbox);
    WriteFourGroups(Fixture);
    TLayerGroupMgmt Mgmt(Fixture.LayersPath(), MapSize, {});
    Select(Mgmt, 0, "Winter");
    // Walk and Benches fit in winter too, but none of the three hazards does, so the last group is
    // left without a selection.
    QCOMPARE(Selections(Mgmt), QStringLiteral("Winter Walk Benches -"));
    Select(Mgmt, 1, "Ski");
    QCOMPARE(Selections(Mgmt), QStringLiteral("Winter Ski Lifts Avalanche"));
    Select(Mgmt, 0, "Summer");
    // Ski needs Winter and has to go. The first fitting layer in sorted order follows: Hike before
    // Walk, then Huts, the only points for Hike, and Rockfall before Storm.
    QCOMPARE(Selections(Mgmt), QStringLiteral("Summer Hike Huts Rockfall"));
    Select(Mgmt, 1, "Walk");
    // Walk replaces Huts with Benches; Rockfall needs Huts and falls away, which leaves Storm.
    QCOMPARE(Selections(Mgmt), QStringLiteral("Summer Walk Benches Storm"));
    Select(Mgmt, 0, "Winter");
    QCOMPARE(Selections(Mgmt), QStringLiteral("Winter Walk Benches -"));
}

void TestLayerGroupMgmt::ActualConditionFollowsLastGroupAndFreeMode()
{
    TSandbox Sandbox;
    const TMapFixture Fixture(Sandbox);
    WriteFourGroups(Fixture);
    TLayerGroupMgmt Mgmt(Fixture.LayersPath(), MapSize, {});
    Select(Mgmt, 0, "Summer");
    Select(Mgmt, 1, "Hike");
    QCOMPARE(Selections(Mgmt), QStringLiteral("Summer Hike Huts Storm"));
    // No group follows the last one, yet its new selection must reach the condition string.
    Select(Mgmt, 3, "Rockfall");
    QCOMPARE(Mgmt.FActualLayerCondition.ConditionStringFull(),
        QStringLiteral("Summer@Seasons+Hike@Routes+Huts@Points+Rockfall@Hazards"));

    Mgmt.GetLayerGroup(1)->SetFreeMode(true);
    // Ski does not fit Summer but can be chosen in free mode, and Huts stays although it needs
    // Hike.
    Select(Mgmt, 1, "Ski");
    QCOMPARE(Selections(Mgmt), QStringLiteral("Summer Ski Huts Rockfall"));
    QCOMPARE(Mgmt.FActualLayerCondition.ConditionStringFull(),
        QStringLiteral("Summer@Seasons+Ski@Routes+Huts@Points+Rockfall@Hazards"));

    Mgmt.GetLayerGroup(1)->SetFreeMode(false);
    // Leaving free mode is followed here by an explicit run of the chain from Routes. It replaces
    // only the groups after that one: Ski stays beside Summer, and Lifts and Avalanche follow from
    // it.
    Mgmt.OnMainlayerSelectionChange(Mgmt.GetLayerGroup(1));
    QCOMPARE(Selections(Mgmt), QStringLiteral("Summer Ski Lifts Avalanche"));
}

void TestLayerGroupMgmt::DirPrefix()
{
    TSandbox Sandbox;
    const TMapFixture Fixture(Sandbox);
    // G2 is kept out of the condition string, though its selection still counts for the condition
    // of Z and for the prefix.
    Fixture.WriteLayerGroupList({ "<g>G1</g>", "<g used4conditionstring=\"0\">G2</g>", "<g>G3</g>" });
    Fixture.AddMainlayer("G1", "Summer2019", "S");
    Fixture.AddMainlayer("G2", "A", "A", { "none" });
    Fixture.AddMainlayer("G3", "Z", "Z", { "A@G2" });
    TLayerGroupMgmt Mgmt(Fixture.LayersPath(), MapSize, {});
    Select(Mgmt, 0, "Summer2019");
    QCOMPARE(Mgmt.GetLayerGroup(0)->DirPrefix, QString());
    // The prefix is put together from the selections of the groups before this one: the first two
    // letters of Summer2019 in lower case and its last three characters give "su019", closed by an
    // underscore.
    QCOMPARE(Mgmt.GetLayerGroup(1)->DirPrefix, QStringLiteral("su019_"));
    // The part for A is "aa", since its single letter serves as beginning and as end.
    QCOMPARE(Mgmt.GetLayerGroup(2)->DirPrefix, QStringLiteral("su019_aa_"));
    QCOMPARE(Selected(Mgmt.GetLayerGroup(2)), QStringLiteral("Z"));
    // A@G2 is missing from the string, although Z was selected because of it.
    QCOMPARE(Mgmt.FActualLayerCondition.ConditionStringFull(), QStringLiteral("Summer2019@G1+Z@G3"));
}

void TestLayerGroupMgmt::LayerIDsAndReload()
{
    TSandbox Sandbox;
    const TMapFixture Fixture(Sandbox);
    WriteFourGroups(Fixture);
    TLayerGroupMgmt Mgmt(Fixture.LayersPath(), MapSize, {});
    QList<int> Ids;
    for (int G = 0; G < Mgmt.LayerGroupCount(); ++G)
        for (int M = 0; M < Mgmt.GetLayerGroup(G)->MainlayersCount(); ++M)
            Ids.append(Mgmt.GetLayerGroup(G)->GetMainlayers(M)->LayerID());
    std::sort(Ids.begin(), Ids.end());
    QCOMPARE(Ids.first(), 1);
    // The map holds 2 + 3 + 3 + 3 = 11 main layers, so the numbers run from 1 to 11 across the
    // groups and do not start over in each.
    QCOMPARE(Ids.last(), 11);
    QCOMPARE(Mainlayer(Mgmt.GetLayerGroup(0), "Summer")->LayerID(), 1);

    TLayerGroup *Routes = Mgmt.GetLayerGroup(1);
    Routes->Reload();
    // Reload drops the selection and leaves it to the caller to run the chain again.
    QCOMPARE(Routes->SelectedMainlayer(), nullptr);
    // The numbers go on after the highest one given so far, 11; those of the old layers are not
    // handed out again.
    QCOMPARE(Mainlayer(Routes, "Hike")->LayerID(), 12);
    // Before the reload Ski was hidden for want of Winter. Freshly read layers are visible until
    // the conditions are applied.
    QVERIFY(Mainlayer(Routes, "Ski")->Visible());
    QCOMPARE(Mainlayer(Routes, "Ski")->FConditionPart.GetConditionString(), QStringLiteral("Ski@Routes"));
    QVERIFY(!Mainlayer(Routes, "Ski")->FConditionPart.Use4CondStr);
}

void TestLayerGroupMgmt::Directions()
{
    TSandbox Sandbox;
    const TMapFixture Fixture(Sandbox);
    Fixture.WriteLayerGroupList(
        {}, "<directionsclick><dir1>10-0</dir1><dir4>0-40</dir4><dir5>9-9</dir5></directionsclick>");
    TScriptedDialogs Recorder;
    const TLayerGroupMgmt Mgmt(Fixture.LayersPath(), MapSize, {});
    QCOMPARE(Mgmt.GetDirection_ClickCoordXY(1), QStringLiteral("10-0"));
    QCOMPARE(Mgmt.GetDirection_ClickCoordXY(2), QString());
    QCOMPARE(Mgmt.GetDirection_ClickCoordXY(4), QStringLiteral("0-40"));
    // Only the places 1 to 4 are known: dir5 stands in the file but is not read, and asking for it
    // gives an empty text, as for dir2, which is not there.
    QCOMPARE(Mgmt.GetDirection_ClickCoordXY(5), QString());
}

void TestLayerGroupMgmt::SetDirectionCoordXY()
{
    TSandbox Sandbox;
    const TMapFixture Fixture(Sandbox);
    Fixture.WriteLayerGroupList({ "<g draworder=\"2\">A</g>" }, "<mine>kept</mine>");
    Fixture.AddGroup("A");
    TLayerGroupMgmt Mgmt(Fixture.LayersPath(), MapSize, {});
    Mgmt.SetDirectionCoordXY(3, "120-80");
    QCOMPARE(Mgmt.GetDirection_ClickCoordXY(3), QStringLiteral("120-80"));
    // The second call must replace the first value; a second directionsclick element would show in
    // the count below.
    Mgmt.SetDirectionCoordXY(3, "121-81");
    const QByteArray Written = FileContent(Fixture.LayersPath() + "/config.xml");
    QVERIFY(Written.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>"));
    QVERIFY(Written.contains("<dir3>121-81</dir3>"));
    QCOMPARE(Written.count("<directionsclick>"), 1);
    // Elements and attributes that the setter has no part in must come through the rewriting of
    // the file.
    QVERIFY(Written.contains("<mine>kept</mine>"));
    QVERIFY(Written.contains("<g draworder=\"2\">A</g>"));

    // A second management reads the value from disk, which the first could have kept in memory
    // alone.
    const TLayerGroupMgmt Reloaded(Fixture.LayersPath(), MapSize, {});
    QCOMPARE(Reloaded.GetDirection_ClickCoordXY(3), QStringLiteral("121-81"));
}

void TestLayerGroupMgmt::SetDirectionCoordXYWithoutOrWithBrokenFile()
{
    TSandbox Sandbox;
    const TMapFixture Fixture(Sandbox);
    Fixture.WriteLayerGroupList({}, "<directionsclick><dir2>5-5</dir2></directionsclick>");
    TScriptedDialogs Recorder;
    TLayerGroupMgmt Mgmt(Fixture.LayersPath(), MapSize, {});

    // The file is damaged only after loading, so the setter meets it when it reads the file again
    // to change it.
    Sandbox.WriteFile("Map/layers/config.xml", "<layers>");
    QVERIFY(!Mgmt.SetDirectionCoordXY(2, "7-7").Ok());
    // A failed call changes neither the value in memory nor a byte of the file.
    QCOMPARE(Mgmt.GetDirection_ClickCoordXY(2), QStringLiteral("5-5"));
    QCOMPARE(FileContent(Fixture.LayersPath() + "/config.xml"), QByteArray("<layers>"));

    QFile::remove(Fixture.LayersPath() + "/config.xml");
    // With no file there, the call reports Ok but neither creates one nor takes over the new
    // value.
    QVERIFY(Mgmt.SetDirectionCoordXY(2, "8-8").Ok());
    QCOMPARE(Mgmt.GetDirection_ClickCoordXY(2), QStringLiteral("5-5"));
    QVERIFY(!QFile::exists(Fixture.LayersPath() + "/config.xml"));
    // A failure is told by the returned result alone, without a dialog.
    QVERIFY(Recorder.Shown.isEmpty());
}

// A cleared compass place on a full disk used to leave an empty config.xml,
// and with it a map without layer groups.
void TestLayerGroupMgmt::SetDirectionCoordXYOnFullDisk()
{
    TSandbox Sandbox;
    const TMapFixture Fixture(Sandbox);
    Fixture.WriteLayerGroupList({ "<g draworder=\"2\">A</g>" }, "<directionsclick><dir1>5-5</dir1></directionsclick>");
    Fixture.AddGroup("A");
    const QString Config = Fixture.LayersPath() + "/config.xml";
    // Kept for the comparison at the end, which expects the old file byte for byte.
    const QByteArray Before = FileContent(Config);
    TLayerGroupMgmt Mgmt(Fixture.LayersPath(), MapSize, {});
    const TChildOutcome Outcome = RunOnFullDisk(0, [&] {
        const TWriteResult Result = Mgmt.SetDirectionCoordXY(1, QString());
        // The checks are folded into the value that the lambda returns, which comes back as
        // ActionTrue: the call fails, its reason names the file, and the old place is still in
        // memory.
        return !Result.Ok() && Result.Reason().contains(Config) && Mgmt.GetDirection_ClickCoordXY(1) == "5-5";
    });
    QCOMPARE(Outcome, TChildOutcome::ActionTrue);
    QCOMPARE(FileContent(Config), Before);
}

QTEST_GUILESS_MAIN(TestLayerGroupMgmt)
#include "tst_layergroupmgmt.moc"
