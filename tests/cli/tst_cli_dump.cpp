/*
 * Runs "kivo-cli dump" on maps built in a sandbox and checks the JSON document, standard error and
 * the exit code. Most tests use BuildChainMap, whose four linked groups and one global group cover
 * the settings, orders and conditions, and then read the result through DumpOk and the small JSON
 * helpers below it. Others write a map of their own with one special case, such as a broken
 * config.xml or a folder name without coordinates. Problems inside a map that loads are expected
 * in the document, with exit code 0; a map that does not load, or a refused command, gives no
 * document at all.
 */
#include "clirun.h"
#include "dumpfixture.h"

#include "model/fileutils.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

// "kivo-cli dump": loading a map as the program does, the selection clicks
// of the command line, the document it prints and its exit codes.
class TestCliDump : public QObject
{
    Q_OBJECT

private slots:
    void GroupSettings_data();
    void GroupSettings();
    void MapOrderAndDirections();
    void MainlayerOrderAndGlobalSelection();
    void Selection_data();
    void Selection();
    void MainlayerContent();
    void LoadProblems_data();
    void LoadProblems();
    void MessagesKeepTheirOrder();
    void ManyBadNamesAreListedWithoutAQuestion();
    void SettingsProblemsGoToStandardError();
    void Refusals_data();
    void Refusals();
    void UnloadableMap_data();
    void UnloadableMap();
    void DemoMaps();
};

namespace {

// This folder lies beside "layers" and not in it, and the document holds its group under "global"
// instead of in "groups".
const QString GlobalDir = QStringLiteral("MainLayerGroup");

// Four chained groups. Seasons offers Summer2019 and Winter; the routes
// depend on the season (Walk always fits), the huts on the route, and the
// Overlays' term does not count in the condition string. The global group's
// captions make the radio-list order (caption followed by folder name)
// differ from the caption order.
void BuildChainMap(const TDumpFixture &Map)
{
    // The order of the entries is the order of the chain, while draworder is deliberately
    // different: 3, 1, 2 and, for Overlays, not given. Attributes are spread so that each differs
    // from its default in at least one group. The directions dir1 and dir3 leave gaps at the
    // second and fourth place.
    Map.WriteLayerGroupList({ QStringLiteral("<g draworder=\"3\" grpwidth=\"300\">Seasons</g>"),
                                QStringLiteral("<g draworder=\"1\" visibledef=\"0\">Routes</g>"),
                                QStringLiteral("<g draworder=\"2\" selectalldraw=\"1\">Huts</g>"),
                                QStringLiteral("<g used4conditionstring=\"0\">Overlays</g>") },
        QStringLiteral("<pngdirectedit>Huts</pngdirectedit>"
                       "<directionsclick><dir1>10-20</dir1><dir3>120-80</dir3></directionsclick>"));
    Map.AddGroup("layers/Seasons", "Jahreszeit");
    Map.AddGroup("layers/Routes", "Routen");
    Map.AddGroup("layers/Huts", "Hütten");
    // Winter is written before Summer2019, so a document that lists Summer first has sorted the
    // main layers by caption and has not kept the order of creation.
    Map.AddMainlayer("layers/Seasons", "Winter", "Winter");
    Map.AddMainlayer("layers/Seasons", "Summer2019", "Summer");
    // A condition has the form MAINLAYERDIR@GROUPDIR, using folder names and not captions: this
    // route fits while Summer2019 is selected in Seasons.
    Map.AddMainlayer("layers/Routes", "Hiking", "Hiking", { "Summer2019@Seasons" });
    Map.AddMainlayer("layers/Routes", "Skiing", "Skiing", { "Winter@Seasons" });
    Map.AddMainlayer("layers/Routes", "Walk", "Walking", { "none" });
    Map.AddMainlayer("layers/Huts", "HutA", "Hut A", { "Hiking@Routes" });
    // Terms joined by "+" must hold together, so HutB needs both the skiing route and winter.
    Map.AddMainlayer("layers/Huts", "HutB", "Hut B", { "Skiing@Routes+Winter@Seasons" });
    // Overlays has main layers but no AddGroup call, hence no config.xml of its own; its caption
    // is expected to be empty.
    Map.AddMainlayer("layers/Overlays", "Grid", "Grid", { "none" });
    Map.AddMainlayer(GlobalDir, "trail", "Summer");
    Map.AddMainlayer(GlobalDir, "tour", "Summer 2019");
    Map.AddMainlayer(GlobalDir, "Aerial", "aerial photo");
}

// Runs dump and fails the test unless it ends with 0, prints one JSON
// document and nothing on standard error.
void DumpOk(const QStringList &Arguments, QJsonObject &Json)
{
    // The macros below return from this helper alone and not from the test that called it. Callers
    // therefore ask QTest::currentTestFailed() before they read Json, which stays empty after a
    // failure.
    const TCliRun Run = RunCli(Arguments);
    QVERIFY2(Run.ExitCode == 0, qPrintable(QStringLiteral("exit %1: %2").arg(Run.ExitCode).arg(Run.Errors)));
    QCOMPARE(Run.Errors, QString());
    QCOMPARE(Run.JsonProblem, QString());
    Json = Run.Json;
}

// Finds a group by its folder name, whichever part of the document holds it. An unknown name gives
// an empty object, so callers that compare "dir" notice the missing group.
QJsonObject GroupOf(const QJsonObject &Json, const QString &Dir)
{
    if (Dir == GlobalDir)
        return Json.value(QStringLiteral("global")).toObject();
    for (const QJsonValue &Group : Json.value(QStringLiteral("groups")).toArray())
        if (Group[QStringLiteral("dir")].toString() == Dir)
            return Group.toObject();
    return {};
}

// The strings of a JSON array; null items give empty strings.
QStringList Strings(const QJsonValue &Array)
{
    QStringList Texts;
    for (const QJsonValue &Item : Array.toArray())
        Texts.append(Item.toString());
    return Texts;
}

// Key of every object of Array.
QStringList Field(const QJsonValue &Array, const QString &Key)
{
    // An object without Key adds an empty string, so the list keeps one entry per object and
    // positions still match.
    QStringList Texts;
    for (const QJsonValue &Item : Array.toArray())
        Texts.append(Item[Key].toString());
    return Texts;
}

// "Group/Dir" of every visible main layer of the chain, in chain and caption order.
QStringList VisibleMainlayers(const QJsonObject &Json)
{
    // Follows the nesting of the document, groups outside and main layers inside, so the result
    // also shows their order. The global group is not part of it.
    QStringList Visible;
    for (const QJsonValue &Group : Json.value(QStringLiteral("groups")).toArray())
        for (const QJsonValue &Mainlayer : Group[QStringLiteral("mainlayers")].toArray())
            if (Mainlayer[QStringLiteral("visible")].toBool())
                Visible.append(Group[QStringLiteral("dir")].toString() + QLatin1Char('/')
                    + Mainlayer[QStringLiteral("dir")].toString());
    return Visible;
}

// Data rows are written before a sandbox exists, so they say %MAP% where the map's path belongs.
// The tests put the path in once the fixture is built.
QString WithMap(QString Text, const TDumpFixture &Map)
{
    return Text.replace(QStringLiteral("%MAP%"), Map.MapPath());
}

QStringList WithMap(QStringList Texts, const TDumpFixture &Map)
{
    // Texts is the function's own copy, so changing the entries in place leaves the caller's list
    // alone.
    for (QString &Text : Texts)
        Text = WithMap(Text, Map);
    return Texts;
}

} // namespace

void TestCliDump::GroupSettings_data()
{
    // One row per group of the chain map, with the settings as the document should show them.
    // Values the map does not give are expected at their defaults: linked and visible, counting in
    // the condition string, and 240 wide.
    QTest::addColumn<QString>("Dir");
    QTest::addColumn<QString>("Caption");
    QTest::addColumn<int>("DrawOrder");
    QTest::addColumn<bool>("Linked");
    QTest::addColumn<bool>("VisibleDef");
    QTest::addColumn<bool>("Used4");
    QTest::addColumn<int>("GrpWidth");
    QTest::addColumn<bool>("SelectAllDraw");
    QTest::addColumn<bool>("PngDirectEdit");
    // Seasons gives no setting about linking; it is unlinked because it comes first and has no
    // group before it to depend on.
    QTest::newRow("first group is not linked") << "Seasons"
                                               << "Jahreszeit" << 3 << false << true << true << 300 << false << false;
    QTest::newRow("visibledef 0") << "Routes"
                                  << "Routen" << 1 << true << false << true << 240 << false << false;
    QTest::newRow("selectalldraw, pngdirectedit") << "Huts"
                                                  << "Hütten" << 2 << true << true << true << 240 << true << true;
    // A missing draworder is expected as -1, which also puts Overlays first in the visual order.
    QTest::newRow("no draworder, no caption") << "Overlays"
                                              << "" << -1 << true << true << false << 240 << false << false;
    // The map writes no settings for the global group at all. Its caption "Global Map Layer", the
    // draw order 0 and the flags come from the program.
    QTest::newRow("global group") << "MainLayerGroup"
                                  << "Global Map Layer" << 0 << false << false << false << 240 << false << false;
}

void TestCliDump::GroupSettings()
{
    // Dir is the one column fetched by hand; QTEST looks up the others by name in the current row.
    QFETCH(QString, Dir);
    TSandbox Sandbox;
    const TDumpFixture Map(Sandbox);
    BuildChainMap(Map);
    QJsonObject Json;
    DumpOk(Map.DumpArguments(), Json);
    if (QTest::currentTestFailed())
        return;

    const QJsonObject Group = GroupOf(Json, Dir);
    // Comes first so that a group missing from the document is reported as such and not as a wrong
    // caption.
    QCOMPARE(Group.value(QStringLiteral("dir")).toString(), Dir);
    QTEST(Group.value(QStringLiteral("caption")).toString(), "Caption");
    QTEST(Group.value(QStringLiteral("draworder")).toInt(), "DrawOrder");
    QTEST(Group.value(QStringLiteral("linked")).toBool(), "Linked");
    QTEST(Group.value(QStringLiteral("visibledef")).toBool(), "VisibleDef");
    QTEST(Group.value(QStringLiteral("used4conditionstring")).toBool(), "Used4");
    QTEST(Group.value(QStringLiteral("grpwidth")).toInt(), "GrpWidth");
    QTEST(Group.value(QStringLiteral("selectalldraw")).toBool(), "SelectAllDraw");
    QTEST(Group.value(QStringLiteral("pngdirectedit")).toBool(), "PngDirectEdit");
    // Compared as a JSON value and not through toBool, so that an absent entry fails as well. No
    // row asks for free mode, hence false for each group.
    QCOMPARE(Group.value(QStringLiteral("freemode")), QJsonValue(false));
}

void TestCliDump::MapOrderAndDirections()
{
    TSandbox Sandbox;
    const TDumpFixture Map(Sandbox);
    BuildChainMap(Map);
    QJsonObject Json;
    DumpOk(Map.DumpArguments(), Json);
    if (QTest::currentTestFailed())
        return;

    // The whole object is compared, so an additional key would fail too. The rectangle is the size
    // of the fixture's 400 x 300 background. The extra parentheses keep the macro from splitting
    // its argument at the commas inside the braces.
    QCOMPARE(Json.value(QStringLiteral("map")).toObject(),
        (QJsonObject { { QStringLiteral("name"), QStringLiteral("Alps") },
            { QStringLiteral("bgrect"), QJsonArray { 0, 0, 400, 300 } } }));
    QCOMPARE(Field(Json.value(QStringLiteral("groups")), QStringLiteral("dir")),
        (QStringList { "Seasons", "Routes", "Huts", "Overlays" }));
    // Ascending draworder: Overlays -1, Routes 1, Huts 2, Seasons 3. The groups themselves stay in
    // chain order, as checked above.
    QCOMPARE(
        Strings(Json.value(QStringLiteral("visualorder"))), (QStringList { "Overlays", "Routes", "Huts", "Seasons" }));
    // The list has a place for each of four directions; dir2 and dir4 are not in the file, so
    // their places are expected to be empty and not left out.
    QCOMPARE(Strings(Json.value(QStringLiteral("directions"))), (QStringList { "10-20", "", "120-80", "" }));
    QCOMPARE(Json.value(QStringLiteral("errors")), QJsonValue(QJsonArray()));
    QCOMPARE(Json.value(QStringLiteral("messages")), QJsonValue(QJsonArray()));
}

void TestCliDump::MainlayerOrderAndGlobalSelection()
{
    TSandbox Sandbox;
    const TDumpFixture Map(Sandbox);
    BuildChainMap(Map);
    QJsonObject Json;
    DumpOk(Map.DumpArguments(), Json);
    if (QTest::currentTestFailed())
        return;

    // Caption order "Summer" < "Summer 2019" < "aerial photo"; the radio list
    // compares "Summer 2019tour" < "Summertrail", so it starts with tour.
    const QJsonObject Global = GroupOf(Json, GlobalDir);
    QCOMPARE(Field(Global.value(QStringLiteral("mainlayers")), QStringLiteral("dir")),
        (QStringList { "trail", "tour", "Aerial" }));
    QCOMPARE(Global.value(QStringLiteral("selected")).toString(), QStringLiteral("tour"));
    const QJsonValue Seasons = GroupOf(Json, QStringLiteral("Seasons")).value(QStringLiteral("mainlayers"));
    QCOMPARE(Field(Seasons, QStringLiteral("caption")), (QStringList { "Summer", "Winter" }));
    // "none" holds no term: one condition that always fits, written as "".
    const QJsonValue Walk = GroupOf(Json, QStringLiteral("Routes"))[QStringLiteral("mainlayers")][2];
    // Index 2 is Walk because the captions sort as Hiking, Skiing, Walking. Checking the folder
    // name first makes sure the next line looks at the right main layer.
    QCOMPARE(Walk[QStringLiteral("dir")].toString(), QStringLiteral("Walk"));
    // A list with one empty string, which is not the same as an empty list.
    QCOMPARE(Strings(Walk[QStringLiteral("conditions")]), QStringList { QString() });
}

void TestCliDump::Selection_data()
{
    QTest::addColumn<QStringList>("Options");
    QTest::addColumn<QStringList>("Selected"); // Seasons, Routes, Huts, Overlays, global; "" for none
    // The chosen folders as MAINLAYERDIR@GROUPDIR, joined by "+" in chain order. Groups without a
    // selection add nothing, and Overlays is left out because of its used4conditionstring="0".
    QTest::addColumn<QString>("ActualCondition");
    // One entry per chain group, made from the selections of the groups before it. The expected
    // parts are the first two and the last three letters of the folder name in lower case:
    // Summer2019 gives su019, Hiking gives hiing, and Walk, where the two pieces overlap, gives
    // waalk.
    QTest::addColumn<QStringList>("DirPrefixes");
    QTest::addColumn<QStringList>("Visible");
    QTest::addColumn<QStringList>("FreeModes");

    // Both seasons are offered without a condition. Of the routes just Walk fits while no season
    // is selected, and no hut fits without its route.
    const QStringList AfterLoading { "Seasons/Summer2019", "Seasons/Winter", "Routes/Walk", "Overlays/Grid" };
    // Seasons starts without a selection, while the later groups already have the main layer that
    // fits. Huts offers nothing yet, so it stays empty and adds nothing to the prefix of Overlays.
    QTest::newRow("after loading") << QStringList {} << QStringList { "", "Walk", "", "Grid", "tour" } << "Walk@Routes"
                                   << QStringList { "", "", "waalk_", "waalk_" } << AfterLoading << QStringList {};
    // Summer2019 makes Hiking visible as well, but Walk still fits and remains selected. HutA
    // needs Hiking to be selected and not merely visible, so Huts stays empty.
    QTest::newRow("first group cascades, a selection that still fits stays")
        << QStringList { "--select", "Seasons=Summer2019" } << QStringList { "Summer2019", "Walk", "", "Grid", "tour" }
        << "Summer2019@Seasons+Walk@Routes" << QStringList { "", "su019_", "su019_waalk_", "su019_waalk_" }
        << QStringList { "Seasons/Summer2019", "Seasons/Winter", "Routes/Hiking", "Routes/Walk", "Overlays/Grid" }
        << QStringList {};
    // Once Hiking is selected, HutA is the one hut that fits and is selected without an option of
    // its own.
    QTest::newRow("second group cascades into the third")
        << QStringList { "--select", "Seasons=Summer2019", "--select", "Routes=Hiking" }
        << QStringList { "Summer2019", "Hiking", "HutA", "Grid", "tour" }
        << "Summer2019@Seasons+Hiking@Routes+HutA@Huts"
        << QStringList { "", "su019_", "su019_hiing_", "su019_hiing_huuta_" }
        << QStringList { "Seasons/Summer2019", "Seasons/Winter", "Routes/Hiking", "Routes/Walk", "Huts/HutA",
               "Overlays/Grid" }
        << QStringList {};
    // Going back to Winter hides Hiking, so Routes moves to Skiing, the first route that now fits,
    // ahead of Walk. That in turn drops HutA and selects HutB, whose two terms now both hold.
    QTest::newRow("cascade replaces selections that no longer fit")
        << QStringList { "--select", "Seasons=Summer2019", "--select", "Routes=Hiking", "--select", "Seasons=Winter" }
        << QStringList { "Winter", "Skiing", "HutB", "Grid", "tour" } << "Winter@Seasons+Skiing@Routes+HutB@Huts"
        << QStringList { "", "witer_", "witer_sking_", "witer_sking_huutb_" }
        << QStringList { "Seasons/Summer2019", "Seasons/Winter", "Routes/Skiing", "Routes/Walk", "Huts/HutB",
               "Overlays/Grid" }
        << QStringList {};
    // Apart from the free mode flag of Routes, the expected values are those of the row "after
    // loading".
    QTest::newRow("free mode keeps the selection and changes nothing else")
        << QStringList { "--free", "Routes" } << QStringList { "", "Walk", "", "Grid", "tour" } << "Walk@Routes"
        << QStringList { "", "", "waalk_", "waalk_" } << AfterLoading << QStringList { "Routes" };
    // Hiking needs a season and is hidden here, yet free mode lets it be selected. The list of
    // visible main layers does not change, and Huts does not pick HutA although its condition
    // names Hiking.
    QTest::newRow("free mode selects a hidden main layer without cascading")
        << QStringList { "--free", "Routes", "--select", "Routes=Hiking" }
        << QStringList { "", "Hiking", "", "Grid", "tour" } << "Hiking@Routes"
        << QStringList { "", "", "hiing_", "hiing_" } << AfterLoading << QStringList { "Routes" };
    // The first two options cascade as usual. HutB is then selected against its conditions, and
    // HutA remains the visible hut.
    QTest::newRow("free mode after a cascade") << QStringList { "--select", "Seasons=Summer2019", "--select",
        "Routes=Hiking", "--free", "Huts", "--select", "Huts=HutB" }
                                               << QStringList { "Summer2019", "Hiking", "HutB", "Grid", "tour" }
                                               << "Summer2019@Seasons+Hiking@Routes+HutB@Huts"
                                               << QStringList { "", "su019_", "su019_hiing_", "su019_hiing_huutb_" }
                                               << QStringList { "Seasons/Summer2019", "Seasons/Winter", "Routes/Hiking",
                                                      "Routes/Walk", "Huts/HutA", "Overlays/Grid" }
                                               << QStringList { "Huts" };
    // Aerial replaces tour in the global group; the condition string, prefixes and visible layers
    // are those after loading.
    QTest::newRow("global group changes no chain group")
        << QStringList { "--select", "MainLayerGroup=Aerial" } << QStringList { "", "Walk", "", "Grid", "Aerial" }
        << "Walk@Routes" << QStringList { "", "", "waalk_", "waalk_" } << AfterLoading << QStringList {};
}

void TestCliDump::Selection()
{
    QFETCH(QStringList, Options);
    QFETCH(QStringList, FreeModes);
    TSandbox Sandbox;
    const TDumpFixture Map(Sandbox);
    BuildChainMap(Map);
    QJsonObject Json;
    DumpOk(Map.DumpArguments(Options), Json);
    if (QTest::currentTestFailed())
        return;

    // This order must match the order of the entries in the Selected column, with the global group
    // last.
    const QStringList Dirs { "Seasons", "Routes", "Huts", "Overlays", GlobalDir };
    QStringList Selected, DirPrefixes, InFreeMode;
    for (const QString &Dir : Dirs) {
        const QJsonObject Group = GroupOf(Json, Dir);
        Selected.append(Group.value(QStringLiteral("selected")).toString());
        // The prefix column has four entries, one per chain group, so the global group is passed
        // over.
        if (Dir != GlobalDir)
            DirPrefixes.append(Group.value(QStringLiteral("dirprefix")).toString());
        if (Group.value(QStringLiteral("freemode")).toBool())
            InFreeMode.append(Dir);
    }
    QTEST(Selected, "Selected");
    QTEST(Json.value(QStringLiteral("actualcondition")).toString(), "ActualCondition");
    QTEST(DirPrefixes, "DirPrefixes");
    QTEST(VisibleMainlayers(Json), "Visible");
    QCOMPARE(InFreeMode, FreeModes);
}

void TestCliDump::MainlayerContent()
{
    TSandbox Sandbox;
    const TDumpFixture Map(Sandbox);
    Map.WriteLayerGroupList({ QStringLiteral("<g>Sights</g>") });
    Map.AddGroup(QStringLiteral("layers/Sights"), QStringLiteral("Sehenswürdigkeiten"));
    // This content shows how texts are carried over: the blanks around "+" disappear from the
    // condition, a PNG layer without a caption takes its name as one, and the backslashes of
    // mainlayerpic are kept. The conditions name groups this map does not have, yet the only
    // group's main layer is expected to be visible.
    Sandbox.WriteFile(Map.InMap(QStringLiteral("layers/Sights/Town/config.xml")),
        "<gslayer><caption>Stadt Füssen</caption>"
        "<conditions><condition>A@G1 + B@G2</condition><condition>C@G3</condition></conditions>"
        "<pnglayers><pnglayer caption=\"Wege\">trails</pnglayer><pnglayer>huts</pnglayer></pnglayers>"
        "<mainlayerpic>maps\\Alps\\view.jpg</mainlayerpic></gslayer>");
    Sandbox.WritePng(Map.InMap(QStringLiteral("layers/Sights/Town/trails.png")), 4, 3);
    Sandbox.WritePng(Map.InMap(QStringLiteral("layers/Sights/Town/huts.png")), 4, 3);
    // A picture folder is named X-Y@Caption, so this one lies at x 120, y 340. The two files in it
    // make its "pics" 2.
    Sandbox.WriteJpeg(Map.InMap(QStringLiteral("layers/Sights/Town/pictures/120-340@Old Mill/a.jpg")), 4, 3);
    Sandbox.WriteJpeg(Map.InMap(QStringLiteral("layers/Sights/Town/pictures/120-340@Old Mill/b.jpg")), 4, 3);
    // A folder without pictures is still a group, with "pics" 0. The folder after it has no
    // coordinates in its name and is expected to be absent from the groups.
    Sandbox.MakeDir(Map.InMap(QStringLiteral("layers/Sights/Town/pictures/10-20@Bridge")));
    Sandbox.MakeDir(Map.InMap(QStringLiteral("layers/Sights/Town/pictures/Lost")));
    // Lies directly in "pictures" and belongs to no picture group; the document counts it under
    // "layerpictures".
    Sandbox.WriteJpeg(Map.InMap(QStringLiteral("layers/Sights/Town/pictures/view.jpg")), 4, 3);
    Sandbox.WriteJpeg(Map.InMap(QStringLiteral("layers/Sights/Town/quickspot/75-1210@Gate.jpg")), 4, 3);
    // A quick spot without an extension is a spot without a picture. The .png in the next line is
    // neither that nor a JPEG, and the expected list leaves it out.
    Sandbox.WriteFile(Map.InMap(QStringLiteral("layers/Sights/Town/quickspot/30-40@Well")));
    Sandbox.WriteFile(Map.InMap(QStringLiteral("layers/Sights/Town/quickspot/50-60@Sign.png")));
    // Embedded graphics have the name before the coordinates, and the document repeats the file
    // name unchanged.
    Sandbox.WriteFile(Map.InMap(QStringLiteral("layers/Sights/Town/embgraph/arrow@10-20")));
    Sandbox.WriteFile(Map.InMap(QStringLiteral("layers/Sights/Town/notice.rtf")), "{\\rtf1 }");
    // Calls RunCli itself because the raw bytes of the output are needed for the UTF-8 check, and
    // DumpOk hands back the parsed document alone.
    const TCliRun Run = RunCli(Map.DumpArguments());
    QCOMPARE(Run.ExitCode, 0);
    QCOMPARE(Run.JsonProblem, QString());
    QVERIFY2(Run.Output.contains("Sehenswürdigkeiten"), "texts are written as UTF-8, not escaped");

    // The order of keys does not matter, since a QJsonObject sorts them, but the order of array
    // items does. The quick spots are expected as Well, then Gate, so they are not sorted by
    // caption.
    const QJsonObject Expected { { "dir", "Town" }, { "caption", "Stadt Füssen" }, { "visible", true },
        { "conditions", QJsonArray { "A@G1+B@G2", "C@G3" } },
        { "pnglayers",
            QJsonArray { QJsonObject { { "caption", "Wege" }, { "file", "trails.png" } },
                QJsonObject { { "caption", "huts" }, { "file", "huts.png" } } } },
        { "picturegroups",
            QJsonArray { QJsonObject { { "caption", "Bridge" }, { "x", 10 }, { "y", 20 }, { "pics", 0 } },
                QJsonObject { { "caption", "Old Mill" }, { "x", 120 }, { "y", 340 }, { "pics", 2 } } } },
        { "quickspots",
            QJsonArray { QJsonObject { { "caption", "Well" }, { "x", 30 }, { "y", 40 }, { "nopicture", true } },
                QJsonObject { { "caption", "Gate" }, { "x", 75 }, { "y", 1210 }, { "nopicture", false } } } },
        { "embgraphs", QJsonArray { "arrow@10-20" } }, { "layerpictures", 1 }, { "note", true },
        { "mainlayerpic", "maps\\Alps\\view.jpg" } };
    const QJsonValue Actual = GroupOf(Run.Json, QStringLiteral("Sights"))[QStringLiteral("mainlayers")][0];
    // Compared as JSON text, so that a failure prints the contents of both objects.
    QCOMPARE(QJsonDocument(Actual.toObject()).toJson(), QJsonDocument(Expected).toJson());
}

void TestCliDump::LoadProblems_data()
{
    // Each row puts one faulty file into a map that is otherwise in order. List says where the
    // document must report it: problems found while evaluating the settings go to "errors",
    // exceptions and bad names to "messages".
    QTest::addColumn<QString>("File");
    QTest::addColumn<QByteArray>("Content");
    QTest::addColumn<QString>("List"); // "errors" or "messages"
    QTest::addColumn<QString>("Expected"); // the line, or its start when Naming is given
    QTest::addColumn<QString>("Naming"); // what that line must name besides

    const QByteArray Broken = "<gslayer><caption>";
    // The document is well begun but ends inside its elements. The whole line is compared in this
    // row, because Naming is empty.
    QTest::newRow("layers config.xml is not XML")
        << "layers/config.xml" << QByteArray("<layers><linked_layergroups>") << "errors"
        << "Datei '%MAP%/layers/config.xml' konnte nicht geöffnet werden!"
        << "";
    QTest::newRow("draworder is no number")
        << "layers/config.xml"
        << QByteArray("<layers><linked_layergroups><g draworder=\"x\">G</g></linked_layergroups></layers>") << "errors"
        << "Zeichenungs-Reihenfolge von 'G' konnte nicht ermittelt werden"
        << "";
    // The parser's own text stands between the fixed start and the file name, so the row gives
    // both ends and leaves the middle open.
    QTest::newRow("group config.xml is not XML") << "layers/G/config.xml" << Broken << "messages"
                                                 << "Exception message = "
                                                 << "%MAP%/layers/G/config.xml";
    QTest::newRow("main layer config.xml is not XML") << "layers/G/M/config.xml" << Broken << "messages"
                                                      << "Exception message = "
                                                      << "%MAP%/layers/G/M/config.xml";
    QTest::newRow("global main layer config.xml is not XML") << "MainLayerGroup/Base/config.xml" << Broken << "messages"
                                                             << "Exception message = "
                                                             << "%MAP%/MainLayerGroup/Base/config.xml";
    // The XML names the layer as "gone" and the message has to name the file looked for, gone.png.
    QTest::newRow("PNG layer named but missing")
        << "layers/G/M/config.xml" << QByteArray("<gslayer><pnglayers><pnglayer>gone</pnglayer></pnglayers></gslayer>")
        << "errors"
        << "Auslesen png-Layer aus xml: '%MAP%/layers/G/M/gone.png' nicht gefunden!"
        << "";
    QTest::newRow("global PNG layer missing, listed after the error log was due")
        << "MainLayerGroup/Base/config.xml"
        << QByteArray("<gslayer><pnglayers><pnglayer>gone</pnglayer></pnglayers></gslayer>") << "errors"
        << "Auslesen png-Layer aus xml: '%MAP%/MainLayerGroup/Base/gone.png' nicht gefunden!"
        << "";
    // The dash alone is not enough: "Old" and "Mill" are not numbers. The file's content plays no
    // part, so it is empty.
    QTest::newRow("spot name without numbers") << "layers/G/M/quickspot/Old-Mill" << QByteArray() << "messages"
                                               << "Error Get XYCoordinates of 'Old-Mill'"
                                               << "";
}

void TestCliDump::LoadProblems()
{
    QFETCH(QString, File);
    QFETCH(QByteArray, Content);
    QFETCH(QString, List);
    QFETCH(QString, Expected);
    QFETCH(QString, Naming);
    TSandbox Sandbox;
    const TDumpFixture Map(Sandbox);
    Map.WriteLayerGroupList({ QStringLiteral("<g>G</g>") });
    Map.AddGroup(QStringLiteral("layers/G"), QStringLiteral("Group"));
    Map.AddMainlayer(QStringLiteral("layers/G"), QStringLiteral("M"), QStringLiteral("Main"));
    Map.AddMainlayer(GlobalDir, QStringLiteral("Base"), QStringLiteral("Base"));
    // Comes after the fixture's writers on purpose, since it may replace a file they have just
    // written.
    Sandbox.WriteFile(Map.InMap(File), Content);
    QJsonObject Json;
    // DumpOk also demands exit code 0 and an empty standard error, so these problems must not stop
    // the load.
    DumpOk(Map.DumpArguments(), Json);
    if (QTest::currentTestFailed())
        return;

    const QStringList Lines = Strings(Json.value(List));
    Expected = WithMap(Expected, Map);
    Naming = WithMap(Naming, Map);
    // Other lines may stand in the list as well; one that fits is enough. With Naming the line
    // must begin with Expected and contain the file name somewhere.
    const bool Found = std::any_of(Lines.begin(), Lines.end(), [&](const QString &Line) {
        return Naming.isEmpty() ? Line == Expected : Line.startsWith(Expected) && Line.contains(Naming);
    });
    // Prints the whole list on failure, so that a changed wording can be seen at once.
    QVERIFY2(Found, qPrintable(List + QStringLiteral(": ") + Lines.join(QStringLiteral(" | "))));
}

void TestCliDump::MessagesKeepTheirOrder()
{
    TSandbox Sandbox;
    const TDumpFixture Map(Sandbox);
    Map.WriteLayerGroupList({ QStringLiteral("<g>A</g>"), QStringLiteral("<g>B</g>") });
    Map.AddMainlayer(QStringLiteral("layers/A"), QStringLiteral("M"), QStringLiteral("M"));
    Sandbox.WriteFile(Map.InMap(QStringLiteral("layers/A/M/quickspot/Old-Mill")));
    // The condition "none" lets this main layer fit without regard to group A, so it is selected
    // in the second group.
    Map.AddMainlayer(QStringLiteral("layers/B"), QStringLiteral("M"), QStringLiteral("M"), { QStringLiteral("none") });
    Sandbox.WriteFile(Map.InMap(QStringLiteral("layers/B/M/quickspot/Mid-Way")));
    Map.AddMainlayer(GlobalDir, QStringLiteral("Base"), QStringLiteral("Base"));
    // The bad names in A and B are quick spots, this one is a picture folder. That is why it alone
    // appears again after the selection.
    Sandbox.MakeDir(Map.InMap(QStringLiteral("MainLayerGroup/Base/pictures/New-Mill")));
    QJsonObject Json;
    DumpOk(Map.DumpArguments({ QStringLiteral("--select"), QStringLiteral("A=M") }), Json);
    if (QTest::currentTestFailed())
        return;

    // Selecting a main layer reads its picture groups again, as a click in
    // its frame does, so the global group's bad name is reported twice.
    QCOMPARE(Strings(Json.value(QStringLiteral("messages"))),
        (QStringList { "Error Get XYCoordinates of 'Old-Mill'", "Error Get XYCoordinates of 'Mid-Way'",
            "Error Get XYCoordinates of 'New-Mill'", "Error Get XYCoordinates of 'New-Mill'" }));
    QCOMPARE(GroupOf(Json, QStringLiteral("B")).value(QStringLiteral("selected")).toString(), QStringLiteral("M"));
}

// The tool asks nobody: the window's offer to collect the messages of a
// load is not made, and each message is kept as it stands.
void TestCliDump::ManyBadNamesAreListedWithoutAQuestion()
{
    TSandbox Sandbox;
    const TDumpFixture Map(Sandbox);
    Map.WriteLayerGroupList({ QStringLiteral("<g>A</g>") });
    Map.AddMainlayer(QStringLiteral("layers/A"), QStringLiteral("M"), QStringLiteral("M"));
    Map.AddMainlayer(GlobalDir, QStringLiteral("Base"), QStringLiteral("Base"));
    QStringList Expected;
    for (int I = 0; I < 8; ++I) {
        // "0-north" to "7-north" start like coordinates but have no number after the dash. One
        // digit each keeps the order of names equal to the order of creation.
        const QString Name = QStringLiteral("%1-north").arg(I);
        Sandbox.MakeDir(Map.InMap(QStringLiteral("layers/A/M/pictures/") + Name));
        Expected << QStringLiteral("Error Get XYCoordinates of '%1'").arg(Name);
    }
    QJsonObject Json;
    // No option selects anything in A, so its picture folders are read once and give one message
    // each.
    DumpOk(Map.DumpArguments({}), Json);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(Strings(Json.value(QStringLiteral("messages"))), Expected);
    QCOMPARE(Json.value(QStringLiteral("errors")), QJsonValue(QJsonArray()));
}

void TestCliDump::SettingsProblemsGoToStandardError()
{
    TSandbox Sandbox;
    const TDumpFixture Map(Sandbox);
    BuildChainMap(Map);
    // The map stays valid, but the program folder given is an empty one without config.xml. DumpOk
    // does not fit here, as it would fail on the expected text on standard error.
    const TCliRun Run = RunCli({ QStringLiteral("dump"), Map.MapPath(), QStringLiteral("--program-folder"),
        Sandbox.MakeDir(QStringLiteral("empty")) });
    QCOMPARE(Run.ExitCode, 0);
    QCOMPARE(Run.JsonProblem, QString());
    QVERIFY2(Run.Errors.startsWith(QStringLiteral("kivo-cli: ")) && Run.Errors.contains(QStringLiteral("config.xml")),
        qPrintable(Run.Errors));
    // The document is about the map, so the missing program settings must not appear among its
    // messages.
    QCOMPARE(Run.Json.value(QStringLiteral("messages")), QJsonValue(QJsonArray()));
}

void TestCliDump::Refusals_data()
{
    QTest::addColumn<QStringList>("Arguments"); // %MAP% is the map folder
    // 2 stands for a command line that cannot be understood, 1 for a map folder that does not
    // exist and 3 for a group or main layer that the loaded map does not offer.
    QTest::addColumn<int>("ExitCode");
    QTest::addColumn<QString>("Message");

    QTest::newRow("no arguments") << QStringList {} << 2 << "kivo-cli: no command given";
    QTest::newRow("unknown command") << QStringList { "list", "%MAP%" } << 2 << "kivo-cli: unknown command 'list'";
    QTest::newRow("no map folder") << QStringList { "dump" } << 2 << "kivo-cli: no map folder given";
    QTest::newRow("two map folders") << QStringList { "dump", "%MAP%", "%MAP%" } << 2
                                     << "kivo-cli: more than one map folder: '%MAP%'";
    QTest::newRow("unknown option") << QStringList { "dump", "%MAP%", "--selct", "Seasons=Winter" } << 2
                                    << "kivo-cli: unknown option '--selct'";
    QTest::newRow("option without value")
        << QStringList { "dump", "%MAP%", "--free" } << 2 << "kivo-cli: option '--free' needs a value";
    // Both sides of "=" must be filled; this row leaves out the main layer and the next one the
    // group.
    QTest::newRow("select without main layer") << QStringList { "dump", "%MAP%", "--select", "Seasons=" } << 2
                                               << "kivo-cli: --select needs GROUPDIR=MAINLAYERDIR, not 'Seasons='";
    QTest::newRow("select without group") << QStringList { "dump", "%MAP%", "--select", "=Winter" } << 2
                                          << "kivo-cli: --select needs GROUPDIR=MAINLAYERDIR, not '=Winter'";
    // The message repeats the path as it was typed, with "/../" still in it.
    QTest::newRow("missing map folder") << QStringList { "dump", "%MAP%/../Nowhere" } << 1
                                        << "kivo-cli: map folder '%MAP%/../Nowhere' does not exist";
    QTest::newRow("unknown group") << QStringList { "dump", "%MAP%", "--free", "Glaciers" } << 3
                                   << "kivo-cli: no layer group 'Glaciers'";
    QTest::newRow("unknown main layer") << QStringList { "dump", "%MAP%", "--select", "Seasons=Autumn" } << 3
                                        << "kivo-cli: main layer 'Autumn' is not offered in group 'Seasons'";
    // HutA exists but needs Hiking, which is not selected after loading. The message is the same
    // as for a folder that does not exist.
    QTest::newRow("hidden main layer") << QStringList { "dump", "%MAP%", "--select", "Huts=HutA" } << 3
                                       << "kivo-cli: main layer 'HutA' is not offered in group 'Huts'";
    // The last two options would make HutA visible, but the first one is applied before them and
    // already fails.
    QTest::newRow("options apply in the order given") << QStringList {
        "dump", "%MAP%", "--select", "Huts=HutA", "--select", "Seasons=Summer2019", "--select", "Routes=Hiking"
    } << 3 << "kivo-cli: main layer 'HutA' is not offered in group 'Huts'";
    // Free mode holds for the named group alone: freeing Routes does not open the hidden main
    // layers of Huts.
    QTest::newRow("free mode of another group offers nothing here") << QStringList { "dump", "%MAP%", "--free",
        "Routes", "--select", "Huts=HutA" } << 3 << "kivo-cli: main layer 'HutA' is not offered in group 'Huts'";
}

void TestCliDump::Refusals()
{
    QFETCH(QStringList, Arguments);
    QFETCH(int, ExitCode);
    QFETCH(QString, Message);
    TSandbox Sandbox;
    const TDumpFixture Map(Sandbox);
    BuildChainMap(Map);
    Arguments = WithMap(Arguments, Map);
    // The program folder goes in right after "dump" and not at the end, because the row with
    // "--free" as its last word must keep it last to lack a value. Rows without the dump command
    // stay as they are.
    if (!Arguments.isEmpty() && Arguments.front() == QLatin1String("dump"))
        Arguments = QStringList { QStringLiteral("dump"), QStringLiteral("--program-folder"), Map.ProgramPath() }
            + Arguments.mid(1);
    const TCliRun Run = RunCli(Arguments);

    QCOMPARE(Run.ExitCode, ExitCode);
    QCOMPARE(Run.Output, QByteArray());
    const QStringList Lines = Run.Errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(!Lines.isEmpty(), "nothing on standard error");
    // The first line must match completely; the usage text may follow it.
    QCOMPARE(Lines.front(), WithMap(Message, Map));
    const bool WithUsage = Lines.size() > 1 && Lines.at(1).startsWith(QStringLiteral("usage: kivo-cli dump MAPFOLDER"));
    // The usage is shown exactly when the command line itself was wrong. For a missing folder or
    // main layer it would not help.
    QCOMPARE(WithUsage, ExitCode == 2);
}

void TestCliDump::UnloadableMap_data()
{
    QTest::addColumn<bool>("WithLayers");
    QTest::addColumn<QByteArray>("Background"); // empty: a good JPEG
    QTest::addColumn<QString>("Message"); // the start of the line on standard error

    // Without BuildChainMap the map folder contains nothing but the background picture.
    QTest::newRow("no layers folder") << false << QByteArray()
                                      << "kivo-cli: Verzeichnis '%MAP%/layers' existiert nicht!";
    // Only the start is given, as the rest is the text of the picture reader.
    QTest::newRow("background that cannot be read") << true << QByteArray("no picture") << "kivo-cli: ";
}

void TestCliDump::UnloadableMap()
{
    QFETCH(bool, WithLayers);
    QFETCH(QByteArray, Background);
    QFETCH(QString, Message);
    TSandbox Sandbox;
    const TDumpFixture Map(Sandbox);
    if (WithLayers)
        BuildChainMap(Map);
    // Replaces the good JPEG that the fixture's constructor has written.
    if (!Background.isEmpty())
        Sandbox.WriteFile(Map.InMap(QStringLiteral("background.jpg")), Background);
    const TCliRun Run = RunCli(Map.DumpArguments());

    QCOMPARE(Run.ExitCode, 1);
    QCOMPARE(Run.Output, QByteArray());
    // Counting line ends makes sure the reason is a single line, without usage text or further
    // messages after it.
    QVERIFY2(Run.Errors.startsWith(WithMap(Message, Map)) && Run.Errors.count(QLatin1Char('\n')) == 1,
        qPrintable(Run.Errors));
}

void TestCliDump::DemoMaps()
{
    QStringList Maps;
    ListSubFolders(QStringLiteral(KIVO_DEMO_MAPS), Maps);
    // Demo maps depend on the build, so their absence skips the test instead of failing it.
    if (Maps.isEmpty())
        QSKIP("the build laid out no demo maps");
    for (const QString &Folder : Maps) {
        // No program folder is passed, so this is the one test here in which dump has to find its
        // program folder itself. Text on standard error is allowed, as long as the exit code is 0.
        const TCliRun Run = RunCli({ QStringLiteral("dump"), Folder });
        QVERIFY2(Run.ExitCode == 0, qPrintable(Folder + QStringLiteral(": ") + Run.Errors));
        QVERIFY2(Run.JsonProblem.isEmpty(), qPrintable(Folder + QStringLiteral(": ") + Run.JsonProblem));
        // A toArray on a missing key gives an empty array, so this also catches a document without
        // "groups".
        QVERIFY(!Run.Json.value(QStringLiteral("groups")).toArray().isEmpty());
        QCOMPARE(Run.Json.value(QStringLiteral("map"))[QStringLiteral("name")].toString(), LastPathComponent(Folder));
    }
}

// A core application is enough, since the test writes files and starts the tool but opens no
// window.
QTEST_GUILESS_MAIN(TestCliDump)
#include "tst_cli_dump.moc"
