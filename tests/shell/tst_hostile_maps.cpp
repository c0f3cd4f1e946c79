/*
 * Drives the main window, and in one test a bare map-loading helper, against map folders built in
 * a sandbox and then damaged. A test writes its map, applies the damage, queues the answers to
 * coming dialogs, and then lets TDM and TForm_Main load it. The scripted dialogs record what is
 * shown, so the tests judge a load by the number, kind and text of the boxes, by the group count
 * and by one composed pixel at (2, 2). Answers have to be queued before the load that asks for
 * them, and the record is cleared wherever a test counts the boxes of a second load.
 */
#include "mainprogram.h"

#include "common/maploading.h"
#include "common/memoryprobe.h"
#include "common/picturefiles.h"
#include "model/dm.h"
#include "model/layergroup.h"
#include "model/layergroupmgmt.h"
#include "model/loadmessages.h"
#include "panel/frame_gslayers.h"
#include "panel/frameprobe.h"
#include "shell/form_main.h"
#include "view/frame_mainimage32.h"
#include "view/image32.h"

#include <QComboBox>
#include <QFile>
#include <QtTest>

#include <functional>

namespace {

// A main layer of the map "Alpha" made by TProgram::AddMap; its group has no
// main layer selected after loading, so it is never drawn.
const QString SpotLayerFolder = QStringLiteral("maps/Alpha/layers/Base/Plain");
// A main layer of the map "Alpha" made by TProgram::AddGroupsMap with two
// groups: the one drawn in the second group, under the global layer.
const QString DrawnLayerFolder = QStringLiteral("maps/Alpha/layers/G2/A");
// The global layer's picture, which covers the layer of DrawnLayerFolder at the point (2, 2).
// While it can be read the point has BetaColour; without it the layer below shows through with
// AlphaColour.
const QString GlobalPng = QStringLiteral("maps/Alpha/MainLayerGroup/Frame/png.png");

// Every text the program showed, each box and each line of a text list.
QStringList EveryShownLine(const TScriptedDialogs &Dialogs)
{
    QStringList Lines;
    // Splitting at line ends lets a caller compare whole lines, so a name is found whether it had
    // a box to itself, stood inside the question or was one row of the final list.
    for (const TScriptedDialogs::TShown &Item : Dialogs.Shown)
        Lines << Item.Text.split(QLatin1Char('\n'));
    return Lines;
}

// The spot folders of Count malformed names: a coordinate text whose "y"
// part is not a number.
QStringList AddBadSpotNames(const TProgram &Program, int Count)
{
    QStringList Names;
    for (int I = 0; I < Count; ++I) {
        // Padding to four digits gives "0000-north", "0001-north" and so on. The names differ from
        // each other, which the tests need when they expect each one to be reported exactly once.
        Names << QStringLiteral("%1-north").arg(I, 4, 10, QLatin1Char('0'));
        Program.Sandbox.MakeDir(SpotLayerFolder + QStringLiteral("/pictures/") + Names.back());
    }
    return Names;
}

// Writes Relative of at least Bytes bytes: Head, a comment of filler, Tail.
void WriteBigXml(
    const TProgram &Program, const QString &Relative, const QByteArray &Head, const QByteArray &Tail, qint64 Bytes)
{
    // WriteFile hands back the path of the file it made; the file is then opened again in append
    // mode, so the big content is streamed in pieces and not built up in memory first.
    QFile File(Program.Sandbox.WriteFile(Relative));
    // QVERIFY leaves the function it stands in by a plain return when it fails, which is why this
    // helper returns void. The test is then marked as failed.
    QVERIFY(File.open(QIODevice::WriteOnly | QIODevice::Append));
    File.write(Head + "<!--");
    const QByteArray Chunk(1 << 20, 'x');
    // Only the filler is counted, in steps of 1 MiB, so Head and Tail come on top. For 300 << 20,
    // which is 314572800 bytes, the loop writes 300 chunks; a size between two steps is rounded up
    // to the next chunk.
    for (qint64 Written = 0; Written < Bytes; Written += Chunk.size())
        File.write(Chunk);
    File.write("-->" + Tail);
}

// The root element is left open here, because WriteBigXml puts the filler comment after it and the
// closing tag comes with Tail. Both groups are thus named at the very start of the file, ahead of
// all the filler.
const QByteArray GroupList = "<layers><linked_layergroups><g>G1</g><g>G2</g></linked_layergroups>";

using TMapDamage = std::function<void(const TProgram &)>;

} // namespace
// The macro specialises a Qt template and so has to stand at global scope, outside the unnamed
// namespace. It lets the test data tables carry a function as a column.
Q_DECLARE_METATYPE(TMapDamage)

// Loading maps that are damaged, huge or hostile through the main window:
// the program says what it leaves out, its memory stays bounded, and the
// next map loads as usual.
class TestHostileMaps : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test takes the rows for a test from the slot of the same name ending in "_data" and runs
    // the test once per row. Renaming one of the two without the other breaks that link.
    void ManyBadSpotNamesCanBeCollected_data();
    void ManyBadSpotNamesCanBeCollected();
    void CollectingEndsWithTheLoad();
    void SelectingTheMainLayerIsALoadOfItsOwn();
    void HostileMapIsNamedAndTheProgramGoesOn_data();
    void HostileMapIsNamedAndTheProgramGoesOn();
    void FilesChangingBetweenListingAndReading_data();
    void FilesChangingBetweenListingAndReading();
    void MapFolderRenamedWhileLoaded();
};

void TestHostileMaps::ManyBadSpotNamesCanBeCollected_data()
{
    QTest::addColumn<int>("Names");
    QTest::addColumn<TMsgDlgBtn>("Answer");
    QTest::addColumn<int>("Boxes");
    QTest::addColumn<int>("Questions");
    QTest::addColumn<int>("Collected");
    // Exactly as many bad names as there are boxes before the question: the question is not
    // reached, so the queued answer stays unused and no list appears.
    QTest::newRow("a few: one box each") << LoadMessageBoxesBeforeQuestion << TMsgDlgBtn::mbYes
                                         << LoadMessageBoxesBeforeQuestion << 0 << 0;
    // The question itself reports one name, hence the "- 1". If the limit were 10, there would be
    // 10 boxes, 1 name in the question and 989 in the list, together 1000.
    QTest::newRow("1000, collected") << 1000 << TMsgDlgBtn::mbYes << LoadMessageBoxesBeforeQuestion << 1
                                     << 1000 - LoadMessageBoxesBeforeQuestion - 1;
    // After "No" the remaining names get their own boxes again. One of the 1000 was told in the
    // question, so 999 boxes are left, and the question is not asked a second time.
    QTest::newRow("1000, one box each") << 1000 << TMsgDlgBtn::mbNo << 1000 - 1 << 1 << 0;
}

// Every malformed name is named once, in a box, in the question or in the
// "ErrorLog" list, and the damaged map is loaded.
void TestHostileMaps::ManyBadSpotNamesCanBeCollected()
{
    QFETCH(int, Names);
    QFETCH(TMsgDlgBtn, Answer);
    QFETCH(int, Boxes);
    QFETCH(int, Questions);
    QFETCH(int, Collected);
    TProgram Program;
    Program.AddMap(QStringLiteral("Alpha"), AlphaColour);
    const QStringList Bad = AddBadSpotNames(Program, Names);
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    // The question comes up while SelectAndLoad is running, so its answer must be waiting in the
    // queue beforehand.
    Program.Dialogs.ButtonAnswers.enqueue(Answer);
    QVERIFY(SelectAndLoad(Form, QStringLiteral("Alpha")));
    QCOMPARE(Program.Dialogs.Texts(QStringLiteral("message")).size(), Boxes);
    const QStringList Questions_ = Program.Dialogs.Texts(QStringLiteral("dialog"));
    QCOMPARE(Questions_.size(), Questions);
    for (const QString &Question : Questions_)
        QVERIFY2(
            Question.endsWith(QStringLiteral("More problems like this may follow. Show the rest together in one list "
                                             "when loading has finished, instead of one box each?")),
            qPrintable(Question));
    const QStringList Lists = Program.Dialogs.Texts(QStringLiteral("textlist"));
    QCOMPARE(Lists.size(), Collected > 0 ? 1 : 0);
    // The guard keeps first() from being called on an empty list in the rows where nothing is
    // collected.
    if (Collected > 0)
        QCOMPARE(Lists.first().split(QLatin1Char('\n')).size(), Collected);
    const QStringList Shown = EveryShownLine(Program.Dialogs);
    // count() matches whole lines, so this proves for each name that it was neither lost nor
    // repeated at the change from boxes to question to list.
    for (const QString &Name : Bad)
        QCOMPARE(Shown.count(QStringLiteral("Error Get XYCoordinates of '%1'").arg(Name)), 1);
    QCOMPARE(Form.LayerGroupMgmt()->LayerGroupCount(), 1);
    QVERIFY(Form.Frame_GSLayers() != nullptr);
    QCOMPARE(ComposedPixel(Form, QPoint(2, 2)), AlphaColour);
}

// The answer holds for one load only: the next load shows its first boxes
// again and asks again.
void TestHostileMaps::CollectingEndsWithTheLoad()
{
    TProgram Program;
    Program.AddMap(QStringLiteral("Alpha"), AlphaColour);
    // Twice the limit is enough to pass through all three stages: the boxes up to the limit, one
    // name in the question, and the remaining limit minus one names in the list.
    AddBadSpotNames(Program, 2 * LoadMessageBoxesBeforeQuestion);
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    for (int Load = 0; Load < 2; ++Load) {
        // Both the record and the answer are renewed in each round. Without the clearing, the
        // second round would count the first round's boxes as well; without a new answer, the
        // second question would find none queued.
        Program.Dialogs.Shown.clear();
        Program.Dialogs.ButtonAnswers.enqueue(TMsgDlgBtn::mbYes);
        QVERIFY(SelectAndLoad(Form, QStringLiteral("Alpha")));
        QCOMPARE(Program.Dialogs.Texts(QStringLiteral("message")).size(), LoadMessageBoxesBeforeQuestion);
        QCOMPARE(Program.Dialogs.Texts(QStringLiteral("dialog")).size(), 1);
        QCOMPARE(Program.Dialogs.Texts(QStringLiteral("textlist")).size(), 1);
    }
}

// Selecting a main layer reads its spots again: that is a load of its own,
// which asks again and lists what it collected when it is done.
void TestHostileMaps::SelectingTheMainLayerIsALoadOfItsOwn()
{
    const int Names = 1000;
    TProgram Program;
    Program.AddMap(QStringLiteral("Alpha"), AlphaColour);
    AddBadSpotNames(Program, Names);
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    Program.Dialogs.ButtonAnswers.enqueue(TMsgDlgBtn::mbYes);
    QVERIFY(SelectAndLoad(Form, QStringLiteral("Alpha")));
    // Forgets what the map load showed, so that the counts below belong to the click alone.
    Program.Dialogs.Shown.clear();
    Program.Dialogs.ButtonAnswers.enqueue(TMsgDlgBtn::mbYes);
    ClickRadio(*Form.Frame_GSLayers()->Frame(0), QStringLiteral("Layer"));
    QCOMPARE(Program.Dialogs.Texts(QStringLiteral("message")).size(), LoadMessageBoxesBeforeQuestion);
    QCOMPARE(Program.Dialogs.Texts(QStringLiteral("dialog")).size(), 1);
    const QStringList Lists = Program.Dialogs.Texts(QStringLiteral("textlist"));
    QCOMPARE(Lists.size(), 1);
    QCOMPARE(Lists.first().split(QLatin1Char('\n')).size(), Names - LoadMessageBoxesBeforeQuestion - 1);
    // The list has to be the last thing shown, after the boxes and the question, because it is put
    // up when this load has finished.
    QCOMPARE(Program.Dialogs.Shown.last().Caption, QStringLiteral("ErrorLog"));
}

void TestHostileMaps::HostileMapIsNamedAndTheProgramGoesOn_data()
{
    // Each row brings its damage as a function that is run on a fresh two-group map. Kind is the
    // sort of box expected, and an empty Kind stands for a load without any box; each box must
    // contain Message. MaxGrowthMB limits how far peak memory may rise during the load.
    QTest::addColumn<TMapDamage>("Damage");
    QTest::addColumn<QString>("Kind");
    QTest::addColumn<QString>("Message");
    QTest::addColumn<int>("Boxes");
    QTest::addColumn<int>("Groups");
    QTest::addColumn<int>("MaxGrowthMB");

    // At four bytes a pixel, 100000 × 100000 pixels take 40,000,000,000 bytes, which divided by
    // 1024 three times is 37.25 and is shown as 37.3 GB. The limit of 64 MB shows that no such
    // picture is allocated.
    QTest::newRow("PNG layer claiming 100000 x 100000") << TMapDamage([](const TProgram &Program) {
        Program.Sandbox.WriteFile(DrawnLayerFolder + QStringLiteral("/png.png"), PngHeaderOnly(100000, 100000));
    }) << QStringLiteral("error") << QStringLiteral("is 100000 × 100000 pixels and would need 37.3 GB")
                                                        << 1 << 2 << 64;
    // Many valid layers are no damage to report, so no box is expected. The limit is higher than
    // in the other rows: 256 MB spread over 2000 layers leaves about 131 kB for each.
    QTest::newRow("2000 main layers") << TMapDamage([](const TProgram &Program) {
        const QByteArray Png = FileContent(Program.Sandbox.Path(DrawnLayerFolder + QStringLiteral("/png.png")));
        const QByteArray Config = FileContent(Program.Sandbox.Path(DrawnLayerFolder + QStringLiteral("/config.xml")));
        for (int I = 0; I < 2000; ++I) {
            const QString Folder = QStringLiteral("maps/Alpha/layers/G2/L%1/").arg(I, 4, 10, QLatin1Char('0'));
            Program.Sandbox.WriteFile(Folder + QStringLiteral("config.xml"), Config);
            Program.Sandbox.WriteFile(Folder + QStringLiteral("png.png"), Png);
        }
    }) << QString() << QString() << 0 << 2
                                      << 256;
    // The list is refused as a whole: zero groups are expected although both names stand before
    // the filler. The load itself still counts as successful.
    QTest::newRow("layer-group list of 300 MB") << TMapDamage([](const TProgram &Program) {
        WriteBigXml(Program, QStringLiteral("maps/Alpha/layers/config.xml"), GroupList, "</layers>", 300 << 20);
    }) << QStringLiteral("textlist") << QStringLiteral("konnte nicht geöffnet werden!")
                                                << 1 << 0 << 64;
    // One unreadable config leads to three boxes in a single load, each with the size in it, while
    // both groups remain. The few bytes around the filler are too few to change the rounded 300.0
    // MB.
    QTest::newRow("main-layer config of 300 MB") << TMapDamage([](const TProgram &Program) {
        WriteBigXml(Program, DrawnLayerFolder + QStringLiteral("/config.xml"),
            "<gslayer><caption>Layer</caption><pnglayers><pnglayer>png</pnglayer></pnglayers>", "</gslayer>",
            300 << 20);
    }) << QStringLiteral("message") << QStringLiteral("is not read: it is 300.0 MB")
                                                 << 3 << 2 << 64;
    const QString Long(4000, QLatin1Char('n'));
    // Continues the message behind the first 40 characters of the name, so the box quotes a
    // shortened name and not all 4000 characters. The letter used takes one byte, which puts the
    // name at 4000 bytes against the limit of 255.
    const QString TooLong
        = QStringLiteral("...' cannot be used: it is longer than the 255 bytes a file name may have.");
    // The long name stands between two good ones, so the expected two groups show that reading
    // goes on behind the entry left out.
    QTest::newRow("group name of 4000 characters") << TMapDamage([Long](const TProgram &Program) {
        Program.Sandbox.WriteFile(QStringLiteral("maps/Alpha/layers/config.xml"),
            "<layers><linked_layergroups><g>G1</g><g>" + Long.toUtf8() + "</g><g>G2</g></linked_layergroups></layers>");
    }) << QStringLiteral("textlist") << QStringLiteral("is left out: The name '") + Long.left(40) + TooLong
                                                   << 1 << 2 << 64;
    // The long text is used both as the caption and as the second PNG layer, yet a single box is
    // expected.
    QTest::newRow("PNG layer name of 4000 characters") << TMapDamage([Long](const TProgram &Program) {
        Program.Sandbox.WriteFile(DrawnLayerFolder + QStringLiteral("/config.xml"),
            "<gslayer><caption>" + Long.toUtf8() + "</caption><pnglayers><pnglayer>png</pnglayer><pnglayer>"
                + Long.toUtf8() + "</pnglayer></pnglayers></gslayer>");
    }) << QStringLiteral("textlist") << QStringLiteral("is left out: The name '") + Long.left(40) + TooLong
                                                       << 1 << 2 << 64;
}

void TestHostileMaps::HostileMapIsNamedAndTheProgramGoesOn()
{
    QFETCH(TMapDamage, Damage);
    QFETCH(QString, Kind);
    QFETCH(QString, Message);
    QFETCH(int, Boxes);
    QFETCH(int, Groups);
    QFETCH(int, MaxGrowthMB);
    TProgram Program;
    Program.AddGroupsMap(QStringLiteral("Alpha"), 2);
    Program.AddMap(QStringLiteral("Beta"), BetaColour);
    Damage(Program);
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    bool Loaded = false;
    // The result is carried out of the lambda in Loaded and checked afterwards, since a QVERIFY
    // inside would only leave the lambda and not the test.
    const long Growth = PeakMemoryGrowthInProcess([&] { Loaded = SelectAndLoad(Form, QStringLiteral("Alpha")); });
    QVERIFY(Loaded);
    QVERIFY2(Growth >= 0, "the peak memory cannot be measured");
    // Growth is in kB, so a limit of 64 MB becomes 65536. A negative value means that nothing
    // could be measured and is ruled out first, as it would otherwise pass this comparison.
    QVERIFY2(Growth < MaxGrowthMB * 1024L, qPrintable(QStringLiteral("peak memory grew by %1 kB").arg(Growth)));
    const QStringList Shown = Kind.isEmpty() ? QStringList() : Program.Dialogs.Texts(Kind);
    // Comparing both sizes with Boxes rules out boxes of any other kind. The failure text is cut
    // to 2000 characters because the shown lines can be very long.
    QVERIFY2(Program.Dialogs.Shown.size() == Boxes && Shown.size() == Boxes,
        qPrintable(EveryShownLine(Program.Dialogs).join('\n').left(2000)));
    for (const QString &Text : Shown)
        QVERIFY2(Text.contains(Message), qPrintable(Text.left(2000)));
    QCOMPARE(Form.LayerGroupMgmt()->LayerGroupCount(), Groups);
    QVERIFY(Form.Frame_GSLayers() != nullptr);
    // The undamaged map must load without a single box and with its own colour, which shows that
    // nothing of the damaged load lingers in the window.
    Program.Dialogs.Shown.clear();
    QVERIFY(SelectAndLoad(Form, QStringLiteral("Beta")));
    QVERIFY(Program.Dialogs.Shown.isEmpty());
    QCOMPARE(ComposedPixel(Form, QPoint(2, 2)), BetaColour);
}

void TestHostileMaps::FilesChangingBetweenListingAndReading_data()
{
    // Named is the path the one error must contain, and an empty Named means that no error may
    // appear. Problem is a further part of that text. Shown is the colour left at (2, 2):
    // BetaColour while the global layer is intact, even when the layer below it is lost.
    QTest::addColumn<TMapDamage>("Change");
    QTest::addColumn<QString>("Named");
    QTest::addColumn<QString>("Problem");
    QTest::addColumn<QRgb>("Shown");
    const QString Png = DrawnLayerFolder + QStringLiteral("/png.png");
    QTest::newRow("PNG layer deleted") << TMapDamage([Png](const TProgram &Program) {
        QVERIFY(QFile::remove(Program.Sandbox.Path(Png)));
    }) << Png << QString() << BetaColour;
    QTest::newRow("PNG layer replaced by a huge one")
        << TMapDamage([Png](const TProgram &Program) { Program.Sandbox.WriteFile(Png, PngHeaderOnly(100000, 100000)); })
        << Png << QStringLiteral("would need 37.3 GB") << BetaColour;
    QTest::newRow("main layer's folder deleted") << TMapDamage([](const TProgram &Program) {
        QVERIFY(QDir(Program.Sandbox.Path(DrawnLayerFolder)).removeRecursively());
    }) << DrawnLayerFolder << QString() << BetaColour;
    QTest::newRow("picture group deleted") << TMapDamage([](const TProgram &Program) {
        QVERIFY(QDir(Program.Sandbox.Path(DrawnLayerFolder + QStringLiteral("/pictures"))).removeRecursively());
    }) << QString() << QString() << BetaColour;
    // The one row that takes away the upper layer, so the lower one becomes visible and
    // AlphaColour is expected.
    QTest::newRow("global layer's PNG replaced by text")
        << TMapDamage([](const TProgram &Program) { Program.Sandbox.WriteFile(GlobalPng, "not a picture"); })
        << GlobalPng << QString() << AlphaColour;
}

// The map has been read, its layers and pictures listed, when a file goes
// or changes; the view built afterwards names what it cannot read and
// shows the rest: the point looked at is on both drawn layers.
void TestHostileMaps::FilesChangingBetweenListingAndReading()
{
    QFETCH(TMapDamage, Change);
    QFETCH(QString, Named);
    QFETCH(QString, Problem);
    QFETCH(QRgb, Shown);
    TProgram Program;
    Program.AddGroupsMap(QStringLiteral("Alpha"), 2);
    // Gives the drawn layer a picture group for the row that deletes it. QDir::removeRecursively
    // also returns true for a folder that does not exist, so without this picture that row would
    // pass without having deleted anything.
    Program.Sandbox.WriteJpeg(DrawnLayerFolder + QStringLiteral("/pictures/40-30@Spot/a.jpg"), 40, 30);
    TMapLoading Loading;
    // Reading and building the view are separate calls here, which leaves room for the change in
    // between. Nothing may have been shown by then, so later errors come from the change.
    Loading.ReadMap(Program.Sandbox.Path(QStringLiteral("maps/Alpha")));
    QVERIFY(Program.Dialogs.Shown.isEmpty());
    Change(Program);
    Loading.LoadAsMainWindow();
    Loading.View->Draw();
    const QStringList Errors = Program.Dialogs.Texts(QStringLiteral("error"));
    // Whatever was shown has to be an error box; a message or question would make the two sizes
    // differ.
    QCOMPARE(Program.Dialogs.Shown.size(), Errors.size());
    QCOMPARE(Errors.size(), Named.isEmpty() ? 0 : 1);
    if (!Named.isEmpty()) {
        QVERIFY2(Errors.first().contains(Program.Sandbox.Path(Named)), qPrintable(Errors.first()));
        QVERIFY2(Errors.first().contains(Problem), qPrintable(Errors.first()));
    }
    QCOMPARE(Loading.View->Image32_Main()->Layers().ComposeRect(QRect(2, 2, 1, 1)).pixel(0, 0), Shown);
}

// The folder of the loaded map is renamed: redrawing, loading it again and
// loading another map each say what is missing, and the window goes on.
void TestHostileMaps::MapFolderRenamedWhileLoaded()
{
    TProgram Program;
    Program.AddMap(QStringLiteral("Alpha"), AlphaColour);
    Program.AddMap(QStringLiteral("Beta"), BetaColour);
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    QVERIFY(SelectAndLoad(Form, QStringLiteral("Alpha")));
    QVERIFY(QDir().rename(
        Program.Sandbox.Path(QStringLiteral("maps/Alpha")), Program.Sandbox.Path(QStringLiteral("maps/Renamed"))));
    // The record is not cleared between this redraw and the next load, so the single text compared
    // below also shows that redrawing adds no box of the kind "message".
    Form.LayerFrameChanged();
    QVERIFY(!SelectAndLoad(Form, QStringLiteral("Alpha")));
    // The message quotes the path with the separators of the platform, so the expected text has to
    // be converted in the same way.
    const QString Layers = QDir::toNativeSeparators(Program.Sandbox.Path(QStringLiteral("maps/Alpha/layers")));
    QCOMPARE(Program.Dialogs.Texts(QStringLiteral("message")),
        QStringList { QStringLiteral("Verzeichnis '%1' existiert nicht!").arg(Layers) });
    // The failed load leaves no group management behind, so code using the form must expect a null
    // pointer until another map has been loaded.
    QVERIFY(Form.LayerGroupMgmt() == nullptr);
    Program.Dialogs.Shown.clear();
    QVERIFY(SelectAndLoad(Form, QStringLiteral("Beta")));
    QVERIFY(Program.Dialogs.Shown.isEmpty());
    QCOMPARE(ComposedPixel(Form, QPoint(2, 2)), BetaColour);
}

QTEST_MAIN(TestHostileMaps)
#include "tst_hostile_maps.moc"
