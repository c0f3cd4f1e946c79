/*
 * Tests the quick-spot menu end to end: each test builds a fresh TPanelMap, writes the Trails
 * files into its sandbox, loads them and clicks a main layer or none. It then opens the menu
 * through OpenQuickSpotMenu, runs a command, and compares folder, model, list and recorded
 * dialogs. Dialog answers are queued before the step that raises the prompt. Commands that need a
 * position pause after the menu closes and finish in ChooseAt, so a test can change files or the
 * selection in between.
 */
#include "common/desktopopener.h"
#include "frameprobe.h"
#include "panelmap.h"

#include "model/gsmainlayer.h"
#include "model/layergroup.h"
#include "model/layergroupmgmt.h"
#include "panel/dragdroplistbox.h"
#include "panel/frame_gslayer.h"
#include "panel/hookbinder.h"
#include "panel/hooks.h"
#include "view/frame_mainimage32.h"
#include "view/image32.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QtTest>

// The quick-spot menu of a layer-group frame, opened by a right click on
// the quick-spot list: showing, adding, deleting, moving and renaming quick
// spots, with positions chosen by clicks on the real map view, and what the
// "quickspot" folder and the frame's list hold afterwards.
class TestFrame_QuickSpotMenu : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() before every test function and again before each data row.
    void init();
    // Qt Test pairs a slot with the one of the same name plus "_data" and runs it once per row, so
    // both names must change together.
    void ItemsAndEnabling_data();
    void ItemsAndEnabling();
    void ShowPictureAndLocation();
    void OpenQuickspotDirectory();
    void AddQuickSpot_data();
    void AddQuickSpot();
    void AddQuickSpotPicture_data();
    void AddQuickSpotPicture();
    void DeleteQuickSpot_data();
    void DeleteQuickSpot();
    void ChangePositionOrName_data();
    void ChangePositionOrName();
    void RenameQuickspotPicture_data();
    void RenameQuickspotPicture();
    void RenameRefusesUnusableNames_data();
    void RenameRefusesUnusableNames();
    void TakenNameIsNeverReplaced_data();
    void TakenNameIsNeverReplaced();
    void ReloadQuickSpotPictures();
};

namespace {

// Relative to the sandbox: WriteFile and WriteJpeg take it as it is, while checks on disk go
// through Sandbox.Path().
const QString CoastSpots = QStringLiteral("Map/layers/Trails/coast/quickspot");
// Change and Rename are menu texts and data values alike: TakenNameIsNeverReplaced compares its
// Command column with them to choose its steps.
const QString Change = QStringLiteral("Change position or name");
const QString Rename = QStringLiteral("Rename Quickspot-Picture");

// One group "Trails" with the main layers Alpine (no "quickspot" folder)
// and Coast, whose "quickspot" folder holds the photo "120-45@Tor.jpg" and
// the spot without picture "60-30@Bench". Loaded with the map view, so that
// a position is chosen by clicking the map.
void WriteTrails(const TPanelMap &Map)
{
    // Call this before Load(). Tests add further files between the two calls when the first
    // reading should find them, and after Load() when they stand for another program's work.
    Map.Fixture.WriteLayerGroupList({ "<g>Trails</g>" });
    Map.Fixture.AddGroup("Trails", "Trails");
    Map.Fixture.AddMainlayer("Trails", "alpine", "Alpine", { "always" });
    Map.Fixture.AddMainlayer("Trails", "coast", "Coast", { "always" });
    Map.Sandbox.WriteJpeg(CoastSpots + "/120-45@Tor.jpg", 4, 4, Qt::blue);
    Map.Sandbox.WriteFile(CoastSpots + "/60-30@Bench");
}

// The view has to be built as well, because Choosing() and ChooseAt() reach the map through
// Map.Loading.View.
void Load(TPanelMap &Map)
{
    Map.Load();
    Map.Loading.BuildView();
}

// The main layer Caption of Trails, selected as a click selects it.
TGSMainlayer *Select(TPanelMap &Map, const QString &Caption)
{
    // Frame 0 and layer group 0 both stand for Trails, the one group written. Tests keep the
    // returned pointer and read through it after the quick spots were read again.
    ClickRadio(Map.Frame(0), Caption);
    return Map.Mgmt->GetLayerGroup(0)->SelectedMainlayer();
}

// Found by object name; findChild() gives null when no child has it, so this text must match the
// name set in the frame.
TDragDropListBox *QuickSpotList(const TFrame_GSLayer &Frame)
{
    return Frame.findChild<TDragDropListBox *>(QStringLiteral("FQuickSpotPicsListBox"));
}

// The order is part of the result: comparing it with a list in caption order checks the sorting as
// well as the contents.
QStringList Listed(const TFrame_GSLayer &Frame)
{
    return ListTexts(Frame, "FQuickSpotPicsListBox");
}

// A quick spot's item text: caption, position, and whether it has a picture.
QString Item(const QString &Caption, const QString &Position, bool Picture)
{
    // The mark after the closing bracket is 0x22A0 with a picture and 0x25AA without, so
    // Item("Bench", "60/30", false) gives "Bench (60/30) " and 0x25AA.
    return Caption + QStringLiteral(" (") + Position + QStringLiteral(") ") + QChar(Picture ? 0x22A0 : 0x25AA);
}

// Selects the quick spot whose item starts with Caption (none when empty),
// right-clicks the list there as a user does, and returns the menu.
QMenu *OpenQuickSpotMenu(const TFrame_GSLayer &Frame, const QString &Caption)
{
    QListWidget *List = QuickSpotList(Frame);
    // Current item and selection are separate states in a QListWidget; both are reset so that a
    // spot chosen by an earlier call cannot enable commands in this menu.
    List->setCurrentItem(nullptr);
    List->clearSelection();
    // -1 stands for no row. It also remains when Caption matches no item, so a misspelt caption
    // opens the menu without a spot. The space added below keeps "Tor" from matching a longer
    // caption such as "Tora"; if several items match, the last one wins.
    int Row = -1;
    for (int I = 0; I < List->count() && !Caption.isEmpty(); ++I)
        if (List->item(I)->text().startsWith(Caption + QLatin1Char(' ')))
            Row = I;
    return OpenListMenu(Frame, "FQuickSpotPicsListBox", Row);
}

bool Choosing(const TPanelMap &Map)
{
    // isHidden() reports the widget's own state. isVisible() would also be false whenever a parent
    // is not shown, and so could not tell whether choosing has begun.
    return !Map.Loading.View->findChild<QWidget *>(QStringLiteral("Frame_ChoosePGPosition"))->isHidden();
}

// Clicks map position Pos while a position is being chosen, naming the
// spot Name in the prompt that follows.
void ChooseAt(TPanelMap &Map, QPoint Pos, const QString &Name)
{
    // A failing QVERIFY leaves just this helper: the failure is recorded, but the calling test
    // goes on with its next line.
    QVERIFY(Choosing(Map));
    // The prompt comes up while the click is being handled, so its answer must be waiting before
    // mouseClick().
    Map.Dialogs.TextAnswers.enqueue(Name);
    // Pos is in widget pixels of the map image. The tests expect a click at (80, 20) to give
    // "80-20", so they rely on one pixel being one map unit here.
    QTest::mouseClick(Map.Loading.View->Image32_Main(), Qt::LeftButton, {}, Pos);
    // One click ends the choosing even if the name is then refused, as in
    // TakenNameIsNeverReplaced.
    QVERIFY(!Choosing(Map));
}

QStringList SpotFiles(const TGSMainlayer &Mainlayer)
{
    // Taken from the model, not from the disk or the list widget, so that a test can tell which of
    // the three is out of step. The order is the model's own.
    QStringList Files;
    for (int I = 0; I < Mainlayer.QuickSpotPictureCount(); ++I)
        Files << QFileInfo(Mainlayer.GetQuickSpotPicture(I)->FileOrDirNamePath()).fileName();
    return Files;
}

} // namespace

// Deleted files go to a trash inside the test's own folder.
void TestFrame_QuickSpotMenu::init()
{
    // Static, so that one folder serves the whole run; a plain local would be removed when init()
    // returns and leave the variable naming a missing folder.
    static QTemporaryDir TrashHome;
    qputenv("XDG_DATA_HOME", TrashHome.path().toLocal8Bit());
}

void TestFrame_QuickSpotMenu::ItemsAndEnabling_data()
{
    // An empty Selected or Spot means that nothing is clicked or selected. "(off)" after an item
    // marks it as disabled.
    QTest::addColumn<QString>("Selected");
    QTest::addColumn<QString>("Spot");
    QTest::addColumn<QStringList>("Items");
    // Without a main layer three commands stay enabled: opening the directory, adding a spot and
    // reloading.
    QTest::newRow("no main layer") << QString() << QString()
                                   << QStringList { "Show Picture (off)", "Show Location (off)",
                                          "Open Quickspot-Directory", "Add Quick-Spot", "Add Quick-Spot-Picture (off)",
                                          "Delete Quick-Spot (off)", "Change position or name (off)",
                                          "Rename Quickspot-Picture (off)", "Reload QuickSpot-Pictures" };
    // A main layer alone enables one more command, "Add Quick-Spot-Picture"; the five still off
    // need a selected spot.
    QTest::newRow("main layer, no quick spot")
        << "Coast" << QString()
        << QStringList { "Show Picture (off)", "Show Location (off)", "Open Quickspot-Directory", "Add Quick-Spot",
               "Add Quick-Spot-Picture", "Delete Quick-Spot (off)", "Change position or name (off)",
               "Rename Quickspot-Picture (off)", "Reload QuickSpot-Pictures" };
    QTest::newRow("quick spot selected") << "Coast"
                                         << "Bench"
                                         << QStringList { "Show Picture", "Show Location", "Open Quickspot-Directory",
                                                "Add Quick-Spot", "Add Quick-Spot-Picture", "Delete Quick-Spot",
                                                "Change position or name", "Rename Quickspot-Picture",
                                                "Reload QuickSpot-Pictures" };
}

void TestFrame_QuickSpotMenu::ItemsAndEnabling()
{
    QFETCH(QString, Selected);
    QFETCH(QString, Spot);
    QFETCH(QStringList, Items);
    TPanelMap Map;
    WriteTrails(Map);
    Load(Map);
    if (!Selected.isEmpty())
        Select(Map, Selected);
    QMenu *Menu = OpenQuickSpotMenu(Map.Frame(0), Spot);
    QVERIFY(Menu);
    QCOMPARE(ItemStates(*Menu), Items);
    // No command is run here, so the test closes the menu itself.
    Menu->hide();
    QVERIFY(Map.Dialogs.Shown.isEmpty());
}

// The list is sorted by its texts, the main layer's spots by file name:
// both commands show the spot whose item was selected.
void TestFrame_QuickSpotMenu::ShowPictureAndLocation()
{
    TPanelMap Map;
    WriteTrails(Map);
    Load(Map);
    Select(Map, "Coast");
    QCOMPARE(Listed(Map.Frame(0)), QStringList({ Item("Bench", "60/30", false), Item("Tor", "120/45", true) }));
    QStringList Shown;
    // The lambda holds Shown by reference, so Shown is declared first and outlives the binder.
    // Both commands are expected to arrive at this one hook.
    const THookBinder<TDoShowQuickSpotPicture> Viewer(
        DoShowQuickSpotPicture, [&Shown](TQuickSpotPicture *Spot) { Shown << Spot->FileOrDirNamePath(); });
    RunCommand(OpenQuickSpotMenu(Map.Frame(0), "Tor"), "Show Picture");
    RunCommand(OpenQuickSpotMenu(Map.Frame(0), "Tor"), "Show Location");
    const QString Tor = Map.Sandbox.Path(CoastSpots + "/120-45@Tor.jpg");
    QCOMPARE(Shown, QStringList({ Tor, Tor }));
}

void TestFrame_QuickSpotMenu::OpenQuickspotDirectory()
{
    TPanelMap Map;
    WriteTrails(Map);
    Load(Map);
    TGSMainlayer *Alpine = Select(Map, "Alpine");
    const QString Folder = Alpine->LayerDir() + "/quickspot";
    // WriteTrails gives Alpine no such folder; checking this first proves that the folder found
    // below was made by the command.
    QVERIFY(!QFileInfo::exists(Folder));
    // Has to exist before the command runs, since the URLs are read from its Opened list. The
    // comparison below also rules out a second opening.
    TDesktopOpener Desktop;
    RunCommand(OpenQuickSpotMenu(Map.Frame(0), QString()), "Open Quickspot-Directory");
    QVERIFY(QFileInfo(Folder).isDir());
    QCOMPARE(Desktop.Opened, QList<QUrl> { QUrl::fromLocalFile(Folder) });
}

void TestFrame_QuickSpotMenu::AddQuickSpot_data()
{
    QTest::addColumn<QString>("Name");
    QTest::addColumn<QPoint>("Position");
    QTest::addColumn<QStringList>("Files");
    QTest::addColumn<QStringList>("Items");
    // Late is the photo written between the command and the click, so both rows expect it, even
    // the one that adds no spot.
    const QString Late = Item("Late", "90/80", true);
    QTest::newRow("new spot") << "Well" << QPoint(80, 20)
                              << QStringList { "120-45@Tor.jpg", "60-30@Bench", "80-20@Well", "90-80@Late.jpg" }
                              << QStringList { Item("Bench", "60/30", false), Late, Item("Tor", "120/45", true),
                                     Item("Well", "80/20", false) };
    // Clicking (60, 30) and answering "Bench" gives "60-30@Bench", which WriteTrails has already
    // made.
    QTest::newRow("a file of that name exists: nothing new, read again")
        << "Bench" << QPoint(60, 30) << QStringList { "120-45@Tor.jpg", "60-30@Bench", "90-80@Late.jpg" }
        << QStringList { Item("Bench", "60/30", false), Late, Item("Tor", "120/45", true) };
}

// A spot without picture is an empty file without extension; the list is
// read again from the folder, where another program has put a photo
// meanwhile.
void TestFrame_QuickSpotMenu::AddQuickSpot()
{
    QFETCH(QString, Name);
    QFETCH(QPoint, Position);
    QFETCH(QStringList, Files);
    QFETCH(QStringList, Items);
    TPanelMap Map;
    WriteTrails(Map);
    // Replaces the file from WriteTrails with one that has content, so that overwriting or
    // emptying it would show in the check below.
    Map.Sandbox.WriteFile(CoastSpots + "/60-30@Bench", "kept");
    Load(Map);
    Select(Map, "Coast");
    RunCommand(OpenQuickSpotMenu(Map.Frame(0), QString()), "Add Quick-Spot");
    // The command leaves this text in the list box while the position is chosen; the comparison is
    // exact, so it must stay equal to what the frame sets.
    QCOMPARE(QuickSpotList(Map.Frame(0))->NewFileNamePath(), QStringLiteral("LeereTextdatei"));
    // Written after the command and before the click: it can be listed only if the folder is read
    // again once the position is known.
    Map.Sandbox.WriteJpeg(CoastSpots + "/90-80@Late.jpg", 4, 4);
    // Reset here so that calls made by loading, selecting and the menu command do not count; what
    // remains comes from the click.
    Map.HookCalls = 0;
    ChooseAt(Map, Position, Name);
    QCOMPARE(Tree(Map.Sandbox.Path(CoastSpots)), Files);
    QCOMPARE(FileContent(Map.Sandbox.Path(CoastSpots + "/60-30@Bench")), QByteArray("kept"));
    // Tree() above proves that the file is there, this line that it is empty. In the second row
    // there is no such file, and FileContent() is expected to return nothing for it.
    QCOMPARE(FileContent(Map.Sandbox.Path(CoastSpots + "/80-20@Well")), QByteArray());
    QCOMPARE(Listed(Map.Frame(0)), Items);
    QVERIFY(Map.HookCalls > 0);
    QCOMPARE(Map.Dialogs.Texts("error"), QStringList());
}

void TestFrame_QuickSpotMenu::AddQuickSpotPicture_data()
{
    QTest::addColumn<QString>("Chosen"); // a sandbox path; empty: the dialog is cancelled
    QTest::addColumn<QString>("Placed"); // in "quickspot" afterwards; empty: choosing does not start
    QTest::addColumn<QStringList>("Messages");
    QTest::newRow("photo from elsewhere") << "Photos/door.jpg"
                                          << "80-20@Door.jpg" << QStringList();
    QTest::newRow("capital extension") << "Photos/GATE.JPG"
                                       << "80-20@Door.JPG" << QStringList();
    QTest::newRow("not a JPEG") << "Photos/notes.txt" << QString() << QStringList { "Only JPEG-pictures allowed!" };
    QTest::newRow("cancelled") << QString() << QString() << QStringList();
}

// The chosen photo is copied into "quickspot" under the chosen name; the
// photo itself stays where it was.
void TestFrame_QuickSpotMenu::AddQuickSpotPicture()
{
    QFETCH(QString, Chosen);
    QFETCH(QString, Placed);
    QFETCH(QStringList, Messages);
    TPanelMap Map;
    WriteTrails(Map);
    Map.Sandbox.WriteJpeg("Photos/door.jpg", 4, 4, Qt::yellow);
    Map.Sandbox.WriteJpeg("Photos/GATE.JPG", 4, 4, Qt::yellow);
    Map.Sandbox.WriteFile("Photos/notes.txt", "text");
    Load(Map);
    Select(Map, "Coast");
    // A path as an earlier choice might leave it. Cancelling or refusing must clear it, and a
    // valid choice must replace it, or a later click could place the wrong file.
    QuickSpotList(Map.Frame(0))->SetNewFileNamePath(Map.Sandbox.Path("Photos/stale.jpg"));
    const QStringList Before = Tree(Map.Sandbox.Path(CoastSpots));
    if (!Chosen.isEmpty())
        Map.Dialogs.TextAnswers.enqueue(Map.Sandbox.Path(Chosen));
    RunCommand(OpenQuickSpotMenu(Map.Frame(0), QString()), "Add Quick-Spot-Picture");
    // value(0) gives a default entry when no dialog was shown, so the comparison fails instead of
    // reading past the end of the list.
    QCOMPARE(Map.Dialogs.Shown.value(0).Caption, QStringLiteral("Add Quick-Spot-Picture"));
    QCOMPARE(Map.Dialogs.Texts("message"), Messages);
    // Placed serves as the expectation twice: its text names the new file, and its being empty
    // says that no position is asked for.
    QCOMPARE(Choosing(Map), !Placed.isEmpty());
    if (Placed.isEmpty()) {
        QCOMPARE(QuickSpotList(Map.Frame(0))->NewFileNamePath(), QString());
        QCOMPARE(Tree(Map.Sandbox.Path(CoastSpots)), Before);
        return;
    }
    ChooseAt(Map, QPoint(80, 20), "Door");
    QCOMPARE(Tree(Map.Sandbox.Path(CoastSpots)), QStringList({ "120-45@Tor.jpg", "60-30@Bench", Placed }));
    // The source is read again after the copy, so this shows equal bytes and also that the photo
    // was not moved away.
    QCOMPARE(FileContent(Map.Sandbox.Path(CoastSpots + "/" + Placed)), FileContent(Map.Sandbox.Path(Chosen)));
    QVERIFY(Listed(Map.Frame(0)).contains(Item("Door", "80/20", true)));
}

void TestFrame_QuickSpotMenu::DeleteQuickSpot_data()
{
    QTest::addColumn<bool>("Deleted");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void TestFrame_QuickSpotMenu::DeleteQuickSpot()
{
    QFETCH(bool, Deleted);
    TPanelMap Map;
    WriteTrails(Map);
    Load(Map);
    Select(Map, "Coast");
    // Queued before the command, because the question is asked while the command runs.
    Map.Dialogs.ButtonAnswers.enqueue(Deleted ? TMsgDlgBtn::mbYes : TMsgDlgBtn::mbNo);
    Map.HookCalls = 0;
    RunCommand(OpenQuickSpotMenu(Map.Frame(0), "Tor"), "Delete Quick-Spot");
    // The question names the spot by its caption, without position or extension.
    QCOMPARE(Map.Dialogs.Texts("dialog"), QStringList { "Delete Spot-Picture 'Tor'?" });
    QCOMPARE(QFileInfo::exists(Map.Sandbox.Path(CoastSpots + "/120-45@Tor.jpg")), !Deleted);
    QStringList Items { Item("Bench", "60/30", false) };
    if (!Deleted)
        Items << Item("Tor", "120/45", true);
    QCOMPARE(Listed(Map.Frame(0)), Items);
    // The hooks must run after a deletion and must stay silent when the answer is no.
    QCOMPARE(Map.HookCalls > 0, Deleted);
    QCOMPARE(Map.Dialogs.Texts("error"), QStringList());
}

void TestFrame_QuickSpotMenu::ChangePositionOrName_data()
{
    QTest::addColumn<bool>("OtherSelected"); // Alpine selected while the position is chosen
    QTest::newRow("same main layer") << false;
    QTest::newRow("another main layer selected meanwhile") << true;
}

// The photo keeps its bytes and extension under its new name; the main
// layer it belongs to is read again, whichever is selected by then, and
// the selected one is left alone.
void TestFrame_QuickSpotMenu::ChangePositionOrName()
{
    QFETCH(bool, OtherSelected);
    TPanelMap Map;
    WriteTrails(Map);
    // Gives Alpine a spot of its own, so that the list shows which main layer it belongs to after
    // the click.
    Map.Sandbox.WriteFile("Map/layers/Trails/alpine/quickspot/10-10@Hut");
    Load(Map);
    TGSMainlayer *Coast = Select(Map, "Coast");
    TGSMainlayer *Alpine = Map.Mainlayer("Alpine");
    // Read before the command, since no file of this name is left after the move.
    const QByteArray TorBytes = FileContent(Map.Sandbox.Path(CoastSpots + "/120-45@Tor.jpg"));
    RunCommand(OpenQuickSpotMenu(Map.Frame(0), "Tor"), Change);
    if (OtherSelected)
        Select(Map, "Alpine");
    // Taken after the switch to Alpine and before the click, so that a difference could come only
    // from finishing Coast's move.
    const QString AlpineStamp = Alpine->ChangeTimeStamp();
    ChooseAt(Map, QPoint(150, 60), "Gate");
    QCOMPARE(Map.Dialogs.InputPresets, QStringList { "Tor" });
    QCOMPARE(Map.Dialogs.Texts("message"), QStringList { "Set!" });
    QCOMPARE(Tree(Map.Sandbox.Path(CoastSpots)), QStringList({ "150-60@Gate.jpg", "60-30@Bench" }));
    QCOMPARE(FileContent(Map.Sandbox.Path(CoastSpots + "/150-60@Gate.jpg")), TorBytes);
    QCOMPARE(SpotFiles(*Coast), QStringList({ "150-60@Gate.jpg", "60-30@Bench" }));
    const QStringList CoastItems { Item("Bench", "60/30", false), Item("Gate", "150/60", true) };
    if (OtherSelected) {
        QCOMPARE(Alpine->ChangeTimeStamp(), AlpineStamp);
        // The frame still shows Alpine's spot; Coast's new items can be checked only after Coast
        // is selected again.
        QCOMPARE(Listed(Map.Frame(0)), QStringList { Item("Hut", "10/10", false) });
        Select(Map, "Coast");
    }
    QCOMPARE(Listed(Map.Frame(0)), CoastItems);
}

void TestFrame_QuickSpotMenu::RenameQuickspotPicture_data()
{
    QTest::addColumn<QString>("Spot");
    // An empty list queues nothing and so cancels the prompt, whereas a list with a blank string
    // confirms it with a blank name.
    QTest::addColumn<QStringList>("Answers"); // the rename prompt; none: cancelled
    QTest::addColumn<QString>("Renamed"); // the spot's file afterwards; empty: unchanged
    QTest::newRow("renamed") << "Tor" << QStringList { "Old Gate" } << "120-45@Old Gate.jpg";
    QTest::newRow("a photo's name may have a dot") << "Tor" << QStringList { "Dr. No" } << "120-45@Dr. No.jpg";
    QTest::newRow("spot without picture") << "Bench" << QStringList { "Bank" } << "60-30@Bank";
    QTest::newRow("a position that does not parse is kept") << "Old" << QStringList { "New" } << "nowhere@New.jpg";
    QTest::newRow("blank answer") << "Tor" << QStringList { "   " } << QString();
    QTest::newRow("unchanged caption") << "Tor" << QStringList { "Tor" } << QString();
    QTest::newRow("cancelled") << "Tor" << QStringList() << QString();
}

void TestFrame_QuickSpotMenu::RenameQuickspotPicture()
{
    QFETCH(QString, Spot);
    QFETCH(QStringList, Answers);
    QFETCH(QString, Renamed);
    TPanelMap Map;
    WriteTrails(Map);
    Map.Sandbox.WriteJpeg(CoastSpots + "/nowhere@Old.jpg", 4, 4);
    Load(Map);
    TGSMainlayer *Coast = Select(Map, "Coast");
    const QString Stamp = Coast->ChangeTimeStamp();
    const QStringList Before = Tree(Map.Sandbox.Path(CoastSpots));
    QString Original;
    for (const QString &File : Before)
        if (File.section('@', 1).startsWith(Spot))
            Original = File;
    for (const QString &Answer : Answers)
        Map.Dialogs.TextAnswers.enqueue(Answer);
    Map.HookCalls = 0;
    RunCommand(OpenQuickSpotMenu(Map.Frame(0), Spot), Rename);
    QCOMPARE(Map.Dialogs.Shown.value(0).Caption, QStringLiteral("Name of Picture-Group"));
    QCOMPARE(Map.Dialogs.Shown.value(0).Text, QStringLiteral("Enter Name:"));
    QCOMPARE(Map.Dialogs.InputPresets, QStringList { Spot });
    QCOMPARE(Map.Dialogs.Texts("message"), QStringList());
    QStringList After = Before;
    if (!Renamed.isEmpty()) {
        // The expected folder is the old listing with one name exchanged, so a lost, added or
        // doubled file fails too. Sorting follows because a new name may belong in another place.
        After.replace(After.indexOf(Original), Renamed);
        After.sort();
    }
    QCOMPARE(Tree(Map.Sandbox.Path(CoastSpots)), After);
    QStringList Spots = SpotFiles(*Coast);
    // The model's order does not matter in this test, so its names are sorted before the
    // comparison with After.
    Spots.sort();
    QCOMPARE(Spots, After);
    QCOMPARE(Listed(Map.Frame(0)).size(), After.size());
    QCOMPARE(Map.HookCalls > 0, !Renamed.isEmpty());
    // A rename that changes nothing must leave the main layer's time stamp alone as well as its
    // files.
    if (Renamed.isEmpty())
        QCOMPARE(Coast->ChangeTimeStamp(), Stamp);
}

void TestFrame_QuickSpotMenu::RenameRefusesUnusableNames_data()
{
    QTest::addColumn<QString>("Spot");
    QTest::addColumn<QString>("Answer");
    QTest::newRow("parent folder") << "Tor"
                                   << "..";
    QTest::newRow("this folder") << "Tor"
                                 << ".";
    // Joined to the position and the folder, the slashes in this answer would make it a path to
    // somewhere else instead of a file name.
    QTest::newRow("slash") << "Tor"
                           << "../../Tor";
    QTest::newRow("backslash") << "Tor"
                               << "a\\b";
    QTest::newRow("control character") << "Tor"
                                       << "Tab\tName";
    // The same answer is accepted for a photo, which keeps ".jpg" behind it. Here the file would
    // be "60-30@Dr. No", and the part after the dot would count as an extension, which a spot
    // without picture must not have.
    QTest::newRow("dot in a spot without picture") << "Bench"
                                                   << "Dr. No";
}

// A name that would leave the folder, or a spot that would never be
// listed again, is refused with a message; nothing is renamed.
void TestFrame_QuickSpotMenu::RenameRefusesUnusableNames()
{
    QFETCH(QString, Spot);
    QFETCH(QString, Answer);
    TPanelMap Map;
    WriteTrails(Map);
    Load(Map);
    TGSMainlayer *Coast = Select(Map, "Coast");
    const QString Stamp = Coast->ChangeTimeStamp();
    // Covers the whole "Map" folder, not just "quickspot", so that a file moved to a higher folder
    // would be noticed.
    const QStringList Before = Tree(Map.Sandbox.Path("Map"));
    Map.Dialogs.TextAnswers.enqueue(Answer);
    RunCommand(OpenQuickSpotMenu(Map.Frame(0), Spot), Rename);
    const QStringList Messages = Map.Dialogs.Texts("message");
    // Must come before constFirst(), which needs a list that is not empty; a failing QCOMPARE
    // leaves the test here.
    QCOMPARE(Messages.size(), 1);
    QVERIFY2(Messages.constFirst().startsWith("The name "), qPrintable(Messages.constFirst()));
    QCOMPARE(Tree(Map.Sandbox.Path("Map")), Before);
    QCOMPARE(Coast->ChangeTimeStamp(), Stamp);
}

void TestFrame_QuickSpotMenu::TakenNameIsNeverReplaced_data()
{
    QTest::addColumn<QString>("Command");
    QTest::newRow("rename") << Rename;
    QTest::newRow("move") << Change;
}

// Tor renamed, or moved to its own position, with the name of another
// photo there: both files keep their bytes, the user is told, no "Set!".
void TestFrame_QuickSpotMenu::TakenNameIsNeverReplaced()
{
    QFETCH(QString, Command);
    TPanelMap Map;
    WriteTrails(Map);
    // Red, where Tor is blue: the two files differ in their bytes, so replacing one by the other
    // cannot go unnoticed.
    Map.Sandbox.WriteJpeg(CoastSpots + "/120-45@Gate.jpg", 4, 4, Qt::red);
    Load(Map);
    Select(Map, "Coast");
    const QString Tor = Map.Sandbox.Path(CoastSpots + "/120-45@Tor.jpg");
    const QString Gate = Map.Sandbox.Path(CoastSpots + "/120-45@Gate.jpg");
    const QByteArray TorBytes = FileContent(Tor);
    const QByteArray GateBytes = FileContent(Gate);
    // Rename asks for the name at once, so its answer is queued first. The move asks only after
    // the click, and there ChooseAt() queues it; queuing it here too would leave an extra answer.
    if (Command == Rename)
        Map.Dialogs.TextAnswers.enqueue("Gate");
    RunCommand(OpenQuickSpotMenu(Map.Frame(0), "Tor"), Command);
    if (Command == Change)
        ChooseAt(Map, QPoint(120, 45), "Gate");
    // The whole message list is compared, so a further message of any kind fails the test; both
    // commands must give the same wording.
    QCOMPARE(Map.Dialogs.Texts("message"),
        QStringList { "The name '120-45@Gate.jpg' is taken already; nothing was renamed." });
    QCOMPARE(FileContent(Tor), TorBytes);
    QCOMPARE(FileContent(Gate), GateBytes);
    QCOMPARE(Tree(Map.Sandbox.Path(CoastSpots)), QStringList({ "120-45@Gate.jpg", "120-45@Tor.jpg", "60-30@Bench" }));
    QCOMPARE(Listed(Map.Frame(0)).size(), 3);
}

// A photo put into the folder by another program shows after the reload,
// which every frame takes up.
void TestFrame_QuickSpotMenu::ReloadQuickSpotPictures()
{
    TPanelMap Map;
    WriteTrails(Map);
    Load(Map);
    Select(Map, "Coast");
    // Written after loading and selecting, so the reload command has to read the folder to find
    // it.
    Map.Sandbox.WriteJpeg(CoastSpots + "/90-80@Late.jpg", 4, 4);
    Map.HookCalls = 0;
    RunCommand(OpenQuickSpotMenu(Map.Frame(0), QString()), "Reload QuickSpot-Pictures");
    // Late lands between Bench and Tor, which shows that the list is sorted afresh and not merely
    // extended at its end.
    QCOMPARE(Listed(Map.Frame(0)),
        QStringList({ Item("Bench", "60/30", false), Item("Late", "90/80", true), Item("Tor", "120/45", true) }));
    QVERIFY(Map.HookCalls > 0);
}

// Supplies main() with the application object that the widgets need. The .moc include below is
// required because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TestFrame_QuickSpotMenu)
#include "tst_frame_quickspotmenu.moc"
