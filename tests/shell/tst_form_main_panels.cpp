/*
 * Drives a real main window through Qt Test and checks what its folding layer panel, picture
 * menus, help viewer and map selection box show afterwards. Each test starts from nothing: a
 * TProgram supplies a sandbox folder, the test puts maps or pictures in it, then a TDM is built on
 * the sandbox path and a TForm_Main after it. Input comes as clicks, menu triggers, focus changes
 * and key presses, and the results are read back from the window's widgets, from Dm or from the
 * sandbox files. Picture viewers are separate windows, so they are looked up among the
 * application's top-level widgets.
 */
#include "mainprogram.h"

#include "model/dm.h"
#include "panel/frame_gslayers.h"
#include "panel/hooks.h"
#include "shell/form_main.h"
#include "viewer/form_photoshot.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QToolButton>
#include <QtTest>

// The main window's folding layer panel, its pictures menus and the map
// selection box's ways of loading a map.
class TestForm_MainPanels : public QObject
{
    Q_OBJECT

private slots:
    void CloseButtonFoldsAndUnfoldsThePanel();
    void FoldingDoesNothingWithoutAMap();
    // Qt Test calls the slot with the _data suffix first and then runs the slot of the same name
    // once for each row, so the two names must stay in step.
    void PicsMenusListTheJpegFiles_data();
    void PicsMenusListTheJpegFiles();
    void MapPicsFollowTheLoadedMap();
    void PicsMenuEntryOpensTheViewerOnItsMenu();
    void QuickSpotPictureOpensInTheViewer();
    void HelpShowsTheHelpPicturesModally();
    void HelpWithoutPicturesDoesNothing_data();
    void HelpWithoutPicturesDoesNothing();
    void ClosingTheListOrLeavingTheBoxLoadsANewMap();
    void EnterMovesTheFocusToGo();
    void ChooseMapFolderKeepsOnlyTheFolderName();
    void ChooseMapFolderCancelledChangesNothing();
};

namespace {

// The splitter's first entry is the layer panel's height in pixels. constFirst() needs a splitter
// with at least one child.
int LayerPanelHeight(const TForm_Main &Form)
{
    return Form.Splitter_MainTop->sizes().constFirst();
}

// Joins an entry's text with the file name at the end of its status tip, as in "a=a.jpg". The
// folder is cut off because the sandbox path is not a fixed text to compare with.
QStringList EntryTexts(const QMenu *Menu)
{
    QStringList Texts;
    for (const QAction *Entry : Menu->actions())
        Texts << Entry->text() + QLatin1Char('=') + QFileInfo(Entry->statusTip()).fileName();
    return Texts;
}

// Hidden viewers are left out, so one that is closed but not yet deleted no longer counts.
QList<TForm_Photoshot *> OpenViewers()
{
    QList<TForm_Photoshot *> Viewers;
    for (QWidget *Window : QApplication::topLevelWidgets())
        if (auto *Viewer = qobject_cast<TForm_Photoshot *>(Window); Viewer && Viewer->isVisible())
            Viewers << Viewer;
    return Viewers;
}

} // namespace

void TestForm_MainPanels::CloseButtonFoldsAndUnfoldsThePanel()
{
    TProgram Program;
    Program.AddGroupsMap(QStringLiteral("Chain"), 2);
    // Locals are destroyed in reverse order: the window goes first, then Dm, then the sandbox, so
    // the window never outlives what it was built on.
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    ShowActive(Form);
    QVERIFY(SelectAndLoad(Form, QStringLiteral("Chain")));
    QCOMPARE(LayerPanelHeight(Form), 216);
    QVERIFY(Form.Panel_FrameCheckInfo->isHidden());
    QVERIFY(Form.Frame_GSLayers()->isVisible());

    Form.SpeedButton_PanelLayerUpClose->click();
    QVERIFY(Form.Panel_Top->isHidden());
    QVERIFY(Form.Panel_FrameCheckInfo->isVisible());
    QVERIFY(Form.Frame_GSLayers()->isHidden());
    QCOMPARE(Form.Panel_FrameCheckInfo->text(), Form.Frame_GSLayers()->GetCheckInfo());
    QVERIFY(!Form.Panel_FrameCheckInfo->text().isEmpty());
    const int Folded = LayerPanelHeight(Form);
    QVERIFY(Folded < 60);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: a button at y 4 that is
    // 20 high has bottom() 23 and ends at 24. The folded panel is just that plus the height of the
    // info line.
    QCOMPARE(Folded,
        Form.SpeedButton_PanelLayerUpClose->geometry().bottom() + 1 + Form.Panel_FrameCheckInfo->sizeHint().height());

    Form.SpeedButton_PanelLayerUpClose->click();
    QCOMPARE(LayerPanelHeight(Form), 216);
    QVERIFY(Form.Panel_Top->isVisible());
    QVERIFY(Form.Panel_FrameCheckInfo->isHidden());

    // A panel dragged to another height unfolds to its own height first.
    Form.Splitter_MainTop->setSizes({ 150, 500 });
    Form.SpeedButton_PanelLayerUpClose->click();
    QCOMPARE(LayerPanelHeight(Form), 216);
    QVERIFY(Form.Panel_Top->isVisible());
}

void TestForm_MainPanels::FoldingDoesNothingWithoutAMap()
{
    TProgram Program;
    Program.AddGroupsMap(QStringLiteral("Chain"), 2);
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    ShowActive(Form);
    // A map exists in the sandbox but none is loaded, and that is the state in which the call must
    // leave the panel open.
    Form.SetLayerPanelExpanded(false);
    QVERIFY(Form.Panel_Top->isVisible());
    QVERIFY(Form.Panel_FrameCheckInfo->isHidden());
}

void TestForm_MainPanels::PicsMenusListTheJpegFiles_data()
{
    QTest::addColumn<QStringList>("Files"); // in the program's "globalpics"; empty: no folder
    QTest::addColumn<QString>("Title"); // empty: the menu stays hidden
    QTest::addColumn<QStringList>("Entries");
    QTest::newRow("no folder") << QStringList() << QString() << QStringList();
    QTest::newRow("no jpeg") << QStringList { QStringLiteral("readme.txt") } << QString() << QStringList();
    // b.jpg is written before a.jpg, yet a is expected first, so the row also checks sorting.
    // c.png is neither counted nor listed, which gives 2 for three files.
    QTest::newRow("two of three") << QStringList { QStringLiteral("b.jpg"), QStringLiteral("a.jpg"),
        QStringLiteral("c.png") } << QStringLiteral("Global Pics (2)")
                                  << QStringList { QStringLiteral("a=a.jpg"), QStringLiteral("b=b.jpg") };
}

void TestForm_MainPanels::PicsMenusListTheJpegFiles()
{
    QFETCH(QStringList, Files);
    QFETCH(QString, Title);
    QFETCH(QStringList, Entries);
    TProgram Program;
    for (const QString &File : Files)
        Program.Sandbox.WriteJpeg(QStringLiteral("globalpics/") + File, 8, 8);
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    // A QMenu is itself a popup that stays invisible until opened; whether its title appears in
    // the menu bar is a property of its menuAction(). That can be read without showing the window.
    QCOMPARE(Form.MenuItem_GlobalPics->menuAction()->isVisible(), !Title.isEmpty());
    if (!Title.isEmpty())
        QCOMPARE(Form.MenuItem_GlobalPics->title(), Title);
    QCOMPARE(EntryTexts(Form.MenuItem_GlobalPics), Entries);
}

void TestForm_MainPanels::MapPicsFollowTheLoadedMap()
{
    TProgram Program;
    Program.AddMap(QStringLiteral("Alpha"), AlphaColour);
    Program.AddMap(QStringLiteral("Beta"), BetaColour);
    for (const char *File : { "one.jpg", "two.jpg", "three.jpg", "four.jpg" })
        Program.Sandbox.WriteJpeg(QStringLiteral("maps/Alpha/globalpics/") + QLatin1String(File), 8, 8);
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    QVERIFY(!Form.MenuItem_MapPics->menuAction()->isVisible());
    QVERIFY(SelectAndLoad(Form, QStringLiteral("Alpha")));
    QVERIFY(Form.MenuItem_MapPics->menuAction()->isVisible());
    QCOMPARE(Form.MenuItem_MapPics->title(), QStringLiteral("Map Pics (4)"));
    // Beta has no pictures folder, so the menu filled for Alpha has to disappear again.
    QVERIFY(SelectAndLoad(Form, QStringLiteral("Beta")));
    QVERIFY(!Form.MenuItem_MapPics->menuAction()->isVisible());
}

void TestForm_MainPanels::PicsMenuEntryOpensTheViewerOnItsMenu()
{
    TProgram Program;
    for (const char *File : { "a.jpg", "b.jpg", "c.jpg" })
        Program.Sandbox.WriteJpeg(QStringLiteral("globalpics/") + QLatin1String(File), 40, 30);
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    ShowActive(Form);
    // Entries count from 0 in name order, so at(1) is b.jpg, and the viewer must report the same
    // index 1.
    Form.MenuItem_GlobalPics->actions().at(1)->trigger();
    const QList<TForm_Photoshot *> Viewers = OpenViewers();
    QCOMPARE(Viewers.size(), 1);
    TForm_Photoshot *Viewer = Viewers.first();
    QCOMPARE(QFileInfo(Viewer->PicturePath()).fileName(), QStringLiteral("b.jpg"));
    QCOMPARE(Viewer->ListIndex(), 1);
    // The limit is 80 % of the window, each side rounded by itself: a window of 1001 x 700 gives
    // 801 x 560.
    QCOMPARE(Viewer->MaxWidthHeight(), QPoint(qRound(0.8 * Form.width()), qRound(0.8 * Form.height())));
    QVERIFY(!Viewer->Proportional());
    QVERIFY(!Viewer->isModal());
    // The QPointer turns null when the viewer is deleted, so it can be tested after close() where
    // the plain pointer could not. The wait allows for a deletion that happens in the event loop.
    const QPointer<TForm_Photoshot> Closed = Viewer;
    Viewer->close();
    QTRY_VERIFY(Closed.isNull());
}

void TestForm_MainPanels::QuickSpotPictureOpensInTheViewer()
{
    TProgram Program;
    const QString File = Program.Sandbox.WriteJpeg(QStringLiteral("maps/Spot/120-45@Old Mill.jpg"), 40, 30);
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    TQuickSpotPicture Spot(File, false);
    DoShowQuickSpotPicture(&Spot);
    const QList<TForm_Photoshot *> Viewers = OpenViewers();
    QCOMPARE(Viewers.size(), 1);
    QCOMPARE(Viewers.first()->PicturePath(), File);
    QCOMPARE(Viewers.first()->windowTitle(), QStringLiteral("Photo-Shot - ") + File);
    QVERIFY(!Viewers.first()->Proportional());
    // Leaves no visible viewer behind that OpenViewers() could count in a later test.
    Viewers.first()->close();
}

void TestForm_MainPanels::HelpShowsTheHelpPicturesModally()
{
    TProgram Program;
    Program.Sandbox.WriteJpeg(QStringLiteral("help/2 layers.jpg"), 40, 30);
    Program.Sandbox.WriteJpeg(QStringLiteral("help/1 start.jpg"), 40, 30);
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    ShowActive(Form);
    QString Shown;
    bool Modal = false;
    // Must be queued before the trigger, which does not return while the modal viewer is open; the
    // timer fires inside the viewer's own event loop. The results are carried out in Shown and
    // Modal because a failed check in here would leave only the lambda. With no viewer open, Shown
    // stays empty and the comparison after the trigger fails.
    QTimer::singleShot(0, &Form, [&] {
        const QList<TForm_Photoshot *> Viewers = OpenViewers();
        if (Viewers.size() != 1)
            return;
        Shown = QFileInfo(Viewers.first()->PicturePath()).fileName();
        Modal = Viewers.first()->isModal();
        // Closing ends the modal loop and lets trigger() return.
        Viewers.first()->close();
    });
    Form.Action_Help->trigger();
    // This file was written second, so the first picture is chosen by name and not by creation.
    QCOMPARE(Shown, QStringLiteral("1 start.jpg"));
    QVERIFY(Modal);
    QVERIFY(OpenViewers().isEmpty());
}

void TestForm_MainPanels::HelpWithoutPicturesDoesNothing_data()
{
    QTest::addColumn<bool>("Folder");
    QTest::newRow("no help folder") << false;
    QTest::newRow("help folder without jpeg") << true;
}

void TestForm_MainPanels::HelpWithoutPicturesDoesNothing()
{
    QFETCH(bool, Folder);
    TProgram Program;
    if (Folder)
        Program.Sandbox.WriteFile(QStringLiteral("help/readme.txt"), "text");
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    Form.Action_Help->trigger();
    QVERIFY(OpenViewers().isEmpty());
    QVERIFY(Program.Dialogs.Shown.isEmpty());
}

void TestForm_MainPanels::ClosingTheListOrLeavingTheBoxLoadsANewMap()
{
    TProgram Program;
    Program.AddMap(QStringLiteral("Alpha"), AlphaColour);
    Program.AddMap(QStringLiteral("Beta"), BetaColour);
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    ShowActive(Form);
    Form.ComboBox_MapSelection->setFocus();
    Form.ComboBox_MapSelection->setCurrentIndex(0);
    // Stands for the user closing the list; the popup need not have been opened.
    Form.ComboBox_MapSelection->hidePopup();
    QTRY_VERIFY(Form.Button_MapLoad->hasFocus());
    QCOMPARE(Form.LoadedMapIndex(), 0);
    // The frame's identity shows whether a map was loaded anew: the same pointer means the map was
    // kept, a null one that the old frame was destroyed.
    const QPointer<TFrame_GSLayers> Loaded = Form.Frame_GSLayers();
    QVERIFY(Loaded);

    // Leaving the box with the loaded map still selected keeps it.
    Form.ComboBox_MapSelection->setFocus();
    Form.Memo_MapNotes->setFocus();
    QCOMPARE(Form.Frame_GSLayers(), Loaded.data());

    Form.ComboBox_MapSelection->setFocus();
    Form.ComboBox_MapSelection->setCurrentIndex(1);
    // Taking the focus from the box triggers the load. The checks follow without waiting, so the
    // load and the removal of the old frame must both be finished when setFocus() returns.
    Form.Memo_MapNotes->setFocus();
    QCOMPARE(Form.LoadedMapIndex(), 1);
    QVERIFY(Loaded.isNull());
}

void TestForm_MainPanels::EnterMovesTheFocusToGo()
{
    TProgram Program;
    Program.AddMap(QStringLiteral("Alpha"), AlphaColour);
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    ShowActive(Form);
    Form.ComboBox_MapSelection->setFocus();
    Form.ComboBox_MapSelection->setCurrentIndex(0);
    QTest::keyClick(Form.ComboBox_MapSelection, Qt::Key_Return);
    QVERIFY(Form.Button_MapLoad->hasFocus());
    QCOMPARE(Form.LoadedMapIndex(), 0);
}

void TestForm_MainPanels::ChooseMapFolderKeepsOnlyTheFolderName()
{
    TProgram Program;
    Program.AddMap(QStringLiteral("Alpha"), AlphaColour);
    Program.Sandbox.MakeDir(QStringLiteral("other/One"));
    Program.Sandbox.MakeDir(QStringLiteral("other/Two"));
    // An empty folder with the same last name as "other", which holds the maps One and Two.
    // Finding 2 maps after choosing this one proves that only the name "other" was taken and
    // looked up beside the program.
    Program.Sandbox.MakeDir(QStringLiteral("deep/er/other"));
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    QVERIFY(SelectAndLoad(Form, QStringLiteral("Alpha")));
    // The answer has to be queued before the trigger, because the dialog is answered while the
    // action runs.
    Program.Dialogs.TextAnswers.enqueue(Program.Sandbox.Path(QStringLiteral("deep/er/other")));
    Form.Action_ChooseMapFolder->trigger();
    QCOMPARE(Program.Dialogs.Shown.constLast().Caption, QStringLiteral("Selecte Map-Directory as structure-template"));
    QCOMPARE(Dm.FPrgConfig.ActualMapFilder, QStringLiteral("other"));
    QCOMPARE(Form.Label_xMapsFound->text(), QStringLiteral("2 Map(s) found"));
    QCOMPARE(Form.Label_MapsTitle->text(), QStringLiteral("Folder 'other'"));
    // Alpha was loaded before, so the change of folder must also clear the selection and hide its
    // layers.
    QCOMPARE(Form.ComboBox_MapSelection->currentIndex(), -1);
    QVERIFY(Form.Panel_Layers->isHidden());
    // The new folder is held in Dm only; at this point the configuration file still names the old
    // one.
    QVERIFY(FileContent(Program.Sandbox.Path(QStringLiteral("config.xml"))).contains("<mapfolder>maps</mapfolder>"));
}

void TestForm_MainPanels::ChooseMapFolderCancelledChangesNothing()
{
    TProgram Program;
    Program.AddMap(QStringLiteral("Alpha"), AlphaColour);
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    // No answer is queued, which here plays the part of a cancelled dialog.
    Form.Action_ChooseMapFolder->trigger();
    QCOMPARE(Dm.FPrgConfig.ActualMapFilder, QStringLiteral("maps"));
    QCOMPARE(Form.ComboBox_MapSelection->count(), 1);
}

QTEST_MAIN(TestForm_MainPanels)
#include "tst_form_main_panels.moc"
