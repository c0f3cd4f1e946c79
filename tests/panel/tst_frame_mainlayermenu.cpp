/*
 * Runs the menu commands of a layer-group frame on a map built in a sandbox folder and checks the
 * files, the model and the widgets afterwards. A test writes its folders before loading, picks a
 * main layer by clicking its radio, queues the answers to the questions a command will ask, and
 * then runs the command. The answers have to be queued first because they are taken while the
 * command is still running. New and edited main layers go through TForm_NewLayer, which stays open
 * beside the frame until OK is clicked. Opened folders, notes and PNG layers are caught by
 * recording objects and callbacks.
 */
#include "common/desktopopener.h"
#include "common/writefailures.h"
#include "frameprobe.h"
#include "panelmap.h"

#include "dialogs/form_newlayer.h"
#include "model/dm.h"
#include "model/layergroupmgmt.h"
#include "model/mapdocument.h"
#include "panel/frame_gslayer.h"
#include "panel/frame_gslayers.h"
#include "panel/hookbinder.h"
#include "panel/hooks.h"
#include "view/frame_mainimage32.h"
#include "view/image32.h"
#include "viewer/form_photoshot.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

// The main-layer menu of a layer-group frame, opened by a right click on the
// radio list: new, edit and delete main layers through the main-layer
// dialog, and what the files, the frames and the map show afterwards.
class TestFrame_MainlayerMenu : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row, so it is not a test of its
    // own.
    void init();
    void ItemsAndEnabling_data();
    void ItemsAndEnabling();
    void NewLayerIsWrittenAndSelected();
    void CaptionEditGoesToTheMainlayerItWasOpenedFor();
    void EditedFolderNameReloadsTheGroup();
    void DeleteLayer_data();
    void DeleteLayer();
    void DeletingALinkedMainlayerKeepsItsTarget();
    void ClickOnTheMapAfterDeletingAGlobalMainlayer();
    void OpenLayerDirectory();
    void LinkAndUnlinkPicture();
    void FailedPictureLinkKeepsTheConfig_data();
    void FailedPictureLinkKeepsTheConfig();
    void ConditionalExpression();
    void DeleteNote_data();
    void DeleteNote();
    void CreatePictureDirectoryThenReload();
    void GroupMenu();
    void CreateLayerNote_data();
    void CreateLayerNote();
    void NewLayerContinuesWithANewPNGLayer();
};

namespace {

// Looks among the frame's children, where a closed dialog can still be found, and so takes the
// visible one. Returns null when none is open, which callers check with QVERIFY before using the
// dialog.
TForm_NewLayer *OpenDialog(const TFrame_GSLayer &Frame)
{
    for (TForm_NewLayer *Dialog : Frame.findChildren<TForm_NewLayer *>())
        if (Dialog->isVisible())
            return Dialog;
    return nullptr;
}

// Sends key events instead of calling setText, because a QLineEdit emits textEdited for typing but
// not for setText. The old text is selected and deleted first, so the new text replaces it instead
// of being added to it.
void TypeInto(QLineEdit *Edit, const QString &Text)
{
    Edit->selectAll();
    QTest::keyClick(Edit, Qt::Key_Delete);
    QTest::keyClicks(Edit, Text);
}

QString ConfigText(const QString &MainlayerPath)
{
    return QString::fromUtf8(FileContent(MainlayerPath + QStringLiteral("/config.xml")));
}

// Coast gets a note, a "pictures" folder and a linked picture.
void WriteNotePictureLink(TPanelMap &Map)
{
    Map.Sandbox.WriteFile("Map/layers/Trails/coast/notice.rtf", "{\\rtf1 Tide}");
    Map.Sandbox.MakeDir("Map/layers/Trails/coast/pictures");
    const QString Config = Map.Sandbox.Path("Map/layers/Trails/coast/config.xml");
    QByteArray Xml = FileContent(Config);
    // The element goes in just before the closing tag, which keeps the rest of the config as the
    // fixture wrote it. The C++ literal holds a single backslash, the separator used in stored
    // links. No such jpg is written here; the menu tests need just the link.
    Xml.replace("</gslayer>", "<mainlayerpic>maps\\a.jpg</mainlayerpic></gslayer>");
    Map.Sandbox.WriteFile("Map/layers/Trails/coast/config.xml", Xml);
}

// One group "Trails" with the main layers Alpine (alpine) and Coast (coast),
// Coast with a note, a "pictures" folder and a linked picture when asked.
void LoadTrails(TPanelMap &Map, bool WithNoteAndPictures = false)
{
    Map.Fixture.WriteLayerGroupList({ "<g>Trails</g>" });
    Map.Fixture.AddGroup("Trails", "Trails");
    Map.Fixture.AddMainlayer("Trails", "alpine", "Alpine", { "always" });
    Map.Fixture.AddMainlayer("Trails", "coast", "Coast", { "always" });
    // Has to come before Load, so that note, folder and link are already on disk when the main
    // layers are read.
    if (WithNoteAndPictures)
        WriteNotePictureLink(Map);
    Map.Load();
}

// The main layer Coast of the group Trails, selected.
TGSMainlayer *SelectCoast(TPanelMap &Map)
{
    // The click goes through the frame, and the result is then taken from the model, so callers
    // work with the main layer the model holds as selected. The pointer belongs to the loaded map,
    // not to the caller.
    ClickRadio(Map.Frame(0), "Coast");
    return Map.Mgmt->GetLayerGroup(0)->SelectedMainlayer();
}

} // namespace

// Deleted folders go to a trash inside the test's own folder; the clipboard
// starts empty, since the main-layer dialog takes a condition from it.
void TestFrame_MainlayerMenu::init()
{
    // Static, so that one folder serves all tests and stays until the program ends; a plain local
    // would be removed as soon as this function returns, before the test runs.
    static QTemporaryDir TrashHome;
    qputenv("XDG_DATA_HOME", TrashHome.path().toLocal8Bit());
    QGuiApplication::clipboard()->clear();
}

void TestFrame_MainlayerMenu::ItemsAndEnabling_data()
{
    QTest::addColumn<QString>("Selected");
    QTest::addColumn<QStringList>("Items");
    QTest::addColumn<bool>("WithNoteAndPictures");
    // ItemStates adds "(off)" to a disabled item. Without a selected main layer, "New Layer" is
    // the one command that stays enabled, since it needs no existing main layer.
    const QStringList Off { "Open Layer-Directory (off)", "Show Picture (off)", "Link Picture (off)",
        "Unlink Picture (off)", "New Layer", "Edit Layer (off)", "Delete Layer (off)",
        "Show Conditional-Expression (off)", "Conditional-Expression to Clipboard (off)", "Create Layer-Note (off)",
        "Delete Note (off)", "Show Mainlayer-Pictures (off)", "Create Mainlayer-Picture Directory (off)",
        "Reload Layer-Pictures (off)" };
    QTest::newRow("none selected") << QString() << Off << false;
    // Create and delete items exclude each other: without a note "Create Layer-Note" is on and
    // "Delete Note" off, and without a pictures folder it can be created but not reloaded.
    QTest::newRow("plain") << "Coast"
                           << QStringList { "Open Layer-Directory", "Show Picture (off)", "Link Picture",
                                  "Unlink Picture (off)", "New Layer", "Edit Layer", "Delete Layer",
                                  "Show Conditional-Expression", "Conditional-Expression to Clipboard",
                                  "Create Layer-Note", "Delete Note (off)", "Show Mainlayer-Pictures (off)",
                                  "Create Mainlayer-Picture Directory", "Reload Layer-Pictures (off)" }
                           << false;
    // The pictures folder exists but is empty, so "Reload Layer-Pictures" is on while "Show
    // Mainlayer-Pictures" stays off.
    QTest::newRow("note, picture and pictures folder")
        << "Coast"
        << QStringList { "Open Layer-Directory", "Show Picture", "Link Picture", "Unlink Picture", "New Layer",
               "Edit Layer", "Delete Layer", "Show Conditional-Expression", "Conditional-Expression to Clipboard",
               "Create Layer-Note (off)", "Delete Note", "Show Mainlayer-Pictures (off)",
               "Create Mainlayer-Picture Directory (off)", "Reload Layer-Pictures" }
        << true;
}

void TestFrame_MainlayerMenu::ItemsAndEnabling()
{
    QFETCH(QString, Selected);
    QFETCH(QStringList, Items);
    QFETCH(bool, WithNoteAndPictures);
    TPanelMap Map;
    LoadTrails(Map, WithNoteAndPictures);
    // An empty name stands for the row without a selection; no radio is clicked then.
    if (!Selected.isEmpty())
        ClickRadio(Map.Frame(0), Selected);
    QMenu *Menu = OpenMainlayerMenu(Map.Frame(0));
    QVERIFY(Menu);
    QCOMPARE(ItemStates(*Menu), Items);
    Menu->hide();
    // Opening the menu and closing it again must not bring up any dialog.
    QVERIFY(Map.Dialogs.Shown.isEmpty());
}

// The dialog opens with the group's folder prefix and the conditions of
// the groups before it; OK writes the folder, which is then selected.
void TestFrame_MainlayerMenu::NewLayerIsWrittenAndSelected()
{
    TPanelMap Map;
    WriteChain(Map.Fixture);
    Map.Load();
    ClickRadio(Map.Frame(0), "Summer");
    TLayerGroup *Routes = Map.Mgmt->GetLayerGroup(1);
    // The prefix is set in the model before the dialog opens, because the dialog takes it over on
    // opening.
    Routes->DirPrefix = QStringLiteral("rt_");
    RunCommand(OpenMainlayerMenu(Map.Frame(1)), "New Layer");
    TForm_NewLayer *Dialog = OpenDialog(Map.Frame(1));
    QVERIFY(Dialog);
    QCOMPARE(Dialog->Edit_DirName->toolTip(), QStringLiteral("rt_"));
    // Seasons is the one group before Routes, so its selected main layer gives the single
    // condition; Points comes later and adds nothing.
    QCOMPARE(Dialog->ListBox_Conditions->count(), 1);
    QCOMPARE(Dialog->ListBox_Conditions->item(0)->text(), QStringLiteral("Summer@Seasons"));
    QVERIFY(Dialog->CheckBox_NewLayerEdit->isVisibleTo(Dialog));
    TypeInto(Dialog->Edit_LayerCaption, "River Walk");
    // The folder name follows the caption as it is typed: "River Walk" becomes "river_walk" and
    // gets the prefix in front, giving "rt_river_walk".
    QCOMPARE(Dialog->Edit_DirName->text(), QStringLiteral("rt_river_walk"));
    // The click on Summer may already have called the hook, so the count starts again at zero
    // before OK.
    Map.HookCalls = 0;
    QTest::mouseClick(Dialog->Button_OK, Qt::LeftButton);
    QVERIFY(!Dialog->isVisible());
    const QString Folder = Map.Fixture.LayersPath() + QStringLiteral("/Routes/rt_river_walk");
    QVERIFY(ConfigText(Folder).contains(QStringLiteral("<caption>River Walk</caption>")));
    QVERIFY(ConfigText(Folder).contains(QStringLiteral("<condition>Summer@Seasons</condition>")));
    QCOMPARE(CheckedText(Map.Frame(1)), QStringLiteral("River Walk"));
    QVERIFY(RadioTexts(Map.Frame(1)).contains(QStringLiteral("Hike")));
    // The radio list and the model are checked separately, since a checked radio alone would not
    // show that the model selected the new folder.
    QCOMPARE(Routes->SelectedMainlayer()->LayerDirName(), QStringLiteral("rt_river_walk"));
    QVERIFY(Map.HookCalls > 0);
}

// The user picks another main layer while the dialog is open; the caption
// still goes to the one being edited.
void TestFrame_MainlayerMenu::CaptionEditGoesToTheMainlayerItWasOpenedFor()
{
    TPanelMap Map;
    LoadTrails(Map);
    ClickRadio(Map.Frame(0), "Alpine");
    RunCommand(OpenMainlayerMenu(Map.Frame(0)), "Edit Layer");
    TForm_NewLayer *Dialog = OpenDialog(Map.Frame(0));
    QVERIFY(Dialog);
    QVERIFY(!Dialog->CheckBox_NewLayerEdit->isVisibleTo(Dialog));
    QCOMPARE(Dialog->Edit_LayerCaption->text(), QStringLiteral("Alpine"));
    TypeInto(Dialog->Edit_LayerCaption, "High Alpine");
    // The dialog does not block the frame. At the time of OK the selected main layer is Coast, so
    // a dialog that saved to the current selection would rename the wrong one.
    ClickRadio(Map.Frame(0), "Coast");
    QTest::mouseClick(Dialog->Button_OK, Qt::LeftButton);
    // LightChange is true when the folder name stayed the same; the caption is then changed in
    // place, with the selection left on Coast.
    QVERIFY(Dialog->LightChange());
    QCOMPARE(RadioTexts(Map.Frame(0)), QStringList({ "High Alpine", "Coast" }));
    QCOMPARE(CheckedText(Map.Frame(0)), QStringLiteral("Coast"));
    QCOMPARE(Map.Mgmt->GetLayerGroup(0)->SelectedMainlayer()->Caption(), QStringLiteral("Coast"));
    // Both config files are read, because a caption written to the wrong folder would not show in
    // the edited one alone.
    QVERIFY(ConfigText(Map.Fixture.LayersPath() + "/Trails/alpine").contains("<caption>High Alpine</caption>"));
    QVERIFY(ConfigText(Map.Fixture.LayersPath() + "/Trails/coast").contains("<caption>Coast</caption>"));
}

// A new folder name writes a new folder; the group is read again and the
// new folder selected, the old one stays.
void TestFrame_MainlayerMenu::EditedFolderNameReloadsTheGroup()
{
    TPanelMap Map;
    LoadTrails(Map);
    ClickRadio(Map.Frame(0), "Coast");
    RunCommand(OpenMainlayerMenu(Map.Frame(0)), "Edit Layer");
    TForm_NewLayer *Dialog = OpenDialog(Map.Frame(0));
    QVERIFY(Dialog);
    TypeInto(Dialog->Edit_DirName, "seaside");
    TypeInto(Dialog->Edit_LayerCaption, "Seaside");
    QTest::mouseClick(Dialog->Button_OK, Qt::LeftButton);
    // A changed folder name is no light change, so the group is read again, and the list then
    // holds Coast and Seaside side by side.
    QVERIFY(!Dialog->LightChange());
    QCOMPARE(RadioTexts(Map.Frame(0)), QStringList({ "Alpine", "Coast", "Seaside" }));
    QCOMPARE(CheckedText(Map.Frame(0)), QStringLiteral("Seaside"));
    QVERIFY(QFileInfo::exists(Map.Fixture.LayersPath() + "/Trails/coast/config.xml"));
}

void TestFrame_MainlayerMenu::DeleteLayer_data()
{
    QTest::addColumn<bool>("Deleted");
    QTest::addColumn<QStringList>("Left");
    QTest::newRow("yes") << true << QStringList { "Alpine" };
    QTest::newRow("no") << false << QStringList { "Alpine", "Coast" };
}

void TestFrame_MainlayerMenu::DeleteLayer()
{
    QFETCH(bool, Deleted);
    QFETCH(QStringList, Left);
    TPanelMap Map;
    LoadTrails(Map);
    ClickRadio(Map.Frame(0), "Coast");
    // The answer is queued before the command, which asks its question before it returns.
    Map.Dialogs.ButtonAnswers.enqueue(Deleted ? TMsgDlgBtn::mbYes : TMsgDlgBtn::mbNo);
    // Selecting Coast can call the hook as well; from here on the count belongs to the delete
    // command alone.
    Map.HookCalls = 0;
    RunCommand(OpenMainlayerMenu(Map.Frame(0)), "Delete Layer");
    QCOMPARE(Map.Dialogs.Texts("dialog"), QStringList { "Delete Layer? 'Coast'?" });
    QCOMPARE(RadioTexts(Map.Frame(0)), Left);
    QCOMPARE(QFileInfo::exists(Map.Fixture.LayersPath() + "/Trails/coast"), !Deleted);
    // After "yes" no radio is checked, so the selection does not move on to Alpine. After "no" the
    // selection stays and the hook is not called.
    QCOMPARE(CheckedText(Map.Frame(0)), Deleted ? QStringLiteral("-") : QStringLiteral("Coast"));
    QCOMPARE(Map.HookCalls > 0, Deleted);
}

// A main layer linked in from a shared folder: the link goes, the shared
// folder and its photos stay.
void TestFrame_MainlayerMenu::DeletingALinkedMainlayerKeepsItsTarget()
{
    TPanelMap Map;
    Map.Fixture.WriteLayerGroupList({ "<g>Trails</g>" });
    Map.Fixture.AddGroup("Trails", "Trails");
    Map.Fixture.AddMainlayer("Trails", "alpine", "Alpine", { "always" });
    // The group path climbs out of Map/layers, so the folder ends up at shared/photos in the
    // sandbox, outside the map; the main layer gets into Trails through the link made below.
    const QString Shared = Map.Fixture.AddMainlayer("../../shared", "photos", "Photos", { "always" });
    Map.Sandbox.WriteJpeg("shared/photos/pictures/10-10@Shared/a.jpg", 4, 4);
    QVERIFY(QFile::link(Shared, Map.Fixture.LayersPath() + "/Trails/photos"));
    Map.Load();
    ClickRadio(Map.Frame(0), "Photos");
    Map.Dialogs.ButtonAnswers.enqueue(TMsgDlgBtn::mbYes);
    RunCommand(OpenMainlayerMenu(Map.Frame(0)), "Delete Layer");
    QCOMPARE(RadioTexts(Map.Frame(0)), QStringList { "Alpine" });
    // isSymLink looks at the link itself, whereas exists follows it. A link left behind with its
    // target gone would pass a test with exists, but not this one.
    QVERIFY(!QFileInfo(Map.Fixture.LayersPath() + "/Trails/photos").isSymLink());
    QVERIFY(QFileInfo::exists(Map.Sandbox.Path("shared/photos/config.xml")));
    QVERIFY(QFileInfo::exists(Map.Sandbox.Path("shared/photos/pictures/10-10@Shared/a.jpg")));
}

// The global group keeps no selection after a reload; a click where its
// deleted main layer's picture group was must find nothing.
void TestFrame_MainlayerMenu::ClickOnTheMapAfterDeletingAGlobalMainlayer()
{
    TPanelMap Map;
    LoadTrails(Map);
    // The folder name carries the position: "60-40@Global" gives the picture group that is looked
    // up at 60, 40 below. It must be there before BuildView.
    Map.Sandbox.MakeDir("Map/MainLayerGroup/Frame/pictures/60-40@Global");
    Map.Loading.BuildView();
    TFrame_MainImage32 &View = *Map.Loading.View;
    TLayerGroupBase *Global = Map.Loading.Document->GlobalGroup();
    QVERIFY(Global);
    TFrame_GSLayer *Frame = nullptr;
    // The global group's frame sits in the view, not in the panel, so it is searched for there by
    // the group it shows.
    for (TFrame_GSLayer *Each : View.findChildren<TFrame_GSLayer *>())
        if (Each->LayerGroup() == Global)
            Frame = Each;
    QVERIFY(Frame);
    View.Draw();
    // Proves that the picture group can be found before the delete; without this, finding nothing
    // afterwards would say little.
    QVERIFY(View.FindSpotAt(60, 40, TXYSpotType::xyspt_PictureGroup));
    Map.Dialogs.ButtonAnswers.enqueue(TMsgDlgBtn::mbYes);
    RunCommand(OpenMainlayerMenu(*Frame), "Delete Layer");
    QVERIFY(!QFileInfo::exists(Map.Sandbox.Path("Map/MainLayerGroup/Frame")));
    QCOMPARE(RadioTexts(*Frame), QStringList {});
    // Checked once directly after the delete, with no new Draw in between, and again below after a
    // real click and a redraw.
    QVERIFY(!View.FindSpotAt(60, 40, TXYSpotType::xyspt_PictureGroup));
    View.resize(400, 300);
    View.show();
    QVERIFY(QTest::qWaitForWindowExposed(&View));
    QTest::mouseClick(View.Image32_Main(), Qt::LeftButton, {}, QPoint(60, 40));
    View.Draw();
    QVERIFY(!View.FindSpotAt(60, 40, TXYSpotType::xyspt_PictureGroup));
}

void TestFrame_MainlayerMenu::OpenLayerDirectory()
{
    TPanelMap Map;
    LoadTrails(Map);
    TGSMainlayer *Coast = SelectCoast(Map);
    // Has to exist before the command runs, since the opened folder is read from its list
    // afterwards.
    TDesktopOpener Desktop;
    RunCommand(OpenMainlayerMenu(Map.Frame(0)), "Open Layer-Directory");
    QCOMPARE(Desktop.Opened, QList<QUrl> { QUrl::fromLocalFile(Coast->LayerDir()) });
}

// The link is stored relative to the program folder, with "\\" between its
// steps; unlinking empties it.
void TestFrame_MainlayerMenu::LinkAndUnlinkPicture()
{
    TPanelMap Map;
    LoadTrails(Map);
    TGSMainlayer *Coast = SelectCoast(Map);
    const QString Photo = Map.Sandbox.WriteJpeg("Map/photos/view.jpg", 4, 4);
    Map.Dialogs.TextAnswers.enqueue(Photo);
    RunCommand(OpenMainlayerMenu(Map.Frame(0)), "Link Picture");
    // value(0) gives a default entry when no dialog was shown, so the comparison fails instead of
    // reading past the end of the list.
    QCOMPARE(Map.Dialogs.Shown.value(0).Caption, QStringLiteral("Select jpg-File"));
    const QString Stored = Coast->MainlayerPictureRelPathFileName();
    QVERIFY(Stored.contains(QLatin1Char('\\')));
    QVERIFY(!Stored.contains(QLatin1Char('/')));
    // Works back from the stored link: the backslashes become slashes, the program folder goes in
    // front and cleanPath folds the steps upwards. replace changes its string in place, so it
    // works on a copy and Stored keeps its backslashes for the checks below.
    const QString Resolved = QDir::cleanPath(
        QCoreApplication::applicationDirPath() + QLatin1Char('/') + QString(Stored).replace('\\', '/'));
    QCOMPARE(Resolved, Photo);
    QVERIFY(ConfigText(Coast->LayerDir()).contains("<mainlayerpic>" + Stored + "</mainlayerpic>"));
    QString Viewed;
    // The viewer is modal, so "Show Picture" does not return until it is closed. The timer is set
    // beforehand and fires in the viewer's event loop, where it notes the path and closes it. If
    // no viewer comes up, Viewed stays empty and the comparison fails.
    QTimer::singleShot(0, [&Viewed] {
        if (auto *Viewer = qobject_cast<TForm_Photoshot *>(QApplication::activeModalWidget())) {
            Viewed = Viewer->PicturePath();
            Viewer->reject();
        }
    });
    RunCommand(OpenMainlayerMenu(Map.Frame(0)), "Show Picture");
    QCOMPARE(Viewed, Photo);
    RunCommand(OpenMainlayerMenu(Map.Frame(0)), "Unlink Picture");
    QCOMPARE(Coast->MainlayerPictureRelPathFileName(), QString());
    QVERIFY(!ConfigText(Coast->LayerDir()).contains(Stored));
}

void TestFrame_MainlayerMenu::FailedPictureLinkKeepsTheConfig_data()
{
    AddWriteFailureRows();
}

// Whichever step of writing config.xml fails, it stays byte for byte, the
// error box names it and the reason, and the main layer keeps no link.
void TestFrame_MainlayerMenu::FailedPictureLinkKeepsTheConfig()
{
    QFETCH(TWriteFailure, Failure);
    TPanelMap Map;
    LoadTrails(Map);
    TGSMainlayer *Coast = SelectCoast(Map);
    const QString Photo = Map.Sandbox.WriteJpeg("Map/photos/view.jpg", 4, 4);
    const QString Config = Coast->LayerDir() + "/config.xml";
    const QByteArray Before = FileContent(Config);
    const TFailingWrites Failing(Failure, Coast->LayerDir(), "coast/config.xml");
    // Listed after Failing has been set up, so that anything the setup puts into the folder would
    // be in both listings.
    const QStringList Files = Tree(Coast->LayerDir());
    // The error text and the missing link are compared inside the action, whose result comes back
    // in the outcome; config and folder listing are compared afterwards from disk.
    const TChildOutcome Outcome = Failing.Run([&] {
        Map.Dialogs.TextAnswers.enqueue(Photo);
        RunCommand(OpenMainlayerMenu(Map.Frame(0)), "Link Picture");
        return Map.Dialogs.Texts("error") == QStringList { Failing.Reason(Config) }
        && Coast->MainlayerPictureRelPathFileName().isEmpty();
    });
    SKIP_WITHOUT_FAILING_WRITES(Outcome);
    QCOMPARE(Outcome, TChildOutcome::ActionTrue);
    QCOMPARE(FileContent(Config), Before);
    QCOMPARE(Tree(Coast->LayerDir()), Files);
}

void TestFrame_MainlayerMenu::ConditionalExpression()
{
    TPanelMap Map;
    LoadTrails(Map);
    SelectCoast(Map);
    RunCommand(OpenMainlayerMenu(Map.Frame(0)), "Show Conditional-Expression");
    // The expression is built from the folder name, not the caption: "coast@Trails" for the main
    // layer shown as "Coast".
    QCOMPARE(Map.Dialogs.InputPresets, QStringList { "coast@Trails" });
    RunCommand(OpenMainlayerMenu(Map.Frame(0)), "Conditional-Expression to Clipboard");
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("coast@Trails"));
    QCOMPARE(Map.Dialogs.Texts("message"), QStringList { "'coast@Trails' in Clipboard!" });
}

void TestFrame_MainlayerMenu::DeleteNote_data()
{
    QTest::addColumn<bool>("Deleted");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void TestFrame_MainlayerMenu::DeleteNote()
{
    QFETCH(bool, Deleted);
    TPanelMap Map;
    LoadTrails(Map, true);
    TGSMainlayer *Coast = SelectCoast(Map);
    // The button must be visible at first, or its being hidden after the delete would prove
    // nothing.
    QVERIFY(!Hidden(Map.Frame(0), "SpeedButton_Note"));
    Map.Dialogs.ButtonAnswers.enqueue(Deleted ? TMsgDlgBtn::mbYes : TMsgDlgBtn::mbNo);
    RunCommand(OpenMainlayerMenu(Map.Frame(0)), "Delete Note");
    QCOMPARE(Map.Dialogs.Texts("dialog"), QStringList { "Delete Note? 'Coast'?" });
    QCOMPARE(QFileInfo::exists(Coast->LayerDir() + "/notice.rtf"), !Deleted);
    // File, model path and button have to agree: after "yes" all three are gone, after "no" all
    // three remain.
    QCOMPARE(Coast->RTFNoticeFileNamePath().isEmpty(), Deleted);
    QCOMPARE(Hidden(Map.Frame(0), "SpeedButton_Note"), Deleted);
}

// The new folder is opened; once it holds a picture, "Reload Layer-Pictures"
// marks the main layer's item in every frame's refill.
void TestFrame_MainlayerMenu::CreatePictureDirectoryThenReload()
{
    TPanelMap Map;
    LoadTrails(Map);
    TGSMainlayer *Coast = SelectCoast(Map);
    TDesktopOpener Desktop;
    RunCommand(OpenMainlayerMenu(Map.Frame(0)), "Create Mainlayer-Picture Directory");
    const QString Folder = Coast->LayerDir() + "/pictures";
    QVERIFY(QFileInfo(Folder).isDir());
    QCOMPARE(Desktop.Opened, QList<QUrl> { QUrl::fromLocalFile(Folder) });
    // The picture is put on disk behind the model's back, so it takes the reload to get it into
    // LayerPictures and to add the mark to the radio text.
    Map.Sandbox.WriteJpeg("Map/layers/Trails/coast/pictures/cliff.jpg", 4, 4);
    RunCommand(OpenMainlayerMenu(Map.Frame(0)), "Reload Layer-Pictures");
    QCOMPARE(Coast->LayerPictures().size(), 1);
    QCOMPARE(RadioTexts(Map.Frame(0)), QStringList({ "Alpine", QStringLiteral("Coast") + QChar(0x274F) }));
    QStringList Strip;
    // The lambda writes to Strip by reference, so Strip is declared first and outlives the
    // binding, which holds until the test ends.
    const THookBinder<TDoShowLayerPictures> StripBinding(
        DoShowLayerPictures, [&Strip](const QStringList &Files, const QString &Folder, const QString &Title) {
            Strip << Files << Folder << Title;
        });
    RunCommand(OpenMainlayerMenu(Map.Frame(0)), "Show Mainlayer-Pictures");
    // The three hook arguments end up in one list: the file, the folder and the title. The title
    // is the plain caption, without the picture mark.
    QCOMPARE(Strip, QStringList({ Folder + "/cliff.jpg", Folder, "Coast" }));
}

// The title bar's menu: the group's folder, and the pictures linked to its
// main layers that exist, or a message when there are none.
void TestFrame_MainlayerMenu::GroupMenu()
{
    TPanelMap Map;
    LoadTrails(Map);
    QMenu *Menu = OpenGroupMenu(Map.Frame(0));
    QVERIFY(Menu);
    QCOMPARE(ItemStates(*Menu), QStringList({ "Open Layer-Group Directory", "Show Layergroup-Pictures" }));
    Menu->hide();
    TDesktopOpener Desktop;
    RunCommand(OpenGroupMenu(Map.Frame(0)), "Open Layer-Group Directory");
    QCOMPARE(Desktop.Opened, QList<QUrl> { QUrl::fromLocalFile(Map.Fixture.LayersPath() + "/Trails") });
    RunCommand(OpenGroupMenu(Map.Frame(0)), "Show Layergroup-Pictures");
    // The folders exist but no main layer has a linked picture yet, so a message appears in place
    // of the viewer.
    QCOMPARE(Map.Dialogs.Texts("message"), QStringList { "There are no pictures linked in the mainlayers!" });
    const QString Photo = Map.Sandbox.WriteJpeg("Map/photos/coast.jpg", 4, 4);
    SelectCoast(Map);
    Map.Dialogs.TextAnswers.enqueue(Photo);
    RunCommand(OpenMainlayerMenu(Map.Frame(0)), "Link Picture");
    ClickRadio(Map.Frame(0), "Alpine");
    // This file is never written. Alpine gets a link to it all the same, and the viewer's list
    // must leave it out and hold Coast's photo alone.
    Map.Dialogs.TextAnswers.enqueue(Map.Sandbox.Path("Map/photos/gone.jpg"));
    RunCommand(OpenMainlayerMenu(Map.Frame(0)), "Link Picture");
    QStringList Viewed;
    QTimer::singleShot(0, [&Viewed] {
        if (auto *Viewer = qobject_cast<TForm_Photoshot *>(QApplication::activeModalWidget())) {
            Viewed = Viewer->JPEGFileNamePathList();
            Viewer->reject();
        }
    });
    RunCommand(OpenGroupMenu(Map.Frame(0)), "Show Layergroup-Pictures");
    QCOMPARE(Viewed, QStringList { Photo });
}

void TestFrame_MainlayerMenu::CreateLayerNote_data()
{
    QTest::addColumn<bool>("Saved");
    QTest::newRow("saved") << true;
    QTest::newRow("not saved") << false;
}

// The notes editor opens on the main layer's "notice.rtf"; a saved note
// shows the note button.
void TestFrame_MainlayerMenu::CreateLayerNote()
{
    QFETCH(bool, Saved);
    TPanelMap Map;
    const TDM Dm(Map.Sandbox.Path());
    QStringList Edited;
    // Plays the notes editor by noting the path and reporting whether the user saved. It writes no
    // file, so the note path and the button below depend on the returned value.
    DM->FNotesEditor = [&Edited, Saved](const QString &Path) {
        Edited << Path;
        return Saved;
    };
    LoadTrails(Map);
    TGSMainlayer *Coast = SelectCoast(Map);
    QVERIFY(Hidden(Map.Frame(0), "SpeedButton_Note"));
    RunCommand(OpenMainlayerMenu(Map.Frame(0)), "Create Layer-Note");
    const QString NotePath = Coast->LayerDir() + "/notice.rtf";
    QCOMPARE(Edited, QStringList { NotePath });
    QCOMPARE(Coast->RTFNoticeFileNamePath(), Saved ? NotePath : QString());
    QCOMPARE(Hidden(Map.Frame(0), "SpeedButton_Note"), !Saved);
}

// With "Continue with new PNG-layer *edit*" checked, the new main layer is
// selected and the layer editor opens on a new PNG layer of it.
void TestFrame_MainlayerMenu::NewLayerContinuesWithANewPNGLayer()
{
    TPanelMap Map;
    LoadTrails(Map);
    QStringList Editor;
    // A null LayerImg means that the editor is to start a new PNG layer; the main layer's folder
    // name shows which one it was opened for.
    const THookBinder<TDoEditPNGLayer> EditorBinding(DoEditPNGLayer,
        [&Editor](TLayerGroupBase *, TGSMainlayer *Mainlayer, TLayerImg *LayerImg, TDoPostLayerEdit, TFrame_GSLayer *) {
            Editor << Mainlayer->LayerDirName() << (LayerImg ? QStringLiteral("existing") : QStringLiteral("new"));
        });
    RunCommand(OpenMainlayerMenu(Map.Frame(0)), "New Layer");
    TForm_NewLayer *Dialog = OpenDialog(Map.Frame(0));
    QVERIFY(Dialog);
    TypeInto(Dialog->Edit_LayerCaption, "Dunes");
    Dialog->CheckBox_NewLayerEdit->setChecked(true);
    // Trails has no group before it and the clipboard is empty, so the dialog has no condition to
    // offer and asks whether to go on. "Yes" lets OK finish.
    Map.Dialogs.ButtonAnswers.enqueue(TMsgDlgBtn::mbYes);
    QTest::mouseClick(Dialog->Button_OK, Qt::LeftButton);
    QCOMPARE(Map.Dialogs.Texts("dialog"), QStringList { "No conditions were defined. Go on anyway?" });
    QCOMPARE(CheckedText(Map.Frame(0)), QStringLiteral("Dunes"));
    // Without a prefix the caption "Dunes" gives the folder "dunes". The list holds one pair, so
    // the editor was opened once.
    QCOMPARE(Editor, QStringList({ "dunes", "new" }));
}

// The test class is declared in this .cpp, so the moc output has to be included after it for the
// slots to be linked in.
QTEST_MAIN(TestFrame_MainlayerMenu)
#include "tst_frame_mainlayermenu.moc"
