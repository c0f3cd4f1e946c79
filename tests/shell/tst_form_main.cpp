/*
 * Runs the real main window on map folders laid out in a sandbox and checks widgets, model, drawn
 * pixels and files. Each test keeps one order: TProgram and its maps, then TDM on the sandbox
 * path, then TForm_Main, whose constructor fills the map list from the finished folders.
 * Destruction runs the other way round, so the window goes first and the folder last.
 * SelectAndLoad chooses a map by name and loads it, ComposedPixel tells by colour which map is
 * drawn, and Program.Dialogs records the boxes shown, so that an unexpected one is noticed.
 */
#include "mainprogram.h"

#include "common/desktopopener.h"
#include "common/picturefiles.h"
#include "common/sandbox.h"
#include "model/bitmaplayer.h"
#include "model/dm.h"
#include "model/kivoerror.h"
#include "model/layergroupmgmt.h"
#include "model/picturememory.h"
#include "panel/frame_gslayers.h"
#include "shell/form_main.h"
#include "view/frame_mainimage32.h"
#include "view/image32.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QtTest>

#include <cmath>
#include <memory>

// The main window's map catalogue and the loading of a map into the layer
// panel and the map view.
class TestForm_Main : public QObject
{
    Q_OBJECT

private slots:
    void StatusBarShowsVersionAndFolder();
    void ComboListsTheMaps_data();
    void ComboListsTheMaps();
    void LoadCreatesPanelAndDrawsView_data();
    void LoadCreatesPanelAndDrawsView();
    void LoadingAnotherMapReplacesPanelAndModel();
    void EveryLoadStartsCentredAt100Percent();
    void OpenMapPathOpensTheFolderOrSaysWhy_data();
    void OpenMapPathOpensTheFolderOrSaysWhy();
    void MapWithoutLayersShowsMessageAndStaysUsable();
    void UndecodableBackgroundIsSkippedWithOneMessage();
    void BrokenLayersConfigShowsTheErrorLog();
    void UnreadablePngLayerIsNamedAndTheMapLoads();
    void MapBeyondMemoryIsRefusedBeforeItsLayers();
    void NothingSelectedLoadsNothing();
    void LongFirstDrawShowsProgressInStatusBar();
    void ViewMenuRefreshesAndLeavesOutBoxes();
    void DrawEditorShowsOnlyForDirectEditMaps();
    void ClosingSavesTheNotes_data();
    void ClosingSavesTheNotes();
};

void TestForm_Main::StatusBarShowsVersionAndFolder()
{
    TProgram Program;
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    QCOMPARE(Form.StatusBarPanels[0]->text(), QStringLiteral("Ver 2.33 - by P.U.L.T.A"));
    QCOMPARE(Form.StatusBarPanels[2]->text(), Program.Sandbox.Path());
    // Before the first load the window shows a start picture in place of the panel and the map; a
    // successful load removes it.
    QVERIFY(Form.GetStarted() != nullptr);
    QVERIFY(!Form.GetStarted()->pixmap().isNull());
    // isHidden() is the widget's own state and means something here although the window itself is
    // never shown.
    QVERIFY(Form.Panel_Layers->isHidden());
    QVERIFY(Form.Panel_LeftMain->isHidden());
    QVERIFY(!Form.Memo_MapNotes->isEnabled());
}

void TestForm_Main::ComboListsTheMaps_data()
{
    QTest::addColumn<QStringList>("Folders");
    QTest::addColumn<QString>("Found");
    QTest::addColumn<QString>("Title");
    // In this row not even the "maps" folder exists, as the loop in the test creates nothing, and
    // the title stays empty.
    QTest::newRow("none") << QStringList() << QStringLiteral("0 Map(s) found") << QString();
    QTest::newRow("one") << QStringList { QStringLiteral("Alpha") } << QStringLiteral("1 Map(s) found")
                         << QStringLiteral("Folder 'maps'");
    QTest::newRow("three, also without layers")
        << QStringList { QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma") }
        << QStringLiteral("3 Map(s) found") << QStringLiteral("Folder 'maps'");
}

void TestForm_Main::ComboListsTheMaps()
{
    QFETCH(QStringList, Folders);
    QFETCH(QString, Found);
    QFETCH(QString, Title);
    TProgram Program;
    // Bare folders, with neither background nor layers, are enough to be listed.
    for (const QString &Folder : Folders)
        Program.Sandbox.MakeDir(QStringLiteral("maps/") + Folder);
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    QCOMPARE(Form.ComboBox_MapSelection->count(), Folders.size());
    for (int I = 0; I < Folders.size(); ++I)
        QCOMPARE(Form.ComboBox_MapSelection->itemText(I), Folders.at(I));
    // No map is preselected, so loading needs a choice first.
    QCOMPARE(Form.ComboBox_MapSelection->currentIndex(), -1);
    QCOMPARE(Form.Label_xMapsFound->text(), Found);
    QCOMPARE(Form.Label_MapsTitle->text(), Title);
    QVERIFY(Program.Dialogs.Shown.isEmpty());
}

void TestForm_Main::LoadCreatesPanelAndDrawsView_data()
{
    QTest::addColumn<QString>("MapName");
    QTest::addColumn<QRgb>("Colour");
    QTest::newRow("Alpha") << QStringLiteral("Alpha") << AlphaColour;
    QTest::newRow("Beta") << QStringLiteral("Beta") << BetaColour;
}

void TestForm_Main::LoadCreatesPanelAndDrawsView()
{
    QFETCH(QString, MapName);
    QFETCH(QRgb, Colour);
    TProgram Program;
    // Both maps exist in both rows. Their colours differ, so the pixel check below would notice if
    // the wrong one were loaded.
    Program.AddMap(QStringLiteral("Alpha"), AlphaColour);
    Program.AddMap(QStringLiteral("Beta"), BetaColour);
    // The notes go to the chosen map alone; the other has no notes file.
    Program.Sandbox.WriteFile(QStringLiteral("maps/") + MapName + QStringLiteral("/mapnotes.txt"), "note of the map");
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    QVERIFY(SelectAndLoad(Form, MapName));
    QVERIFY(Form.LayerGroupMgmt() != nullptr);
    QCOMPARE(Form.LayerGroupMgmt()->LayerGroupCount(), 1);
    QVERIFY(Form.Frame_GSLayers() != nullptr);
    QCOMPARE(Form.Frame_GSLayers()->FrameCount(), 1);
    QCOMPARE(Form.LoadedMapIndex(), Form.ComboBox_MapSelection->currentIndex());
    QCOMPARE(ComposedPixel(Form, QPoint(2, 2)), Colour);
    QVERIFY(Form.GetStarted() == nullptr);
    QVERIFY(!Form.Panel_Layers->isHidden());
    QVERIFY(!Form.Panel_LeftMain->isHidden());
    QVERIFY(Form.Memo_MapNotes->isEnabled());
    QCOMPARE(Form.Memo_MapNotes->toPlainText(), QStringLiteral("note of the map"));
    // Only the form of this field is checked: its text has to parse as a number in the current
    // locale, whatever the value.
    bool Number = false;
    QLocale().toDouble(Form.StatusBarPanels[1]->text(), &Number);
    QVERIFY(Number);
}

void TestForm_Main::LoadingAnotherMapReplacesPanelAndModel()
{
    TProgram Program;
    Program.AddMap(QStringLiteral("Alpha"), AlphaColour);
    Program.AddMap(QStringLiteral("Beta"), BetaColour);
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    QVERIFY(SelectAndLoad(Form, QStringLiteral("Alpha")));
    // A QPointer becomes null when its object is deleted. The old panel must therefore be gone by
    // the time the second load returns, not merely hidden or due for deletion.
    const QPointer<TFrame_GSLayers> OldPanel = Form.Frame_GSLayers();
    QVERIFY(SelectAndLoad(Form, QStringLiteral("Beta")));
    QVERIFY(OldPanel.isNull());
    QVERIFY(Form.Frame_GSLayers() != nullptr);
    QCOMPARE(ComposedPixel(Form, QPoint(2, 2)), BetaColour);
    QCOMPARE(Form.LoadedMapIndex(), 1);
    QVERIFY(Program.Dialogs.Shown.isEmpty());
}

// The first load shows the map view just before building it; a later load
// of another map forgets where the previous one was scrolled and zoomed.
void TestForm_Main::EveryLoadStartsCentredAt100Percent()
{
    TProgram Program;
    // Both backgrounds are meant to exceed the visible area, so that there is something to scroll.
    // They differ in size, so the centre of "North" is not the centre of "South".
    Program.AddMap(QStringLiteral("North"), AlphaColour, false, QSize(3000, 2400));
    Program.AddMap(QStringLiteral("South"), BetaColour, false, QSize(2000, 1600));
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    // The window is really shown, since scroll ranges depend on the size that the layout gives the
    // view.
    ShowActive(Form);
    const TFrame_MainImage32 *View = Form.Frame_MainImage32();
    const auto *Box = View->findChild<QScrollArea *>(QStringLiteral("ScrollBox_MainImage"));
    const auto Centred = [Box] {
        // A bar without range would count as centred for no reason, so it fails the check. The
        // half is a whole number: a maximum of 801 has its centre at 400.
        for (const QScrollBar *Bar : { Box->horizontalScrollBar(), Box->verticalScrollBar() })
            if (Bar->maximum() == 0 || Bar->value() != Bar->maximum() / 2)
                return false;
        return true;
    };
    QVERIFY(SelectAndLoad(Form, QStringLiteral("North")));
    QVERIFY(Centred());
    // Moves the view into the corner and changes the zoom, so the next load has something to undo.
    Box->horizontalScrollBar()->setValue(0);
    Box->verticalScrollBar()->setValue(0);
    View->findChild<QSlider *>(QStringLiteral("ScaleBar"))->setValue(-20);
    QVERIFY(SelectAndLoad(Form, QStringLiteral("South")));
    QCOMPARE(View->Image32_Main()->Scale(), 1.0);
    QVERIFY(Centred());
}

void TestForm_Main::OpenMapPathOpensTheFolderOrSaysWhy_data()
{
    QTest::addColumn<bool>("Refuses");
    QTest::newRow("the desktop opens it") << false;
    QTest::newRow("no file manager") << true;
}

void TestForm_Main::OpenMapPathOpensTheFolderOrSaysWhy()
{
    QFETCH(bool, Refuses);
    TProgram Program;
    Program.AddMap(QStringLiteral("Alpha"), AlphaColour);
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    // Selects the map without loading it: the action works on the selection.
    Form.ComboBox_MapSelection->setCurrentIndex(0);
    const QString Folder = Program.Sandbox.Path() + QStringLiteral("/maps/Alpha");
    // Takes the place of the desktop from here on, so it has to exist before the action is
    // triggered.
    TDesktopOpener Desktop(Refuses);
    Form.Action_OpenMapPath->trigger();
    QCOMPARE(Desktop.Opened, Refuses ? QList<QUrl>() : QList<QUrl> { QUrl::fromLocalFile(Folder) });
    // The message shows the folder with the platform's separators, while the URL above is built
    // from the plain path.
    const QStringList Expected { "'" + QDir::toNativeSeparators(Folder)
        + "' could not be opened: the desktop offers no program to open it." };
    QCOMPARE(Program.Dialogs.Texts("message"), Refuses ? Expected : QStringList());
}

void TestForm_Main::MapWithoutLayersShowsMessageAndStaysUsable()
{
    TProgram Program;
    Program.AddMap(QStringLiteral("Alpha"), AlphaColour);
    Program.Sandbox.MakeDir(QStringLiteral("maps/Empty"));
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    // A good map is loaded first, so the failed load below also has to clear away an existing
    // model and panel.
    QVERIFY(SelectAndLoad(Form, QStringLiteral("Alpha")));
    // A missing layers folder is an expected case: the load reports it in a message and returns
    // false without throwing.
    QVERIFY(!SelectAndLoad(Form, QStringLiteral("Empty")));
    const QString Expected = QStringLiteral("Verzeichnis '")
        + QDir::toNativeSeparators(Program.Sandbox.Path(QStringLiteral("maps/Empty/layers")))
        + QStringLiteral("' existiert nicht!");
    QCOMPARE(Program.Dialogs.Texts(QStringLiteral("message")), QStringList { Expected });
    QVERIFY(Form.LayerGroupMgmt() == nullptr);
    QVERIFY(Form.Frame_GSLayers() == nullptr);
    // The view itself outlives the failed load and is merely disabled; the next good load enables
    // it again.
    QVERIFY(!Form.Frame_MainImage32()->isEnabled());
    QVERIFY(SelectAndLoad(Form, QStringLiteral("Alpha")));
    QVERIFY(Form.Frame_MainImage32()->isEnabled());
    QCOMPARE(ComposedPixel(Form, QPoint(2, 2)), AlphaColour);
}

void TestForm_Main::UndecodableBackgroundIsSkippedWithOneMessage()
{
    TProgram Program;
    Program.AddMap(QStringLiteral("Alpha"), AlphaColour);
    Program.AddMap(QStringLiteral("Broken"), BetaColour);
    // Overwrites the background that AddMap wrote, leaving the rest of the map intact.
    Program.Sandbox.WriteFile(QStringLiteral("maps/Broken/background.jpg"), "no picture at all");
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    // The map is dropped while the list is being filled, so the error has been shown before
    // anything is selected.
    QCOMPARE(Form.ComboBox_MapSelection->count(), 1);
    QCOMPARE(Form.ComboBox_MapSelection->itemText(0), QStringLiteral("Alpha"));
    QCOMPARE(Form.Label_xMapsFound->text(), QStringLiteral("1 Map(s) found"));
    const QStringList Errors = Program.Dialogs.Texts(QStringLiteral("error"));
    QCOMPARE(Errors.size(), 1);
    QVERIFY(Errors.first().contains(QStringLiteral("Broken")));
    QVERIFY(SelectAndLoad(Form, QStringLiteral("Alpha")));
}

// The map still loads, without groups, after the error log named the file.
void TestForm_Main::BrokenLayersConfigShowsTheErrorLog()
{
    TProgram Program;
    Program.AddMap(QStringLiteral("Alpha"), AlphaColour);
    // The elements are never closed, so the file is not well-formed XML. It replaces the valid one
    // from AddMap.
    const QString Config = Program.Sandbox.WriteFile(QStringLiteral("maps/Alpha/layers/config.xml"), "<layers><g>Base");
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    QVERIFY(SelectAndLoad(Form, QStringLiteral("Alpha")));
    QCOMPARE(Program.Dialogs.Shown.size(), 1);
    QCOMPARE(Program.Dialogs.Shown.first().Kind, QStringLiteral("textlist"));
    QCOMPARE(Program.Dialogs.Shown.first().Caption, QStringLiteral("ErrorLog"));
    QCOMPARE(Program.Dialogs.Shown.first().Text,
        QStringLiteral("Datei '") + QDir::toNativeSeparators(Config)
            + QStringLiteral("' konnte nicht geöffnet werden!"));
    QCOMPARE(Form.LayerGroupMgmt()->LayerGroupCount(), 0);
    QCOMPARE(Form.Frame_GSLayers()->FrameCount(), 0);
    // With no groups left, this colour comes from the global main layer, which does not depend on
    // the broken file.
    QCOMPARE(ComposedPixel(Form, QPoint(2, 2)), AlphaColour);
}

// A broken overlay once made the whole load fail: the map was freed and
// the window left without panel.
void TestForm_Main::UnreadablePngLayerIsNamedAndTheMapLoads()
{
    TProgram Program;
    Program.AddMap(QStringLiteral("Alpha"), AlphaColour);
    // Spoils the picture of the global main layer; the layer in group "Base" keeps its valid one.
    const QString Png = Program.Sandbox.WriteFile(QStringLiteral("maps/Alpha/MainLayerGroup/Frame/png.png"), "cut off");
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    QVERIFY(SelectAndLoad(Form, QStringLiteral("Alpha")));
    const QStringList Errors = Program.Dialogs.Texts(QStringLiteral("error"));
    QCOMPARE(Errors.size(), 1);
    QVERIFY2(Errors.front().contains(Png), qPrintable(Errors.front()));
    QVERIFY(Form.Frame_GSLayers() != nullptr);
    QVERIFY(Form.Memo_MapNotes->isEnabled());
    // Draws once more: the count below stays at one, so a broken picture is reported once and not
    // at every redraw.
    Form.LayerFrameChanged();
    QCOMPARE(Program.Dialogs.Texts(QStringLiteral("error")).size(), 1);
}

// A background that fits in memory alone, but leaves no room for a
// converted copy or the layers drawn over it, used to be loaded until the
// machine ran out of memory.
void TestForm_Main::MapBeyondMemoryIsRefusedBeforeItsLayers()
{
    TProgram Program;
    Program.AddMap(QStringLiteral("Alpha"), AlphaColour);
    Program.AddMap(QStringLiteral("Huge"), BetaColour);
    // Side of a square picture that takes 45 % of the physical memory at four bytes a pixel. With
    // 16 GiB that is the root of about 1.93 billion, so 43962 pixels, or some 7.2 GiB; a second
    // copy would bring it to 90 %.
    const auto Side = quint32(std::sqrt(double(PhysicalMemoryBytes()) * 0.45 / 4));
    // The header claims the huge size and no pixel data follows, so the file stays tiny and the
    // refusal has to come from the claimed size.
    Program.Sandbox.WriteFile(QStringLiteral("maps/Huge/background.jpg"), PngHeaderOnly(Side, Side));
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    // Listing the map raises no complaint; the refusal belongs to the load.
    QVERIFY(Program.Dialogs.Shown.isEmpty());
    // Unlike a missing layers folder, this refusal leaves the load as an exception, so the test
    // has to catch it itself.
    try {
        SelectAndLoad(Form, QStringLiteral("Huge"));
        QFAIL("the map was loaded");
    } catch (const EKivoError &Error) {
        QVERIFY2(Error.Message().contains(QStringLiteral("would need")), qPrintable(Error.Message()));
    }
    QVERIFY(Form.Frame_GSLayers() == nullptr);
    // The refusal must not spoil the window for the next map.
    QVERIFY(SelectAndLoad(Form, QStringLiteral("Alpha")));
    QCOMPARE(ComposedPixel(Form, QPoint(2, 2)), AlphaColour);
}

void TestForm_Main::NothingSelectedLoadsNothing()
{
    TProgram Program;
    Program.AddMap(QStringLiteral("Alpha"), AlphaColour);
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    // Calls the load directly, with the combo box still at -1 as it is after construction.
    QVERIFY(!Form.LoadSelectedMap());
    QVERIFY(Form.LayerGroupMgmt() == nullptr);
    QCOMPARE(Form.LoadedMapIndex(), -1);
    QVERIFY(Form.GetStarted() != nullptr);
}

// The first draw of a map of five groups, made long by a draw-progress
// delay of none: the status bar's progress shows the counts it reaches, up
// to all the groups drawn, and goes when the map is drawn.
void TestForm_Main::LongFirstDrawShowsProgressInStatusBar()
{
    TProgram Program;
    Program.AddGroupsMap(QStringLiteral("Many"), 5);
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    ShowActive(Form);
    // Set before the load, because the first draw happens during it. With a delay of zero even a
    // quick draw counts as long.
    Form.Frame_MainImage32()->SetDrawProgressDelay(0);
    auto *Bar = Form.findChild<QProgressBar *>(QStringLiteral("ProgressBar_Draw"));
    QVERIFY(Bar && Bar->isHidden());
    QStringList Shown;
    // The text is taken at the moment of each change, since the bar is hidden again when the load
    // returns. Changes made while it is hidden are left out.
    connect(Bar, &QProgressBar::valueChanged, Bar, [Bar, &Shown] {
        if (Bar->isVisible())
            Shown << Bar->text();
    });
    QVERIFY(SelectAndLoad(Form, QStringLiteral("Many")));
    QVERIFY(!Shown.isEmpty());
    QVERIFY(Bar->maximum() > 1);
    // Both %1 take the maximum: if it were 5, the last text would end in "5 of 5 layer groups".
    QCOMPARE(Shown.last(), QStringLiteral("Drawing the map: %1 of %1 layer groups").arg(Bar->maximum()));
    QVERIFY(Bar->isHidden());
}

void TestForm_Main::ViewMenuRefreshesAndLeavesOutBoxes()
{
    TProgram Program;
    Program.AddMap(QStringLiteral("Alpha"), AlphaColour);
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    QVERIFY(SelectAndLoad(Form, QStringLiteral("Alpha")));
    // Refreshing loads the map afresh, so the old panel must be deleted and a new one take its
    // place.
    const QPointer<TFrame_GSLayers> Loaded = Form.Frame_GSLayers();
    Form.Action_Refresh->trigger();
    QVERIFY(Loaded.isNull());
    QVERIFY(Form.Frame_GSLayers() != nullptr);
    QCOMPARE(ComposedPixel(Form, QPoint(2, 2)), AlphaColour);

    QVERIFY(!Form.Frame_MainImage32()->DrawWithoutBoxes());
    // The action is a toggle: the first trigger checks it and leaves out the boxes, the second
    // brings them back.
    Form.Action_DrawWithoutBoxes->trigger();
    QVERIFY(Form.Action_DrawWithoutBoxes->isChecked());
    QVERIFY(Form.Frame_MainImage32()->DrawWithoutBoxes());
    Form.Action_DrawWithoutBoxes->trigger();
    QVERIFY(!Form.Frame_MainImage32()->DrawWithoutBoxes());
}

void TestForm_Main::DrawEditorShowsOnlyForDirectEditMaps()
{
    TProgram Program;
    Program.AddMap(QStringLiteral("Alpha"), AlphaColour, true);
    Program.AddMap(QStringLiteral("Beta"), BetaColour);
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    QVERIFY(SelectAndLoad(Form, QStringLiteral("Alpha")));
    QVERIFY(Form.Frame_MainImage32()->DrawEditorVisible());
    // Loading "Beta" after "Alpha" shows that the editor is taken away again, not just absent at
    // the start.
    QVERIFY(SelectAndLoad(Form, QStringLiteral("Beta")));
    QVERIFY(!Form.Frame_MainImage32()->DrawEditorVisible());
}

void TestForm_Main::ClosingSavesTheNotes_data()
{
    QTest::addColumn<QString>("Typed");
    QTest::addColumn<QByteArray>("Written");
    // The file ends in a line break even if the typed text does not. A break already typed is not
    // doubled, and empty notes give an empty file and not a lone line break.
    QTest::newRow("one line") << QStringLiteral("first") << QByteArray("first\n");
    QTest::newRow("two lines") << QStringLiteral("first\nsecond\n") << QByteArray("first\nsecond\n");
    QTest::newRow("empty") << QString() << QByteArray();
}

void TestForm_Main::ClosingSavesTheNotes()
{
    QFETCH(QString, Typed);
    QFETCH(QByteArray, Written);
    TProgram Program;
    Program.AddMap(QStringLiteral("Alpha"), AlphaColour);
    const QString NotesFile = Program.Sandbox.WriteFile(QStringLiteral("maps/Alpha/mapnotes.txt"), "old");
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    // With no map loaded, closing must write nothing, or the empty memo would wipe the notes on
    // disk.
    Form.close();
    QCOMPARE(FileContent(NotesFile), QByteArray("old"));
    QVERIFY(SelectAndLoad(Form, QStringLiteral("Alpha")));
    Form.Memo_MapNotes->setPlainText(Typed);
    // The same window is closed a second time, now with a map loaded, and this time the memo
    // replaces the old notes.
    Form.close();
    QCOMPARE(FileContent(NotesFile), Written);
    QVERIFY(Program.Dialogs.Shown.isEmpty());
}

QTEST_MAIN(TestForm_Main)
#include "tst_form_main.moc"
