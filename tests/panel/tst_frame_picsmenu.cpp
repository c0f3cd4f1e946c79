/*
 * Drives the picture-group list's menu in a real frame over a sandboxed map and checks the folders
 * on disk, the list's rows, the main layer's count and the recorded dialogs against each other. A
 * test loads a TPicsMap, checks a main layer, then runs a command by its caption. The commands
 * that need a position only start the chooser; the click on the map supplies the point and the
 * name prompt the rest. Answers to dialogs are queued before the step that opens them, because the
 * dialog is answered during that step.
 */
#include "common/desktopopener.h"
#include "frameprobe.h"
#include "panelmap.h"

#include "model/gsmainlayer.h"
#include "model/layergroupmgmt.h"
#include "model/typedname.h"
#include "panel/frame_gslayer.h"
#include "panel/frame_gslayers.h"
#include "panel/hookbinder.h"
#include "panel/hooks.h"
#include "view/frame_mainimage32.h"
#include "view/image32.h"

#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QtTest>

// The picture-group menu of a layer-group frame, opened by a right click on
// the picture-group list: the groups' folders on disk, the list, and the
// position chooser of the map view that new and moved groups go through.
class TestFrame_PicsMenu : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void ItemsAndEnabling_data();
    void ItemsAndEnabling();
    void ViewAndOpenTheSelectedGroup();
    void ReloadPictureGroups();
    void NewPictureGroup_data();
    void NewPictureGroup();
    void NewPictureGroupRefusesNamesThatLeaveTheFolder_data();
    void NewPictureGroupRefusesNamesThatLeaveTheFolder();
    void ChangePositionOrName_data();
    void ChangePositionOrName();
    void ChosenGroupGoesToTheMainlayerChoosingWasStartedFor_data();
    void ChosenGroupGoesToTheMainlayerChoosingWasStartedFor();
    void DeletePictureGroup_data();
    void DeletePictureGroup();
};

namespace {

// Relative to the sandbox and ending in a slash, so that entry names are simply appended;
// Sandbox.Path() turns the result into the full path.
const QString CoastPictures = QStringLiteral("Map/layers/Trails/coast/pictures/");

// One group "Trails" with the main layers Alpine (without "pictures"),
// Coast with the picture groups "St. Mary" (one photo) and "Barn", and
// Dunes whose folder is spelled "Pictures". Loaded with the map view,
// whose position chooser the menu uses.
class TPicsMap : public TPanelMap
{
public:
    // Only writes files. Nothing is read before Load() or LoadWithView(), so a test can still add
    // folders in between, as the tests with Hut and the shared link do.
    TPicsMap()
    {
        Fixture.WriteLayerGroupList({ "<g>Trails</g>" });
        Fixture.AddGroup("Trails", "Trails");
        Fixture.AddMainlayer("Trails", "alpine", "Alpine", { "always" });
        Fixture.AddMainlayer("Trails", "coast", "Coast", { "always" });
        Fixture.AddMainlayer("Trails", "dunes", "Dunes", { "always" });
        // A folder name is position, "@" and name. This one is listed as "St (50/60) 1": the
        // caption ends before the period and the number of photos follows. Barn has no photos, so
        // its row "Barn (120/45) " ends in a space.
        Sandbox.WriteJpeg(CoastPictures + "50-60@St. Mary/a.jpg", 4, 4);
        Sandbox.MakeDir(CoastPictures + "120-45@Barn");
        Sandbox.MakeDir("Map/layers/Trails/dunes/Pictures");
    }

    // Needed by the tests that call ClickMap() or Choosing(), since both go through Loading.View.
    // Tests that only open the menu or replace the chooser get by with Load().
    void LoadWithView()
    {
        Load();
        Loading.BuildView();
    }
    TFrame_GSLayer &Trails() const { return Frame(0); }
    // Looked up by object name on each call, so no list pointer is kept while commands change the
    // frame.
    QListWidget *List() const { return Trails().findChild<QListWidget *>(QStringLiteral("ListBox_Pics")); }
    QStringList Listed() const { return ListTexts(Trails(), "ListBox_Pics"); }
    // Selects the list item that starts with Caption, as a click does.
    void SelectItem(const QString &Caption) const
    {
        // The " (" belongs to the match: "St" finds "St (50/60) 1", while a mere beginning such as
        // "S" finds nothing.
        for (int I = 0; I < List()->count(); ++I)
            if (List()->item(I)->text().startsWith(Caption + " (")) {
                List()->setCurrentRow(I);
                return;
            }
        // QFAIL leaves this helper only. The failure is recorded, but the calling test runs on
        // with the selection it had.
        QFAIL(qPrintable("no picture group " + Caption));
    }
    // Pos is in the coordinates of the image widget, and the tests expect the same numbers in the
    // folder name: a click at 120,45 gives "120-45@...".
    void ClickMap(QPoint Pos) const { QTest::mouseClick(Loading.View->Image32_Main(), Qt::LeftButton, {}, Pos); }
    // isHidden() tells whether the chooser itself was hidden. isVisible() would also be false
    // while a parent window is not shown, which says nothing about choosing.
    bool Choosing() const
    {
        return !Loading.View->findChild<QWidget *>(QStringLiteral("Frame_ChoosePGPosition"))->isHidden();
    }
};

// Right-clicks the picture-group list and returns the menu that opened.
QMenu *OpenPicsMenu(const TPicsMap &Map)
{
    return OpenListMenu(Map.Trails(), "ListBox_Pics");
}

// The tree of Coast's "pictures" folder.
QStringList CoastTree(const TPicsMap &Map)
{
    // Paths are relative to the folder, and folders end in "/". Before any command the result is
    // "120-45@Barn/", "50-60@St. Mary/", "50-60@St. Mary/a.jpg".
    return Tree(Map.Sandbox.Path(CoastPictures));
}

} // namespace

// Deleted folders go to a trash inside the test's own folder.
void TestFrame_PicsMenu::init()
{
    // Static, so one trash serves all tests and rows of the run and is removed at the end of the
    // program. Qt Test calls init() before each of them, which sets the variable again to the same
    // path.
    static QTemporaryDir TrashHome;
    qputenv("XDG_DATA_HOME", TrashHome.path().toLocal8Bit());
}

void TestFrame_PicsMenu::ItemsAndEnabling_data()
{
    QTest::addColumn<QString>("Selected"); // the main layer; empty for none
    QTest::addColumn<QString>("Item"); // the selected picture group; empty for none
    QTest::addColumn<QStringList>("Items");
    // "(off)" marks a disabled entry. Reloading and changing the position stay enabled even with
    // nothing selected.
    QTest::newRow("no main layer") << ""
                                   << ""
                                   << QStringList { "View Picture-Group (off)", "Reload Picture-Groups",
                                          "Open Picture-Group-Directory (off)", "New Picture-Group (off)",
                                          "Delete Picture-Group (off)", "Change position or name" };
    // A checked main layer is enough to create a group; viewing, opening and deleting still wait
    // for a selected row.
    QTest::newRow("main layer, no item") << "Coast"
                                         << ""
                                         << QStringList { "View Picture-Group (off)", "Reload Picture-Groups",
                                                "Open Picture-Group-Directory (off)", "New Picture-Group",
                                                "Delete Picture-Group (off)", "Change position or name" };
    QTest::newRow("main layer and item") << "Coast"
                                         << "Barn"
                                         << QStringList { "View Picture-Group", "Reload Picture-Groups",
                                                "Open Picture-Group-Directory", "New Picture-Group",
                                                "Delete Picture-Group", "Change position or name" };
}

void TestFrame_PicsMenu::ItemsAndEnabling()
{
    QFETCH(QString, Selected);
    QFETCH(QString, Item);
    QFETCH(QStringList, Items);
    TPicsMap Map;
    // The menu is opened but no command is run, so the map view is not needed.
    Map.Load();
    if (!Selected.isEmpty())
        ClickRadio(Map.Trails(), Selected);
    // Has to follow the click on the main layer, which fills the list with that layer's groups.
    if (!Item.isEmpty())
        Map.SelectItem(Item);
    QMenu *Menu = OpenPicsMenu(Map);
    QVERIFY(Menu);
    QCOMPARE(ItemStates(*Menu), Items);
    // No command closes the menu here, so the test does it.
    Menu->hide();
    QVERIFY(Map.Dialogs.Shown.isEmpty());
}

void TestFrame_PicsMenu::ViewAndOpenTheSelectedGroup()
{
    TPicsMap Map;
    Map.Load();
    ClickRadio(Map.Trails(), "Coast");
    // The row is found by its short caption "St"; the checks below then expect the folder's whole
    // name, "50-60@St. Mary".
    Map.SelectItem("St");
    QStringList Watched;
    // Takes the place of the picture viewer and notes the path of the group it is handed, so the
    // test sees which group the command passed on.
    const THookBinder<TDoWatchPictureGroup> WatchBinding(
        DoWatchPictureGroup, [&Watched](TPictureGroup *Group) { Watched << Group->FileOrDirNamePath(); });
    const QString Folder = Map.Sandbox.Path(CoastPictures + "50-60@St. Mary");
    RunCommand(OpenPicsMenu(Map), "View Picture-Group");
    QCOMPARE(Watched, QStringList { Folder });
    // Must exist before the command runs: it records the folder that the command opens.
    TDesktopOpener Desktop;
    RunCommand(OpenPicsMenu(Map), "Open Picture-Group-Directory");
    QCOMPARE(Desktop.Opened, QList<QUrl> { QUrl::fromLocalFile(Folder) });
}

// A folder made by the file manager shows after the reload, in every frame.
void TestFrame_PicsMenu::ReloadPictureGroups()
{
    TPicsMap Map;
    Map.Load();
    ClickRadio(Map.Trails(), "Coast");
    QCOMPARE(Map.Listed(), QStringList({ "Barn (120/45) ", "St (50/60) 1" }));
    Map.Sandbox.MakeDir(CoastPictures + "80-20@Mill");
    // Loading and selecting may have called the hook already; from here on only the reload counts.
    Map.HookCalls = 0;
    RunCommand(OpenPicsMenu(Map), "Reload Picture-Groups");
    // Rows follow the folder names compared as text, not the captions or the numbers:
    // "120-45@Barn", "50-60@St. Mary", "80-20@Mill". So Mill comes last although M sorts before S.
    QCOMPARE(Map.Listed(), QStringList({ "Barn (120/45) ", "St (50/60) 1", "Mill (80/20) " }));
    QCOMPARE(Map.Mainlayer("Coast")->PictureGroupCount(), 3);
    // Asks only that the change was reported, not how many times.
    QVERIFY(Map.HookCalls > 0);
}

void TestFrame_PicsMenu::NewPictureGroup_data()
{
    QTest::addColumn<QString>("Selected");
    QTest::addColumn<QStringList>("Answers"); // the name prompt; none: cancelled
    QTest::addColumn<QStringList>("Tree"); // of the main layer's folder afterwards
    QTest::addColumn<QStringList>("Listed");
    QTest::addColumn<QStringList>("Messages");
    QTest::addColumn<bool>("Opened");

    // Cove gets the same position as Barn. That is allowed, because only the whole folder name has
    // to be unique.
    QTest::newRow("new group") << "Coast" << QStringList { "Cove" }
                               << QStringList { "config.xml", "pictures/", "pictures/120-45@Barn/",
                                      "pictures/120-45@Cove/", "pictures/50-60@St. Mary/",
                                      "pictures/50-60@St. Mary/a.jpg" }
                               << QStringList { "Barn (120/45) ", "Cove (120/45) ", "St (50/60) 1" } << QStringList()
                               << true;
    // Alpine has no "pictures" folder yet, so it must be created along with the group.
    QTest::newRow("pictures folder created")
        << "Alpine" << QStringList { "Cove" } << QStringList { "config.xml", "pictures/", "pictures/120-45@Cove/" }
        << QStringList { "Cove (120/45) " } << QStringList() << true;
    // The existing "Pictures" is used as it is spelled; a second folder "pictures" beside it would
    // show up in the tree.
    QTest::newRow("pictures folder spelled otherwise")
        << "Dunes" << QStringList { "Cove" } << QStringList { "Pictures/", "Pictures/120-45@Cove/", "config.xml" }
        << QStringList { "Cove (120/45) " } << QStringList() << true;
    // The click at 120,45 and the name Barn give exactly the folder that exists. The user gets a
    // plain message, not an error, and no folder is opened.
    QTest::newRow("name taken") << "Coast" << QStringList { "Barn" }
                                << QStringList { "config.xml", "pictures/", "pictures/120-45@Barn/",
                                       "pictures/50-60@St. Mary/", "pictures/50-60@St. Mary/a.jpg" }
                                << QStringList { "Barn (120/45) ", "St (50/60) 1" }
                                << QStringList { "The name '120-45@Barn' is taken already; nothing was created." }
                                << false;
    // With no answer queued the prompt counts as cancelled. Alpine's tree keeps only config.xml,
    // so "pictures" must not be created before a name is known.
    QTest::newRow("prompt cancelled") << "Alpine" << QStringList() << QStringList { "config.xml" } << QStringList()
                                      << QStringList() << false;
}

// The new group's folder is opened for the user to fill, and listed.
void TestFrame_PicsMenu::NewPictureGroup()
{
    QFETCH(QString, Selected);
    QFETCH(QStringList, Answers);
    QFETCH(QStringList, Tree);
    QFETCH(QStringList, Listed);
    QFETCH(QStringList, Messages);
    QFETCH(bool, Opened);
    TPicsMap Map;
    Map.LoadWithView();
    ClickRadio(Map.Trails(), Selected);
    TGSMainlayer *Mainlayer = Map.Mainlayer(Selected);
    // Queued before the click on the map, because the name prompt opens while that click is
    // handled.
    for (const QString &Answer : Answers)
        Map.Dialogs.TextAnswers.enqueue(Answer);
    TDesktopOpener Desktop;
    RunCommand(OpenPicsMenu(Map), "New Picture-Group");
    // The command by itself only starts choosing; the group is made by the click that follows.
    QVERIFY(Map.Choosing());
    Map.ClickMap(QPoint(120, 45));
    // One click ends choosing in every row, also when the prompt is cancelled or the name is
    // taken.
    QVERIFY(!Map.Choosing());
    // The "::" is needed because the fetched column Tree hides the function of the same name.
    QCOMPARE(::Tree(Mainlayer->LayerDir()), Tree);
    QCOMPARE(Map.Listed(), Listed);
    QCOMPARE(Map.Dialogs.Texts("message"), Messages);
    QCOMPARE(Map.Dialogs.Texts("error"), QStringList());
    // Built in every row but compared only where a folder should be opened; Dunes keeps its own
    // spelling.
    const QString Folder = Mainlayer->LayerDir() + (Selected == "Dunes" ? "/Pictures" : "/pictures") + "/120-45@Cove";
    QCOMPARE(Desktop.Opened, Opened ? QList<QUrl> { QUrl::fromLocalFile(Folder) } : QList<QUrl>());
}

void TestFrame_PicsMenu::NewPictureGroupRefusesNamesThatLeaveTheFolder_data()
{
    QTest::addColumn<QString>("Name");
    QTest::newRow("parent folder") << "../escape";
    QTest::newRow("slash") << "120-45@a/b";
    QTest::newRow("dot dot") << "..";
    // Trimmed to an empty name, so the expected refusal is the one for "".
    QTest::newRow("blank") << "  ";
}

// The callback is public: a name handed to it by another chooser than the
// map's is checked again, and nothing is created or reloaded.
void TestFrame_PicsMenu::NewPictureGroupRefusesNamesThatLeaveTheFolder()
{
    QFETCH(QString, Name);
    TPicsMap Map;
    Map.Load();
    ClickRadio(Map.Trails(), "Coast");
    TDoPostSetXYPosition Post;
    // Replaces the map's chooser and keeps the callback, so the test can hand it names no prompt
    // would have let through. This is also why Load() without the view is enough.
    const THookBinder<TDoStartChoosePGPosition> ChooserBinding(DoStartChoosePGPosition,
        [&Post](TGSMainlayer *, TXYSpotType, const QString &, TXYSpot *, TDoPostSetXYPosition Callback) {
            Post = std::move(Callback);
        });
    RunCommand(OpenPicsMenu(Map), "New Picture-Group");
    QVERIFY(Post);
    // Taken over the whole sandbox: "../escape" would end up beside "pictures", where a look into
    // that folder alone would miss it.
    const QStringList Before = Tree(Map.Sandbox.Path());
    Map.HookCalls = 0;
    TDesktopOpener Desktop;
    Post(Map.Mainlayer("Coast"), Name, nullptr, QString());
    QCOMPARE(Tree(Map.Sandbox.Path()), Before);
    // A refused name goes to the error box, unlike a name already taken, which is a plain message.
    // The expected text is built from the trimmed name.
    QCOMPARE(Map.Dialogs.Texts("error"), QStringList { PlainNameRefusal(Name.trimmed()) });
    QCOMPARE(Map.HookCalls, 0);
    QVERIFY(Desktop.Opened.isEmpty());
}

void TestFrame_PicsMenu::ChangePositionOrName_data()
{
    QTest::addColumn<QString>("Moved"); // the caption of the selected group
    QTest::addColumn<QString>("Proposed");
    QTest::addColumn<QString>("Answer");
    QTest::addColumn<QStringList>("Existing"); // entries made in "pictures" before the move; "/" ends a folder
    QTest::addColumn<QStringList>("Messages");
    QTest::addColumn<QStringList>("Tree"); // of "pictures" afterwards

    // The expected trees are put together from these pieces and must stay in text order:
    // "120-45..." before "150-100..." before "50-60...".
    const QStringList Barn { "120-45@Barn/" };
    const QStringList StMary { "50-60@St. Mary/", "50-60@St. Mary/a.jpg" };
    const QString Taken = QStringLiteral("The name '150-100@Shed' is taken already; nothing was renamed.");
    // The row shows "St", but the prompt must propose "St. Mary". Were the caption proposed,
    // confirming it unchanged would cut the name.
    QTest::newRow("moved with its whole name") << "St"
                                               << "St. Mary"
                                               << "St. Mary" << QStringList() << QStringList { "Set!" }
                                               << Barn + QStringList { "150-100@St. Mary/", "150-100@St. Mary/a.jpg" };
    QTest::newRow("moved and renamed") << "Barn"
                                       << "Barn"
                                       << "Shed" << QStringList() << QStringList { "Set!" }
                                       << QStringList { "150-100@Shed/" } + StMary;
    // A plain rename may replace an empty folder on POSIX systems, so the target has to be checked
    // before the move; waiting for the rename to fail would not protect it.
    QTest::newRow("onto an empty folder") << "Barn"
                                          << "Barn"
                                          << "Shed" << QStringList { "150-100@Shed/" } << QStringList { Taken }
                                          << Barn + QStringList { "150-100@Shed/" } + StMary;
    // Both groups must keep their own photos: a.jpg stays in St. Mary and b.jpg in Shed.
    QTest::newRow("onto a group with photos") << "St"
                                              << "St. Mary"
                                              << "Shed" << QStringList { "150-100@Shed/b.jpg" } << QStringList { Taken }
                                              << Barn + QStringList { "150-100@Shed/", "150-100@Shed/b.jpg" } + StMary;
    // An entry with neither "/" nor ".jpg" at its end becomes an ordinary file, which takes the
    // name just as a folder does.
    QTest::newRow("onto a file") << "Barn"
                                 << "Barn"
                                 << "Shed" << QStringList { "150-100@Shed" } << QStringList { Taken }
                                 << Barn + QStringList { "150-100@Shed" } + StMary;
}

// The chooser proposes the group's whole name; a move never replaces what
// has the new name, and the groups are read again in every case (a group
// made meanwhile by the file manager shows up).
void TestFrame_PicsMenu::ChangePositionOrName()
{
    QFETCH(QString, Moved);
    QFETCH(QString, Proposed);
    QFETCH(QString, Answer);
    QFETCH(QStringList, Existing);
    QFETCH(QStringList, Messages);
    QFETCH(QStringList, Tree);
    TPicsMap Map;
    Map.LoadWithView();
    ClickRadio(Map.Trails(), "Coast");
    // Made after loading and selecting, so the list does not show them and a taken name can only
    // be noticed on disk.
    for (const QString &Entry : Existing)
        if (Entry.endsWith('/'))
            Map.Sandbox.MakeDir(CoastPictures + Entry);
        else if (Entry.endsWith(".jpg"))
            Map.Sandbox.WriteJpeg(CoastPictures + Entry, 4, 4);
        else
            Map.Sandbox.WriteFile(CoastPictures + Entry, "x");
    // Not in the list yet. Its row appears only if the groups are read again, which is checked for
    // refused moves too.
    Map.Sandbox.MakeDir(CoastPictures + "10-10@Later");
    Map.SelectItem(Moved);
    Map.Dialogs.TextAnswers.enqueue(Answer);
    RunCommand(OpenPicsMenu(Map), "Change position or name");
    QVERIFY(Map.Choosing());
    Map.ClickMap(QPoint(150, 100));
    // Exactly one prompt was opened, preset with the whole name and without the position.
    QCOMPARE(Map.Dialogs.InputPresets, QStringList { Proposed });
    QCOMPARE(Map.Dialogs.Texts("message"), Messages);
    QCOMPARE(CoastTree(Map), QStringList { "10-10@Later/" } + Tree);
    QVERIFY(Map.Listed().contains("Later (10/10) "));
    // List and main layer must agree after the reload; for "moved and renamed" both hold Later,
    // Shed and St, which makes 3.
    QCOMPARE(Map.Listed().size(), Map.Mainlayer("Coast")->PictureGroupCount());
}

void TestFrame_PicsMenu::ChosenGroupGoesToTheMainlayerChoosingWasStartedFor_data()
{
    QTest::addColumn<QString>("Command");
    QTest::addColumn<QStringList>("Tree"); // of Coast's "pictures" afterwards
    const QStringList StMary { "50-60@St. Mary/", "50-60@St. Mary/a.jpg" };
    // A new group leaves Barn alone, while the move in the next row turns Barn into Cove, so Barn
    // is missing there.
    QTest::newRow("new") << "New Picture-Group" << QStringList { "120-45@Barn/", "150-100@Cove/" } + StMary;
    QTest::newRow("moved") << "Change position or name" << QStringList { "150-100@Cove/" } + StMary;
}

// The user selects Alpine before clicking the map: the group is made in
// Coast, whose picture groups are read again, and the list keeps showing
// Alpine's.
void TestFrame_PicsMenu::ChosenGroupGoesToTheMainlayerChoosingWasStartedFor()
{
    QFETCH(QString, Command);
    QFETCH(QStringList, Tree);
    TPicsMap Map;
    // Gives Alpine a group of its own, so its list cannot be mistaken for an empty one or for
    // Coast's.
    Map.Sandbox.MakeDir("Map/layers/Trails/alpine/pictures/30-30@Hut");
    Map.LoadWithView();
    ClickRadio(Map.Trails(), "Coast");
    Map.SelectItem("Barn");
    Map.Dialogs.TextAnswers.enqueue("Cove");
    TDesktopOpener Desktop;
    RunCommand(OpenPicsMenu(Map), Command);
    // The switch falls between starting to choose and clicking the map, the moment at which the
    // checked layer and the layer being worked on differ.
    ClickRadio(Map.Trails(), "Alpine");
    // Read after the switch, so a different stamp at the end could only come from the click on the
    // map.
    const QString AlpineStamp = Map.Mainlayer("Alpine")->ChangeTimeStamp();
    QVERIFY(Map.Choosing());
    Map.ClickMap(QPoint(150, 100));
    QCOMPARE(CoastTree(Map), Tree);
    // One entry of the tree is the photo a.jpg, the others are groups: 4 - 1 = 3 after "new", 3 -
    // 1 = 2 after "moved".
    QCOMPARE(Map.Mainlayer("Coast")->PictureGroupCount(), Tree.size() - 1);
    QCOMPARE(CheckedText(Map.Trails()), QStringLiteral("Alpine"));
    QCOMPARE(Map.Listed(), QStringList { "Hut (30/30) " });
    QCOMPARE(Map.Mainlayer("Alpine")->ChangeTimeStamp(), AlpineStamp);
    // Checking Coast again must bring up the new group without another reload command.
    ClickRadio(Map.Trails(), "Coast");
    QVERIFY(Map.Listed().contains("Cove (150/100) "));
}

void TestFrame_PicsMenu::DeletePictureGroup_data()
{
    QTest::addColumn<QString>("Item");
    QTest::addColumn<bool>("Yes");
    QTest::addColumn<QString>("Question");
    QTest::addColumn<QStringList>("Tree"); // of Coast's "pictures" afterwards

    const QStringList Barn { "120-45@Barn/" };
    const QStringList StMary { "50-60@St. Mary/", "50-60@St. Mary/a.jpg" };
    // The question uses the caption of the row, 'St', not the folder's whole name.
    QTest::newRow("deleted with its photos") << "St" << true << "Delete Picture-Group 'St'?" << Barn;
    QTest::newRow("kept") << "St" << false << "Delete Picture-Group 'St'?" << Barn + StMary;
    QTest::newRow("linked folder: only the link goes")
        << "Shared" << true << "Delete Picture-Group 'Shared'?" << Barn + StMary;
}

// A group can be a link to a shared photo folder, whose photos survive.
void TestFrame_PicsMenu::DeletePictureGroup()
{
    QFETCH(QString, Item);
    QFETCH(bool, Yes);
    QFETCH(QString, Question);
    QFETCH(QStringList, Tree);
    TPicsMap Map;
    // Written in every row, so the check that the shared photos survive also covers the rows
    // without a link.
    Map.Sandbox.WriteJpeg("shared/photos/a.jpg", 4, 4);
    Map.Sandbox.WriteJpeg("shared/photos/b.jpg", 4, 4);
    // The link must exist before Load() to be listed as a group.
    if (Item == "Shared")
        QVERIFY(QFile::link(Map.Sandbox.Path("shared/photos"), Map.Sandbox.Path(CoastPictures + "10-10@Shared")));
    Map.Load();
    ClickRadio(Map.Trails(), "Coast");
    Map.SelectItem(Item);
    Map.Dialogs.ButtonAnswers.enqueue(Yes ? TMsgDlgBtn::mbYes : TMsgDlgBtn::mbNo);
    Map.HookCalls = 0;
    RunCommand(OpenPicsMenu(Map), "Delete Picture-Group");
    QCOMPARE(Map.Dialogs.Texts("dialog"), QStringList { Question });
    QCOMPARE(Map.Dialogs.Texts("error"), QStringList());
    QCOMPARE(CoastTree(Map), Tree);
    QCOMPARE(::Tree(Map.Sandbox.Path("shared")), QStringList({ "photos/", "photos/a.jpg", "photos/b.jpg" }));
    // Entries ending in "/" are the groups: 1 is left after deleting St, 2 when it is kept or when
    // only the link goes.
    QCOMPARE(Map.Listed().size(), Tree.filter(QRegularExpression("/$")).size());
    // A refused deletion must not report a change, since nothing was changed.
    QCOMPARE(Map.HookCalls > 0, Yes);
}

// The class with Q_OBJECT is declared in a .cpp file, so the generated moc code has to be included
// after it.
QTEST_MAIN(TestFrame_PicsMenu)
#include "tst_frame_picsmenu.moc"
