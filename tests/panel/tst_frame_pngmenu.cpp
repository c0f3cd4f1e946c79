/*
 * Runs the PNG list's menu commands and the PNG tab's buttons in a real frame and compares what
 * they leave behind: the files, the names stored in config.xml, the rows of the list, the main
 * layer and the number of hook calls. Tests start from LoadTrails(), and most then call
 * SelectCoast(), which sets the hook count to zero so that later counts belong to the command
 * alone. Dialog answers are queued before the command that asks. Failure tests make the folder
 * read-only or let single write steps fail, and check that nothing has changed by halves.
 */
#include "common/desktopopener.h"
#include "common/writefailures.h"
#include "frameprobe.h"
#include "panelmap.h"

#include "model/layergroupmgmt.h"
#include "panel/frame_gslayer.h"
#include "panel/frame_gslayers.h"
#include "panel/hookbinder.h"
#include "panel/hooks.h"

#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QtTest>

#include <unistd.h>

// The PNG-layer menu of a layer-group frame, opened by a right click on the
// PNG list, and the PNG tab's buttons: what the files, the list and the
// layer editor's hook get afterwards.
class TestFrame_PNGMenu : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void ItemsAndEnabling_data();
    void ItemsAndEnabling();
    void OpenDirectoryAndCopyPath();
    void MoveAndSaveOrder_data();
    void MoveAndSaveOrder();
    void FailedOrderSaveKeepsTheConfig_data();
    void FailedOrderSaveKeepsTheConfig();
    void ReloadConfig();
    void AFailedRebuildIsShown();
    void NewBlankLayer_data();
    void NewBlankLayer();
    void NewBlankLayerRefusesNames_data();
    void NewBlankLayerRefusesNames();
    void NewBlankLayerOverExistingFile_data();
    void NewBlankLayerOverExistingFile();
    void NewBlankLayerInReadOnlyFolder();
    void FailedBlankLayerWriteAddsNothing_data();
    void FailedBlankLayerWriteAddsNothing();
    void NewBlankLayerOnMapWithoutSize();
    void DeletePNGLayer_data();
    void DeletePNGLayer();
    void FailedDeleteSaysSo();
    void LayerEditorEntries_data();
    void LayerEditorEntries();
};

namespace {

// Relative to the sandbox and without a slash at the end, so file names are added as "/b.png".
const QString CoastPath = QStringLiteral("Map/layers/Trails/coast");

QListWidget *PNGList(const TFrame_GSLayer &Frame)
{
    return Frame.findChild<QListWidget *>(QStringLiteral("ListBox_LayerImgs"));
}

// Selects the PNG item Text as the arrow keys do.
void SelectPNG(const TFrame_GSLayer &Frame, const QString &Text)
{
    // The text must match whole and exactly once. QCOMPARE leaves only this helper when it fails,
    // so the calling test runs on without the selection.
    const QList<QListWidgetItem *> Found = PNGList(Frame)->findItems(Text, Qt::MatchExactly);
    QCOMPARE(Found.size(), 1);
    PNGList(Frame)->setCurrentItem(Found.first());
}

// Returns "-" unless exactly one row is selected, so a lost or doubled selection cannot pass for
// the name of a layer.
QString SelectedPNG(const TFrame_GSLayer &Frame)
{
    const QList<QListWidgetItem *> Selected = PNGList(Frame)->selectedItems();
    return Selected.size() == 1 ? Selected.first()->text() : QStringLiteral("-");
}

// Right-clicks the PNG list and returns the menu that opened.
QMenu *OpenPNGMenu(const TFrame_GSLayer &Frame)
{
    return OpenListMenu(Frame, "ListBox_LayerImgs");
}

// The names of the "pnglayers" list of the main layer's config.xml, in order.
QStringList ListedPNGLayers(const QString &MainlayerPath)
{
    // Reads the names from the raw text, independently of the program's own XML reader. Entities
    // are not resolved, which is enough for plain names such as "a" or "drawn".
    static const QRegularExpression Entry(QStringLiteral("<pnglayer>([^<]*)</pnglayer>"));
    // Goes to the file and not to the main layer's object, so the result is what was really
    // stored.
    const QString Xml = QString::fromUtf8(FileContent(MainlayerPath + QStringLiteral("/config.xml")));
    QStringList Names;
    for (const QRegularExpressionMatch &Match : Entry.globalMatch(Xml))
        Names << Match.captured(1);
    return Names;
}

// A PNG of the map's size (200 x 150) without a single visible pixel.
void VerifyBlankPNG(const QString &Path)
{
    // In ARGB32 each pixel has an alpha value, whatever format the file was stored in. A missing
    // or unreadable file gives a null image, which fails the size check below.
    const QImage Image = QImage(Path).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(Image.size(), QSize(200, 150));
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            if (qAlpha(Image.pixel(X, Y)) != 0)
                QFAIL(qPrintable(QStringLiteral("visible pixel at %1,%2").arg(X).arg(Y)));
}

// One group "Trails", its PNG layers editable directly, with the main
// layers Alpine (alpine, no PNG layers) and Coast (coast, PNG layers a, b
// and c, each a small red picture).
void LoadTrails(TPanelMap &Map)
{
    // Must be written before Load() at the end of this function, which reads the group list, the
    // config files and the pictures.
    Map.Fixture.WriteLayerGroupList({ "<g>Trails</g>" }, "<pngdirectedit>Trails</pngdirectedit>");
    Map.Fixture.AddGroup("Trails", "Trails");
    Map.Fixture.AddMainlayer("Trails", "alpine", "Alpine", { "always" });
    Map.Fixture.AddMainlayer("Trails", "coast", "Coast", { "always" }, { "a", "b", "c" });
    // The names match those given to AddMainlayer(), so files and config.xml agree and the list
    // starts as a, b, c. The red pixels let a blank picture be told apart.
    for (const char *Png : { "a", "b", "c" })
        Map.Sandbox.WritePng(CoastPath + QStringLiteral("/%1.png").arg(Png), 4, 4, Qt::red);
    Map.Load();
}

// Selects Coast and forgets the change its selection reported.
TGSMainlayer *SelectCoast(TPanelMap &Map)
{
    // The radio button is clicked as a user would do it, so the frame fills its PNG list as well.
    ClickRadio(Map.Frame(0), "Coast");
    // The tests below compare the count with exactly 0 or 1, so the call made by the selection
    // must not be included.
    Map.HookCalls = 0;
    return Map.Mgmt->GetLayerGroup(0)->SelectedMainlayer();
}

// Root ignores the write permission of folders, so tests that rely on a read-only folder would not
// see the failure they wait for.
bool RunsAsRoot()
{
    return geteuid() == 0;
}

// Makes a folder read-only for as long as it lives.
class TReadOnlyFolder
{
public:
    // The old permissions are read in the initializer list, before the body changes them.
    explicit TReadOnlyFolder(const QString &Folder)
        : FFolder(Folder)
        , FPermissions(QFile::permissions(Folder))
    {
        // Read and execute still allow listing the folder and opening its files. Without the write
        // bit no entry can be created, renamed or removed, even if the file itself is writable.
        QFile::setPermissions(FFolder, QFile::ReadOwner | QFile::ExeOwner);
    }
    // Gives the permissions back so that the sandbox can be cleaned up. The tests declare this
    // object after the map, so it is destroyed first.
    ~TReadOnlyFolder() { QFile::setPermissions(FFolder, FPermissions); }

    // A copy would restore the permissions when it dies, while the first object still counts on
    // the folder being read-only.
    TReadOnlyFolder(const TReadOnlyFolder &) = delete;
    TReadOnlyFolder &operator=(const TReadOnlyFolder &) = delete;

private:
    QString FFolder;
    QFile::Permissions FPermissions;
};

} // namespace

// Deleted files go to a trash inside the test's own folder.
void TestFrame_PNGMenu::init()
{
    // Shared by all tests of the run and removed at its end; init() runs before every test and
    // data row.
    static QTemporaryDir TrashHome;
    qputenv("XDG_DATA_HOME", TrashHome.path().toLocal8Bit());
    // Text left by an earlier test could otherwise satisfy the check of the copied path.
    QGuiApplication::clipboard()->clear();
}

void TestFrame_PNGMenu::ItemsAndEnabling_data()
{
    QTest::addColumn<QString>("Mainlayer");
    QTest::addColumn<QString>("Item");
    QTest::addColumn<QStringList>("Items");
    // Without a main layer each entry is disabled, the reload included.
    QTest::newRow("none checked") << QString() << QString()
                                  << QStringList { "Open PNG-Layer-Directory (off)", "Copy Path to Clipboard (off)",
                                         "New PNG-Layer *Edit* (off)", "New PNG-Layer *Blank* (off)",
                                         "Delete PNG-Layer (off)", "PNG-files reload config (off)",
                                         "Edit PNG-Layer (off)" };
    // New layers and the reload need only the main layer; the other entries act on the selected
    // PNG item and stay off.
    QTest::newRow("checked, no PNG item selected")
        << "Coast" << QString()
        << QStringList { "Open PNG-Layer-Directory (off)", "Copy Path to Clipboard (off)", "New PNG-Layer *Edit*",
               "New PNG-Layer *Blank*", "Delete PNG-Layer (off)", "PNG-files reload config", "Edit PNG-Layer (off)" };
    QTest::newRow("PNG item selected") << "Coast"
                                       << "b"
                                       << QStringList { "Open PNG-Layer-Directory", "Copy Path to Clipboard",
                                              "New PNG-Layer *Edit*", "New PNG-Layer *Blank*", "Delete PNG-Layer",
                                              "PNG-files reload config", "Edit PNG-Layer" };
}

void TestFrame_PNGMenu::ItemsAndEnabling()
{
    QFETCH(QString, Mainlayer);
    QFETCH(QString, Item);
    QFETCH(QStringList, Items);
    TPanelMap Map;
    LoadTrails(Map);
    if (!Mainlayer.isEmpty())
        ClickRadio(Map.Frame(0), Mainlayer);
    // Comes after the click on the main layer, because only then does the list hold its PNG
    // layers.
    if (!Item.isEmpty())
        SelectPNG(Map.Frame(0), Item);
    QMenu *Menu = OpenPNGMenu(Map.Frame(0));
    QVERIFY(Menu);
    QCOMPARE(ItemStates(*Menu), Items);
    // No command is run that would close the menu.
    Menu->hide();
    QVERIFY(Map.Dialogs.Shown.isEmpty());
}

void TestFrame_PNGMenu::OpenDirectoryAndCopyPath()
{
    TPanelMap Map;
    LoadTrails(Map);
    SelectCoast(Map);
    SelectPNG(Map.Frame(0), "b");
    TDesktopOpener Desktop;
    RunCommand(OpenPNGMenu(Map.Frame(0)), "Open PNG-Layer-Directory");
    // The folder is opened, not the picture selected in it.
    QCOMPARE(Desktop.Opened, QList<QUrl> { QUrl::fromLocalFile(Map.Sandbox.Path(CoastPath)) });
    RunCommand(OpenPNGMenu(Map.Frame(0)), "Copy Path to Clipboard");
    // The list shows "b", but the clipboard gets the full path with the suffix.
    QCOMPARE(QGuiApplication::clipboard()->text(), Map.Sandbox.Path(CoastPath + "/b.png"));
    QVERIFY(Map.Dialogs.Shown.isEmpty());
}

void TestFrame_PNGMenu::MoveAndSaveOrder_data()
{
    QTest::addColumn<QString>("Selected");
    QTest::addColumn<QString>("Moves"); // u = up, d = down
    QTest::addColumn<QStringList>("Order");
    QTest::newRow("up") << "c"
                        << "u" << QStringList { "a", "c", "b" };
    // From a, b, c the first click gives a, c, b and the second c, a, b.
    QTest::newRow("up to the top") << "c"
                                   << "uu" << QStringList { "c", "a", "b" };
    // From a, b, c the clicks give b, a, c, then b, c, a, then b, a, c again.
    QTest::newRow("down and back") << "a"
                                   << "ddu" << QStringList { "b", "a", "c" };
    // At either end of the list the click changes nothing, and the save button must not appear
    // either.
    QTest::newRow("not above the first") << "a"
                                         << "u" << QStringList { "a", "b", "c" };
    QTest::newRow("not below the last") << "c"
                                        << "d" << QStringList { "a", "b", "c" };
}

// Moving changes only the list; the order-save button stores it in
// config.xml, and the main layer and its list follow.
void TestFrame_PNGMenu::MoveAndSaveOrder()
{
    QFETCH(QString, Selected);
    QFETCH(QString, Moves);
    QFETCH(QStringList, Order);
    TPanelMap Map;
    LoadTrails(Map);
    TGSMainlayer *Coast = SelectCoast(Map);
    const QString Stamp = Coast->ChangeTimeStamp();
    TFrame_GSLayer &Frame = Map.Frame(0);
    // There is nothing to save before the first move.
    QVERIFY(Hidden(Frame, "SpeedButton_LayerOrderSave"));
    SelectPNG(Frame, Selected);
    // The item is selected once, before the loop, so each further click relies on the selection
    // having moved along with it.
    for (const QChar Move : Moves)
        ClickButton(Frame, Move == QLatin1Char('u') ? "SpeedButton_Up" : "SpeedButton_Down");
    QCOMPARE(ListTexts(Frame, "ListBox_LayerImgs"), Order);
    QCOMPARE(SelectedPNG(Frame), Selected);
    // The two rows that push against an end keep a, b, c and count as not moved.
    const bool Moved = Order != QStringList { "a", "b", "c" };
    QCOMPARE(Hidden(Frame, "SpeedButton_LayerOrderSave"), !Moved);
    // The moved order exists only in the list so far; neither the file nor the hook may have
    // noticed it.
    QCOMPARE(ListedPNGLayers(Coast->LayerDir()), QStringList({ "a", "b", "c" }));
    QCOMPARE(Map.HookCalls, 0);
    // The save button is hidden in these rows, so there is no click to test.
    if (!Moved)
        return;
    ClickButton(Frame, "SpeedButton_LayerOrderSave");
    QCOMPARE(ListedPNGLayers(Coast->LayerDir()), Order);
    QCOMPARE(ListTexts(Frame, "ListBox_LayerImgs"), Order);
    // The main layer itself must have the new order too: after "up to the top" its first picture
    // is c.png.
    QCOMPARE(Coast->GetLayerImg(0)->PNGImageFileNamePath, Coast->LayerDir() + "/" + Order.first() + ".png");
    QVERIFY(Hidden(Frame, "SpeedButton_LayerOrderSave"));
    // The new stamp is how the main layer shows that it has changed.
    QVERIFY(Coast->ChangeTimeStamp() != Stamp);
    QCOMPARE(Map.HookCalls, 1);
    QVERIFY(Map.Dialogs.Shown.isEmpty());
}

void TestFrame_PNGMenu::FailedOrderSaveKeepsTheConfig_data()
{
    // The same rows are used for writing a new blank layer, so both ways of writing are tested
    // against the same failures.
    AddWriteFailureRows();
}

// Whichever step of writing config.xml fails, it stays byte for byte, the
// error box names it and the reason, the main layer keeps its order and
// stamp, and the moved list keeps its save button, whose next click stores
// the order.
void TestFrame_PNGMenu::FailedOrderSaveKeepsTheConfig()
{
    QFETCH(TWriteFailure, Failure);
    TPanelMap Map;
    LoadTrails(Map);
    TGSMainlayer *Coast = SelectCoast(Map);
    const QString Config = Coast->LayerDir() + "/config.xml";
    // Kept as bytes, because even a rewrite with the same content but other formatting would count
    // as a change.
    const QByteArray Before = FileContent(Config);
    const QString Stamp = Coast->ChangeTimeStamp();
    const QString First = Coast->GetLayerImg(0)->PNGImageFileNamePath;
    TFrame_GSLayer &Frame = Map.Frame(0);
    SelectPNG(Frame, "c");
    ClickButton(Frame, "SpeedButton_Up");
    const QStringList Moved { "a", "c", "b" };
    const TFailingWrites Failing(Failure, Coast->LayerDir(), "coast/config.xml");
    // Listed after Failing is set up, so that anything it prepares in the folder is part of the
    // comparison.
    const QStringList Files = Tree(Coast->LayerDir());
    // The conditions are joined into one result because Run() hands back only an outcome;
    // ActionTrue means that all of them held.
    const TChildOutcome Outcome = Failing.Run([&] {
        ClickButton(Frame, "SpeedButton_LayerOrderSave");
        return Map.Dialogs.Texts("error") == QStringList { Failing.Reason(Config) }
        && ListTexts(Frame, "ListBox_LayerImgs") == Moved && !Hidden(Frame, "SpeedButton_LayerOrderSave")
            && Coast->ChangeTimeStamp() == Stamp && Coast->GetLayerImg(0)->PNGImageFileNamePath == First
            && Map.HookCalls == 0;
    });
    // Stands before the comparison, so that an outcome that calls for skipping is not counted as a
    // failed test.
    SKIP_WITHOUT_FAILING_WRITES(Outcome);
    QCOMPARE(Outcome, TChildOutcome::ActionTrue);
    QCOMPARE(FileContent(Config), Before);
    // The same entries as before: no half-written or temporary file may stay behind.
    QCOMPARE(Tree(Coast->LayerDir()), Files);
    // Forgets any recorded dialogs, so the last check judges the second save alone.
    Map.Dialogs.Shown.clear();
    // No failure is in force now, and the same click must go through without moving the item
    // again.
    ClickButton(Frame, "SpeedButton_LayerOrderSave");
    QCOMPARE(ListedPNGLayers(Coast->LayerDir()), Moved);
    QVERIFY(Map.Dialogs.Shown.isEmpty());
}

// Files added and removed outside the program join and leave the list.
void TestFrame_PNGMenu::ReloadConfig()
{
    TPanelMap Map;
    LoadTrails(Map);
    TGSMainlayer *Coast = SelectCoast(Map);
    // One file goes and another comes, so the rebuild has to drop b and add d in one run: a, b, c
    // becomes a, c, d.
    QVERIFY(QFile::remove(Map.Sandbox.Path(CoastPath + "/b.png")));
    Map.Sandbox.WritePng(CoastPath + "/d.png", 4, 4);
    RunCommand(OpenPNGMenu(Map.Frame(0)), "PNG-files reload config");
    QCOMPARE(ListedPNGLayers(Coast->LayerDir()), QStringList({ "a", "c", "d" }));
    QCOMPARE(ListTexts(Map.Frame(0), "ListBox_LayerImgs"), QStringList({ "a", "c", "d" }));
    // One rebuild is one report, however many layers joined or left.
    QCOMPARE(Map.HookCalls, 1);
    QVERIFY(Map.Dialogs.Shown.isEmpty());
}

// A config.xml that cannot be read: the reason goes to the error box, the
// file and the list stay as they were.
void TestFrame_PNGMenu::AFailedRebuildIsShown()
{
    TPanelMap Map;
    LoadTrails(Map);
    SelectCoast(Map);
    // The element is never closed, so the text is not well-formed XML.
    Map.Sandbox.WriteFile(CoastPath + "/config.xml", "<gslayer>");
    // Gives the rebuild something to find. If it went on in spite of the broken file, d would
    // appear in the list.
    Map.Sandbox.WritePng(CoastPath + "/d.png", 4, 4);
    RunCommand(OpenPNGMenu(Map.Frame(0)), "PNG-files reload config");
    const QStringList Errors = Map.Dialogs.Texts("error");
    QCOMPARE(Errors.size(), 1);
    // Compares only a part of the text, because the message may carry further details.
    QVERIFY2(Errors.first().contains("is not valid XML"), qPrintable(Errors.first()));
    QCOMPARE(FileContent(Map.Sandbox.Path(CoastPath + "/config.xml")), QByteArray("<gslayer>"));
    QCOMPARE(ListTexts(Map.Frame(0), "ListBox_LayerImgs"), QStringList({ "a", "b", "c" }));
    QCOMPARE(Map.HookCalls, 0);
}

void TestFrame_PNGMenu::NewBlankLayer_data()
{
    QTest::addColumn<QString>("Answer");
    QTest::addColumn<QString>("FileName");
    // Coast's folder with the name that the dialog proposes.
    QTest::newRow("proposed name") << CoastPath + "/MainLayer.png"
                                   << "MainLayer.png";
    // The missing ".png" has to be added, both to the file and to the name in the message.
    QTest::newRow("without suffix") << CoastPath + "/Sketch"
                                    << "Sketch.png";
    // Only the file name of this answer counts; the folder is dropped.
    QTest::newRow("in another folder") << "elsewhere/Trace.png"
                                       << "Trace.png";
}

// The file is a transparent PNG of the map's size, written into the main
// layer's folder whichever folder the dialog ended in, and joins the list.
void TestFrame_PNGMenu::NewBlankLayer()
{
    QFETCH(QString, Answer);
    QFETCH(QString, FileName);
    TPanelMap Map;
    LoadTrails(Map);
    TGSMainlayer *Coast = SelectCoast(Map);
    // The folder really exists, so writing there would succeed and the check that it stays empty
    // means something.
    Map.Sandbox.MakeDir("elsewhere");
    Map.Dialogs.TextAnswers.enqueue(Map.Sandbox.Path(Answer));
    RunCommand(OpenPNGMenu(Map.Frame(0)), "New PNG-Layer *Blank*");
    // value(0) returns an empty entry if no dialog was shown, so the comparison fails instead of
    // reading past the end of the list.
    QCOMPARE(Map.Dialogs.Shown.value(0).Kind, QStringLiteral("save"));
    QCOMPARE(Map.Dialogs.Shown.value(0).Caption, QStringLiteral("Save PNG-File"));
    QCOMPARE(Map.Dialogs.Shown.value(0).Text, QStringLiteral("MainLayer.png"));
    QCOMPARE(Map.Dialogs.Texts("message"), QStringList { "File '" + FileName + "' saved!" });
    // No file of that name exists yet, so the question about overriding must not come up.
    QVERIFY(Map.Dialogs.Texts("dialog").isEmpty());
    VerifyBlankPNG(Coast->LayerDir() + "/" + FileName);
    QStringList Files { "a.png", "b.png", "c.png", "config.xml", FileName };
    // Sorted by character code like the tree: "MainLayer.png" comes before "a.png", because
    // capitals precede small letters.
    Files.sort();
    QCOMPARE(Tree(Coast->LayerDir()), Files);
    QCOMPARE(Tree(Map.Sandbox.Path("elsewhere")), QStringList {});
    const QString Layer = QFileInfo(FileName).completeBaseName();
    // A new layer goes to the end and is not sorted in: MainLayer comes after c, both in the file
    // and in the list.
    QCOMPARE(ListedPNGLayers(Coast->LayerDir()), QStringList({ "a", "b", "c", Layer }));
    QCOMPARE(ListTexts(Map.Frame(0), "ListBox_LayerImgs"), QStringList({ "a", "b", "c", Layer }));
    QCOMPARE(Map.HookCalls, 1);
}

void TestFrame_PNGMenu::NewBlankLayerRefusesNames_data()
{
    QTest::addColumn<QString>("Answer");
    QTest::addColumn<QString>("Refusal");
    // The answers begin with a slash because they are appended to the main layer's folder.
    QTest::newRow("another suffix") << "/Trace.jpg"
                                    << "The name of a PNG layer's file ends in \".png\".";
    // Nothing is left in front of the suffix, so the name counts as empty.
    QTest::newRow("only the suffix") << "/.png"
                                     << "The name is empty.";
    QTest::newRow("dots") << "/.."
                          << "The name '..' cannot be used: it stands for a folder.";
}

// Names whose file would never be listed as a PNG layer of the main layer.
void TestFrame_PNGMenu::NewBlankLayerRefusesNames()
{
    QFETCH(QString, Answer);
    QFETCH(QString, Refusal);
    TPanelMap Map;
    LoadTrails(Map);
    TGSMainlayer *Coast = SelectCoast(Map);
    Map.Dialogs.TextAnswers.enqueue(Coast->LayerDir() + Answer);
    RunCommand(OpenPNGMenu(Map.Frame(0)), "New PNG-Layer *Blank*");
    // A refused name is a plain message, not an error: the writing was never tried.
    QCOMPARE(Map.Dialogs.Texts("message"), QStringList { Refusal });
    // Neither a new file nor a renamed one, such as "Trace.jpg.png", may appear.
    QCOMPARE(Tree(Coast->LayerDir()), QStringList({ "a.png", "b.png", "c.png", "config.xml" }));
    QCOMPARE(Map.HookCalls, 0);
}

void TestFrame_PNGMenu::NewBlankLayerOverExistingFile_data()
{
    QTest::addColumn<TMsgDlgBtn>("Answer");
    QTest::newRow("override") << TMsgDlgBtn::mbYes;
    QTest::newRow("cancel") << TMsgDlgBtn::mbCancel;
}

void TestFrame_PNGMenu::NewBlankLayerOverExistingFile()
{
    QFETCH(TMsgDlgBtn, Answer);
    TPanelMap Map;
    LoadTrails(Map);
    TGSMainlayer *Coast = SelectCoast(Map);
    // A red picture of 4 x 4 pixels, so a successful override is visible in both size and content.
    const QString Existing = Coast->LayerDir() + "/b.png";
    const QByteArray Before = FileContent(Existing);
    Map.Dialogs.TextAnswers.enqueue(Existing);
    Map.Dialogs.ButtonAnswers.enqueue(Answer);
    RunCommand(OpenPNGMenu(Map.Frame(0)), "New PNG-Layer *Blank*");
    QCOMPARE(Map.Dialogs.Texts("dialog"), QStringList { "File already exists! Override?" });
    if (Answer == TMsgDlgBtn::mbYes) {
        VerifyBlankPNG(Existing);
        QCOMPARE(Map.Dialogs.Texts("message"), QStringList { "File 'b.png' saved!" });
        // The list stays the same, but the content of b has changed, and that must be reported.
        QCOMPARE(Map.HookCalls, 1);
    } else {
        QCOMPARE(FileContent(Existing), Before);
        QCOMPARE(Map.Dialogs.Texts("message"), QStringList {});
        QCOMPARE(Map.HookCalls, 0);
    }
    // Holds for both answers: an overridden layer keeps its place and is not listed a second time.
    QCOMPARE(ListTexts(Map.Frame(0), "ListBox_LayerImgs"), QStringList({ "a", "b", "c" }));
}

void TestFrame_PNGMenu::NewBlankLayerInReadOnlyFolder()
{
    if (RunsAsRoot())
        QSKIP("root writes into read-only folders");
    TPanelMap Map;
    LoadTrails(Map);
    TGSMainlayer *Coast = SelectCoast(Map);
    // Declared after the map, so the folder is writable again before the sandbox goes.
    const TReadOnlyFolder ReadOnly(Coast->LayerDir());
    Map.Dialogs.TextAnswers.enqueue(Coast->LayerDir() + "/MainLayer.png");
    RunCommand(OpenPNGMenu(Map.Frame(0)), "New PNG-Layer *Blank*");
    const QStringList Errors = Map.Dialogs.Texts("error");
    QCOMPARE(Errors.size(), 1);
    // Only the beginning is compared, because the reason behind it comes from the system and can
    // differ.
    QVERIFY2(Errors.first().startsWith("The file 'MainLayer.png' could not be saved: "), qPrintable(Errors.first()));
    QCOMPARE(Map.Dialogs.Texts("message"), QStringList {});
    QVERIFY(!QFileInfo::exists(Coast->LayerDir() + "/MainLayer.png"));
    QCOMPARE(ListTexts(Map.Frame(0), "ListBox_LayerImgs"), QStringList({ "a", "b", "c" }));
    QCOMPARE(Map.HookCalls, 0);
}

void TestFrame_PNGMenu::FailedBlankLayerWriteAddsNothing_data()
{
    AddWriteFailureRows();
}

// Whichever step of writing the new picture fails, the error box names it
// and the reason, and neither the folder nor the list nor config.xml changes.
void TestFrame_PNGMenu::FailedBlankLayerWriteAddsNothing()
{
    QFETCH(TWriteFailure, Failure);
    TPanelMap Map;
    LoadTrails(Map);
    TGSMainlayer *Coast = SelectCoast(Map);
    // The folder's tree shows names only, so the content of config.xml is compared separately at
    // the end.
    const QByteArray Config = FileContent(Coast->LayerDir() + "/config.xml");
    const TFailingWrites Failing(Failure, Coast->LayerDir(), "/MainLayer.png");
    const QStringList Files = Tree(Coast->LayerDir());
    const TChildOutcome Outcome = Failing.Run([&] {
        // Queued inside the action, so the answer is there for the one command that runs under the
        // failure.
        Map.Dialogs.TextAnswers.enqueue(Coast->LayerDir() + "/MainLayer.png");
        RunCommand(OpenPNGMenu(Map.Frame(0)), "New PNG-Layer *Blank*");
        // The whole text is compared here, since Failing knows the reason that its own failure
        // gives.
        return Map.Dialogs.Texts("error")
            == QStringList { "The file 'MainLayer.png' could not be saved: " + Failing.Why() }
        && Map.Dialogs.Texts("message").isEmpty()
            && ListTexts(Map.Frame(0), "ListBox_LayerImgs") == QStringList({ "a", "b", "c" }) && Map.HookCalls == 0;
    });
    SKIP_WITHOUT_FAILING_WRITES(Outcome);
    QCOMPARE(Outcome, TChildOutcome::ActionTrue);
    // The names are as before, so there is neither a MainLayer.png nor a leftover of writing it.
    QCOMPARE(Tree(Coast->LayerDir()), Files);
    QCOMPARE(FileContent(Coast->LayerDir() + "/config.xml"), Config);
}

// A map without background has a size of 0 x 0: there is no picture to write.
void TestFrame_PNGMenu::NewBlankLayerOnMapWithoutSize()
{
    TPanelMap Map;
    // The picture has to be gone before LoadTrails() loads the map, which has its size from it.
    // The check on remove() makes sure that there was one.
    QVERIFY(QFile::remove(Map.Sandbox.Path("Map/background.jpg")));
    LoadTrails(Map);
    TGSMainlayer *Coast = SelectCoast(Map);
    Map.Dialogs.TextAnswers.enqueue(Coast->LayerDir() + "/MainLayer.png");
    RunCommand(OpenPNGMenu(Map.Frame(0)), "New PNG-Layer *Blank*");
    // The reason is the program's own and not the system's, so the text can be compared whole.
    QCOMPARE(Map.Dialogs.Texts("error"),
        QStringList { "The file 'MainLayer.png' could not be saved: the picture is empty" });
    QCOMPARE(Map.Dialogs.Texts("message"), QStringList {});
    QVERIFY(!QFileInfo::exists(Coast->LayerDir() + "/MainLayer.png"));
    QCOMPARE(Map.HookCalls, 0);
}

void TestFrame_PNGMenu::DeletePNGLayer_data()
{
    QTest::addColumn<TMsgDlgBtn>("Answer");
    QTest::addColumn<QStringList>("Left");
    // The others keep their order when b goes from the middle.
    QTest::newRow("yes") << TMsgDlgBtn::mbYes << QStringList { "a", "c" };
    QTest::newRow("cancel") << TMsgDlgBtn::mbCancel << QStringList { "a", "b", "c" };
}

void TestFrame_PNGMenu::DeletePNGLayer()
{
    QFETCH(TMsgDlgBtn, Answer);
    QFETCH(QStringList, Left);
    TPanelMap Map;
    LoadTrails(Map);
    TGSMainlayer *Coast = SelectCoast(Map);
    SelectPNG(Map.Frame(0), "b");
    Map.Dialogs.ButtonAnswers.enqueue(Answer);
    RunCommand(OpenPNGMenu(Map.Frame(0)), "Delete PNG-Layer");
    QCOMPARE(Map.Dialogs.Texts("dialog"), QStringList { QStringLiteral("Soll der Layer 'b' gelöscht werden?") });
    // The file, config.xml, the list and the hook must all agree on this answer.
    const bool Deleted = Answer == TMsgDlgBtn::mbYes;
    QCOMPARE(QFileInfo::exists(Coast->LayerDir() + "/b.png"), !Deleted);
    QCOMPARE(ListedPNGLayers(Coast->LayerDir()), Left);
    QCOMPARE(ListTexts(Map.Frame(0), "ListBox_LayerImgs"), Left);
    // A cancelled question reports nothing, as nothing was changed.
    QCOMPARE(Map.HookCalls, Deleted ? 1 : 0);
    QVERIFY(Map.Dialogs.Texts("error").isEmpty());
}

void TestFrame_PNGMenu::FailedDeleteSaysSo()
{
    if (RunsAsRoot())
        QSKIP("root deletes from read-only folders");
    TPanelMap Map;
    LoadTrails(Map);
    TGSMainlayer *Coast = SelectCoast(Map);
    SelectPNG(Map.Frame(0), "b");
    // Removing a file needs write permission for its folder, not for the file, so this is enough
    // to make the deletion fail.
    const TReadOnlyFolder ReadOnly(Coast->LayerDir());
    // The user agrees, so only the file system stands in the way.
    Map.Dialogs.ButtonAnswers.enqueue(TMsgDlgBtn::mbYes);
    RunCommand(OpenPNGMenu(Map.Frame(0)), "Delete PNG-Layer");
    // Names the file with its full path, unlike the message about a failed save, which has the
    // file name alone.
    QCOMPARE(
        Map.Dialogs.Texts("error"), QStringList { "The file '" + Coast->LayerDir() + "/b.png' could not be deleted." });
    QVERIFY(QFileInfo::exists(Coast->LayerDir() + "/b.png"));
    // The layer may leave the list only once its file is really gone.
    QCOMPARE(ListTexts(Map.Frame(0), "ListBox_LayerImgs"), QStringList({ "a", "b", "c" }));
    QCOMPARE(Map.HookCalls, 0);
}

void TestFrame_PNGMenu::LayerEditorEntries_data()
{
    QTest::addColumn<QString>("Way");
    QTest::addColumn<QString>("Mainlayer");
    QTest::addColumn<QString>("Edited"); // the PNG layer's file, or "new"
    QTest::newRow("menu: new") << "New PNG-Layer *Edit*"
                               << "Coast"
                               << "new";
    QTest::newRow("menu: edit") << "Edit PNG-Layer"
                                << "Coast"
                                << "b.png";
    // Alpine has no PNG layers, so this row also covers a layer added to an empty list.
    QTest::newRow("big button") << "Button_NewPNGLayerEdit"
                                << "Alpine"
                                << "new";
    // Nothing is selected in the PNG list here; the editor is expected to get the first layer of
    // the checked main layer.
    QTest::newRow("direct edit") << "DoDirectEdit"
                                 << "Coast"
                                 << "a.png";
}

// Every way into the layer editor hands it the group, the main layer, the
// PNG layer (or none for a new one) and the frame; the editor's callback
// lists the file it saved. Without an editor the user is told so.
void TestFrame_PNGMenu::LayerEditorEntries()
{
    QFETCH(QString, Way);
    QFETCH(QString, Mainlayer);
    QFETCH(QString, Edited);
    TPanelMap Map;
    LoadTrails(Map);
    TFrame_GSLayer &Frame = Map.Frame(0);
    ClickRadio(Frame, Mainlayer);
    TGSMainlayer *Selected = Map.Mgmt->GetLayerGroup(0)->SelectedMainlayer();
    // Used twice, first without an editor and then with one, so both runs take exactly the same
    // way in.
    const auto Enter = [&] {
        if (Way == "DoDirectEdit")
            DoDirectEdit();
        else if (Way == "Button_NewPNGLayerEdit")
            ClickButton(Frame, "Button_NewPNGLayerEdit");
        else {
            // A new layer needs no selected item, while editing acts on the item selected here.
            if (Edited != "new")
                SelectPNG(Frame, QFileInfo(Edited).completeBaseName());
            RunCommand(OpenPNGMenu(Frame), Way);
        }
    };
    // No editor is bound to the hook yet, so the user must get a message and not a click without
    // effect.
    Enter();
    QCOMPARE(Map.Dialogs.Texts("message"), QStringList { "The layer editor is not available yet." });
    QStringList Calls;
    TDoPostLayerEdit PostLayerEdit;
    // Plays the layer editor: it notes what it is handed, with "new" for a null layer, and keeps
    // the callback for later.
    const THookBinder<TDoEditPNGLayer> Editor(DoEditPNGLayer,
        [&](TLayerGroupBase *Group, TGSMainlayer *Layer, TLayerImg *LayerImg, TDoPostLayerEdit Post,
            TFrame_GSLayer *EditorFrame) {
            Calls << Group->Caption << Layer->Caption()
                  << (LayerImg ? QFileInfo(LayerImg->PNGImageFileNamePath).fileName() : QStringLiteral("new"))
                  << (EditorFrame == &Frame ? QStringLiteral("frame") : QStringLiteral("other frame"));
            PostLayerEdit = Post;
        });
    Enter();
    QCOMPARE(Calls, QStringList({ "Trails", Mainlayer, Edited, "frame" }));
    // Still just the message of the first run: with an editor bound the user is told nothing.
    QCOMPARE(Map.Dialogs.Shown.size(), 1);
    QVERIFY(bool(PostLayerEdit));
    // The editor saves its file first and calls back afterwards; the callback gets only the main
    // layer and has to find the new file in its folder.
    Map.Sandbox.WritePng("Map/layers/Trails/" + Selected->LayerDirName() + "/drawn.png", 4, 4);
    PostLayerEdit(Selected);
    QVERIFY(ListTexts(Frame, "ListBox_LayerImgs").contains("drawn"));
    QVERIFY(ListedPNGLayers(Selected->LayerDir()).contains("drawn"));
}

// As the class is declared in this .cpp file, its moc code is included right below.
QTEST_MAIN(TestFrame_PNGMenu)
#include "tst_frame_pngmenu.moc"
