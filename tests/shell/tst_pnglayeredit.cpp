/*
 * Drives the PNG layer editor over real files and checks what it shows, saves and reports. All but
 * the last two tests build a TEditMap, which writes a small map into a sandbox, loads it and draws
 * it. They then queue dialog answers, hand WhenEditorShows what to do inside the editor, and call
 * EditPlain, which comes back once editing and saving are over. Answers and callback must
 * therefore be in place before that call. Results are read from disk, from the recorded dialog
 * texts and from Done. The last two tests go the same way through a main window.
 */
#include "mainprogram.h"

#include "editorscript.h"

#include "common/mapfixture.h"
#include "common/maploading.h"
#include "common/programconfig.h"
#include "common/sandbox.h"
#include "common/scripteddialogs.h"
#include "common/writefailures.h"

#include "editor/editorimage.h"
#include "editor/form_layereditor32.h"
#include "model/dm.h"
#include "model/gsmainlayer.h"
#include "model/kivoerror.h"
#include "model/layergroup.h"
#include "model/layergroupmgmt.h"
#include "model/layerimg.h"
#include "model/mapdocument.h"
#include "panel/frame_gslayer.h"
#include "panel/frame_gslayers.h"
#include "shell/form_main.h"
#include "shell/layereditpictures.h"
#include "shell/pnglayeredit.h"
#include "view/frame_mainimage32.h"
#include "view/frame_visiblelayercontrol.h"
#include "view/image32.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <functional>

// "Edit PNG-Layer": the editor over the map without the edited layer, the
// edited layer's own picture as the target, and the save that follows OK.
class TestPNGLayerEdit : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs these private slots in the order declared; a slot ending in _data fills the
    // table for its namesake, which then runs once for each row.
    void ComposedPictures_data();
    void ComposedPictures();
    void SaveAfterEditing_data();
    void SaveAfterEditing();
    void FailedWriteOffersTheDialogAgain();
    void FailedStepKeepsTheOldLayer_data();
    void FailedStepKeepsTheOldLayer();
    void FailedSymbolSettingsWriteIsShown_data();
    void FailedSymbolSettingsWriteIsShown();
    void MissingBackgroundIsRefused();
    void QuickWatchInTheEditor_data();
    void QuickWatchInTheEditor();
    void EditorRefusedWithoutItsSettings_data();
    void EditorRefusedWithoutItsSettings();
    void MainWindowShowsTheSavedLayer();
    void NewLayerWhoseListCannotBeStored_data();
    void NewLayerWhoseListCannotBeStored();
};

namespace {

// Opaque QRgb values, laid out as 0xAARRGGBB. The tables write a fully transparent pixel as 0u, so
// the alpha byte tells an empty pixel from a black one.
constexpr QRgb Grey = 0xff808080;
constexpr QRgb Red = 0xffff0000;
constexpr QRgb Blue = 0xff0000ff;
constexpr QRgb Yellow = 0xffffff00;
constexpr QRgb White = 0xffffffff;

// A map of 80 x 60 over a grey background; each PNG layer is of the map's
// size, transparent but for one square:
//   Base: Plain with "under" (blue 0..19) and "png" (red 0..39);
//         Other with "png" (yellow 60..79 x 40..59)
//   the global group: Frame with "png" (white 70..74 x 50..54)
// Base shows Plain, the global group Frame; Base is a "select all draw"
// group, which the editor's blend-layer control offers.
class TEditMap
{
public:
    // The steps depend on each other: the files must exist before ReadMap, the groups must be
    // loaded before a main layer can be selected, and Draw comes last so that the pictures in
    // Layers() match the selection.
    TEditMap()
        : Fixture(Sandbox)
        , Dm(Sandbox.Path())
    {
        // One flat colour, because the tests compare background pixels for equality although the
        // file is a JPEG.
        Sandbox.WriteJpeg(QStringLiteral("Map/background.jpg"), 80, 60, QColor::fromRgb(Grey));
        Fixture.WriteLayerGroupList({ QStringLiteral("<g draworder=\"1\" selectalldraw=\"1\">Base</g>") });
        Fixture.AddGroup("Base", "Base");
        // The order of the squares sets both the index and the stacking: "under" is layer 0 and
        // lies below "png", layer 1. At (5,5) both have colour, and red hides blue.
        WriteMainlayer(
            "layers/Base/Plain", { { "under", QRect(0, 0, 20, 20), Blue }, { "png", QRect(0, 0, 40, 40), Red } });
        WriteMainlayer("layers/Base/Other", { { "png", QRect(60, 40, 20, 20), Yellow } });
        WriteMainlayer("MainLayerGroup/Frame", { { "png", QRect(70, 50, 5, 5), White } });
        Loading.ReadMap(Fixture.MapPath());
        Loading.BuildView();
        Loading.Group("Base")->SetSelectedMainlayer(Mainlayer("Base", "Plain"));
        Loading.Group("MainLayerGroup")->SetSelectedMainlayer(Mainlayer("MainLayerGroup", "Frame"));
        Loading.View->Draw();
    }

    // Searches the group's main layers one by one for the folder name, with an exact,
    // case-sensitive match; null when there is none.
    TGSMainlayer *Mainlayer(const QString &Group, const QString &Dir) const
    {
        TLayerGroup *LayerGroup = Loading.Group(Group);
        for (int I = 0; I < LayerGroup->MainlayersCount(); ++I)
            if (LayerGroup->GetMainlayers(I)->DirName() == Dir)
                return LayerGroup->GetMainlayers(I);
        return nullptr;
    }

    // Refers to the view's own stack rather than a copy, so it is valid only as long as this
    // fixture and holds what the last Draw put there.
    const TBitmapLayerStack &Layers() const { return Loading.View->Image32_Main()->Layers(); }
    QString PlainFolder() const { return Fixture.MapPath() + QStringLiteral("/layers/Base/Plain"); }

    // Edits Plain's PNG layer Index (none: a new layer) as the frame's command does.
    void EditPlain(int Index)
    {
        // A negative Index turns into a null layer pointer, which asks for a new layer. The
        // callback adds the main layer to Done, so the size of Done tells how often it was run.
        TGSMainlayer *Plain = Mainlayer("Base", "Plain");
        TLayerImg *Img = Index < 0 ? nullptr : Plain->GetLayerImg(Index);
        EditPNGLayer(
            nullptr, Layers(), *Loading.Document, *Plain, Img, [this](TGSMainlayer *Edited) { Done.append(Edited); });
    }

    // Members are built in this order and destroyed in reverse. The program configuration is thus
    // on disk, and the scripted dialogs are in place, before Dm is built, and the sandbox outlives
    // all that was given its path.
    TSandbox Sandbox;
    const QString ProgramConfig = WriteProgramConfig(Sandbox);
    TMapFixture Fixture;
    TScriptedDialogs Dialogs;
    TDM Dm;
    TMapLoading Loading;
    QList<TGSMainlayer *> Done; // what PostLayerEdit was run with

private:
    // One layer of the fixture: Name is both its entry in the main layer's list and its file name
    // without ".png"; Rect and Colour describe the only part that is drawn.
    struct TSquare
    {
        const char *Name;
        QRect Rect;
        QRgb Colour;
    };

    // Writes the folder's config.xml, which lists the layers in the order given, and one picture
    // for each. A failed QVERIFY in here marks the test as failed but leaves only this helper, not
    // the test that called it.
    void WriteMainlayer(const QString &Folder, const QList<TSquare> &Squares) const
    {
        QString List;
        for (const TSquare &Square : Squares)
            List += QStringLiteral("<pnglayer>%1</pnglayer>").arg(QLatin1String(Square.Name));
        // The last part of the path serves as caption: "layers/Base/Plain" gives "Plain", the name
        // the editor's title is checked for.
        const QString Caption = Folder.section(QLatin1Char('/'), -1);
        Sandbox.WriteFile(QStringLiteral("Map/%1/config.xml").arg(Folder),
            QStringLiteral("<gslayer><caption>%1</caption><conditions><condition>none</condition></conditions>"
                           "<pnglayers>%2</pnglayers></gslayer>")
                .arg(Caption, List)
                .toUtf8());
        for (const TSquare &Square : Squares) {
            QImage Image(80, 60, QImage::Format_ARGB32);
            // A new QImage has undefined contents, so it has to be cleared before the square is
            // painted.
            Image.fill(Qt::transparent);
            // The painter is a temporary and ends with this statement, so painting is finished
            // before the picture is saved.
            QPainter(&Image).fillRect(Square.Rect, QColor::fromRgba(Square.Colour));
            QVERIFY(Image.save(Sandbox.Path(QStringLiteral("Map/%1/%2.png").arg(Folder, QLatin1String(Square.Name)))));
        }
    }
};

QRgb PixelOf(const QString &FileName, QPoint Where)
{
    // Decodes the file anew on each call, so a test sees what reached the disk and not a picture
    // still held in memory.
    return QImageReader(FileName).read().pixel(Where);
}

using TPixels = QList<QPair<QPoint, QRgb>>;

} // namespace

void TestPNGLayerEdit::ComposedPictures_data()
{
    QTest::addColumn<QString>("Group");
    QTest::addColumn<QString>("Dir");
    QTest::addColumn<int>("Index"); // -1: a new layer
    QTest::addColumn<TPixels>("Background");
    QTest::addColumn<TPixels>("Target");
    // Corner lies in both of Plain's squares, Middle only in the red one and Free in none. Frame
    // lies in the white square, and Other in the yellow one but outside the white.
    const QPoint Corner(5, 5), Middle(30, 30), Free(50, 10), Frame(72, 52), Other(65, 45);
    // Without "png" the blue of "under" comes out at Corner, while Middle falls through to the
    // grey map. The frame of the global group stays in the background.
    QTest::newRow("the top layer of the shown main layer")
        << "Base"
        << "Plain" << 1 << TPixels { { Corner, Blue }, { Middle, Grey }, { Frame, White } }
        << TPixels { { Corner, Red }, { Middle, Red }, { Free, 0u } };
    // Taking "under" away changes nothing to see in the background, as "png" covers it; its own
    // picture has blue at Corner and nothing at Middle, since blue ends at 19.
    QTest::newRow("the lower layer of the shown main layer")
        << "Base"
        << "Plain" << 0 << TPixels { { Corner, Red }, { Middle, Red }, { Frame, White } }
        << TPixels { { Corner, Blue }, { Middle, 0u } };
    // Nothing is left out of the background for a new layer, and its target starts fully
    // transparent.
    QTest::newRow("a new layer") << "Base"
                                 << "Plain" << -1 << TPixels { { Corner, Red }, { Free, Grey } }
                                 << TPixels { { Corner, 0u }, { Free, 0u } };
    // Base shows Plain, so the background keeps Plain's red and is grey where Other's square would
    // be. The yellow appears in the target only, which is therefore filled even for a main layer
    // that is not on view.
    QTest::newRow("a main layer the group does not show")
        << "Base"
        << "Other" << 0 << TPixels { { Corner, Red }, { Other, Grey }, { Frame, White } }
        << TPixels { { Other, Yellow }, { Corner, 0u } };
    // The global group is treated like the others: without its layer, grey shows at (72,52).
    QTest::newRow("the global group's layer")
        << "MainLayerGroup"
        << "Frame" << 0 << TPixels { { Corner, Red }, { Frame, Grey } } << TPixels { { Frame, White }, { Corner, 0u } };
}

// Calls the composing step alone, with no editor. The target has to be of the map's size whatever
// layer is edited, so that its pixels line up with the background.
void TestPNGLayerEdit::ComposedPictures()
{
    QFETCH(QString, Group);
    QFETCH(QString, Dir);
    QFETCH(int, Index);
    QFETCH(TPixels, Background);
    QFETCH(TPixels, Target);
    TEditMap Map;
    const TGSMainlayer *Mainlayer = Map.Mainlayer(Group, Dir);
    const TLayerEditPictures Pictures = ComposeLayerEditPictures(
        Map.Layers(), *Map.Loading.Document, *Mainlayer, Index < 0 ? nullptr : Mainlayer->GetLayerImg(Index));
    QVERIFY2(Pictures.Ok(), qPrintable(Pictures.Refusal));
    QCOMPARE(Pictures.Target.Width(), 80);
    QCOMPARE(Pictures.Target.Height(), 60);
    // The alpha byte is forced to 255 on the actual value, so only the colour of the background
    // counts here.
    for (const auto &[Where, Colour] : Background)
        QCOMPARE(Pictures.Background.Pixel(Where.x(), Where.y()) | 0xff000000u, Colour);
    // Compared with its alpha, since an undrawn part of the target must be transparent and not
    // merely black.
    for (const auto &[Where, Colour] : Target)
        QCOMPARE(Pictures.Target.Pixel(Where.x(), Where.y()), Colour);
}

// Chosen and Override are consumed in order while the save runs, so a row has to list just the
// answers its course asks for. Written and Done are separate because the callback can run though
// no file was written.
void TestPNGLayerEdit::SaveAfterEditing_data()
{
    QTest::addColumn<int>("Index"); // Plain's PNG layer; -1 for a new one
    QTest::addColumn<bool>("EditorOk");
    QTest::addColumn<bool>("Change");
    QTest::addColumn<bool>("ChooseFilename");
    QTest::addColumn<QStringList>("Chosen"); // the save dialog's answers, in order
    QTest::addColumn<QList<TMsgDlgBtn>>("Override"); // the answers to "File already exists! Override?"
    QTest::addColumn<int>("SaveDialogs");
    QTest::addColumn<QString>("Written"); // the file cleared, "" when none
    QTest::addColumn<bool>("Done");
    using TAnswers = QList<TMsgDlgBtn>;
    QTest::newRow("own file overwritten without a dialog")
        << 1 << true << true << false << QStringList() << TAnswers() << 0 << "png.png" << true;
    QTest::newRow("a new layer under the proposed name")
        << -1 << true << true << false << QStringList { "MainLayer2.png" } << TAnswers() << 1 << "MainLayer2.png"
        << true;
    // Only the base name of the answer counts: "/elsewhere/Fresh.PNG" ends up as "Fresh.png" in
    // the layer's own folder.
    QTest::newRow("a chosen folder is ignored and .png forced")
        << 1 << true << true << true << QStringList { "/elsewhere/Fresh.PNG" } << TAnswers() << 1 << "Fresh.png"
        << true;
    QTest::newRow("an existing file only after Yes") << 1 << true << true << true << QStringList { "MainLayer" }
                                                     << TAnswers { TMsgDlgBtn::mbYes } << 1 << "MainLayer.png" << true;
    // "under.png" exists, so the question comes and is answered with Cancel; the second dialog
    // returns "Fresh", which is free. That makes two save dialogs and one question.
    QTest::newRow("Cancel shows the dialog again") << 1 << true << true << true << QStringList { "under.png", "Fresh" }
                                                   << TAnswers { TMsgDlgBtn::mbCancel } << 2 << "Fresh.png" << true;
    // "png" becomes "png.png", the very file being edited, and so counts as overwriting it and not
    // as hitting a foreign file.
    QTest::newRow("its own name without a question")
        << 1 << true << true << true << QStringList { "png" } << TAnswers() << 1 << "png.png" << true;
    // No answer is queued for the one save dialog, which stands for cancelling it. Nothing is
    // written, yet the callback runs, because the editor itself was left with OK.
    QTest::newRow("save dialog cancelled")
        << -1 << true << true << false << QStringList() << TAnswers() << 1 << "" << true;
    QTest::newRow("no change") << 1 << true << false << false << QStringList() << TAnswers() << 0 << "" << true;
    // Leaving the editor by Cancel drops the change: no save dialog, no file and no callback.
    QTest::newRow("editor cancelled") << 1 << false << true << false << QStringList() << TAnswers() << 0 << "" << false;
}

// The fixture's folder holds MainLayer.png and MainLayer1.png besides the
// layers, so a new layer is proposed as MainLayer2.png.
void TestPNGLayerEdit::SaveAfterEditing()
{
    QFETCH(int, Index);
    QFETCH(bool, EditorOk);
    QFETCH(bool, Change);
    QFETCH(bool, ChooseFilename);
    QFETCH(QStringList, Chosen);
    QFETCH(QList<TMsgDlgBtn>, Override);
    QFETCH(int, SaveDialogs);
    QFETCH(QString, Written);
    QFETCH(bool, Done);
    TEditMap Map;
    const QDir Folder(Map.PlainFolder());
    // These two are in the folder but not in the main layer's list, so a proposal of
    // MainLayer2.png shows that the free name is looked for on disk.
    for (const QString Name : { "MainLayer.png", "MainLayer1.png" })
        QVERIFY(QImage(80, 60, QImage::Format_ARGB32).save(Folder.filePath(Name)));
    // The bytes of each file beforehand; afterwards only the file named in Written may differ.
    const QStringList Files = Folder.entryList(QDir::Files);
    QHash<QString, QByteArray> Before;
    for (const QString &Name : Files)
        Before[Name] = FileContent(Folder.filePath(Name));
    // Clearing takes place inside the editor, ahead of any save, so its Yes has to be queued
    // before the Override answers.
    if (Change)
        Map.Dialogs.ButtonAnswers.enqueue(TMsgDlgBtn::mbYes);
    Map.Dialogs.ButtonAnswers.append(Override);
    Map.Dialogs.TextAnswers.append(Chosen);
    QString Caption;
    WhenEditorShows(
        [&](TForm_LayerEditor32 &Editor) {
            Caption = Editor.windowTitle();
            // Base is the only group marked for "select all draw", so the tree has a single top
            // item, with Plain and Other below it.
            const auto *Tree = Editor.Panel_QuickWatch->findChild<QTreeWidget *>();
            QVERIFY(Tree);
            QCOMPARE(Tree->topLevelItemCount(), 1);
            QCOMPARE(Tree->topLevelItem(0)->childCount(), 2);
            if (Change)
                ClearTheLayer(Editor);
            Editor.CheckBox_ChooseFilename->setChecked(ChooseFilename);
        },
        EditorOk);

    Map.EditPlain(Index);

    QCOMPARE(Caption, Index < 0 ? "Edit PNG-File for Layer 'Plain' *NEW*" : "Edit PNG-File for Layer 'Plain'");
    QCOMPARE(Map.Done.size(), Done ? 1 : 0);
    // The question must come exactly as often as the row has answers for it, which also catches an
    // overwrite without asking.
    QCOMPARE(Map.Dialogs.Texts("dialog").count("File already exists! Override?"), Override.size());
    const QStringList Saves = Map.Dialogs.Texts("save");
    QCOMPARE(Saves.size(), SaveDialogs);
    // The same name is proposed each time, for an existing layer as for a new one, and again when
    // the dialog returns.
    for (const QString &Proposed : Saves)
        QCOMPARE(Proposed, "MainLayer2.png");
    // A file that turned up unexpectedly has no entry in Before and is compared with empty
    // content, so it fails the test too.
    for (const QString &Name : Folder.entryList(QDir::Files)) {
        if (Name == Written)
            QCOMPARE(qAlpha(PixelOf(Folder.filePath(Name), QPoint(5, 5))), 0);
        else
            QCOMPARE(FileContent(Folder.filePath(Name)), Before.value(Name));
    }
    // The loop visits only files that exist, so a file that was never written has to be caught
    // separately.
    if (!Written.isEmpty())
        QVERIFY(Folder.exists(Written));
}

// A write that fails says why and offers the save dialog again, as long as
// the edited picture exists.
void TestPNGLayerEdit::FailedWriteOffersTheDialogAgain()
{
    TEditMap Map;
    const QDir Folder(Map.PlainFolder());
    Map.Dialogs.ButtonAnswers.enqueue(TMsgDlgBtn::mbYes);
    Map.Dialogs.TextAnswers.enqueue(QStringLiteral("Saved.png"));
    WhenEditorShows(
        [&](TForm_LayerEditor32 &Editor) {
            ClearTheLayer(Editor);
            // A folder in place of png.png makes the write fail. The swap waits until the editor
            // is open, because the layer's picture has to be read from that file first.
            QVERIFY(QFile::remove(Folder.filePath("png.png")));
            QVERIFY(Folder.mkdir("png.png"));
        },
        true);

    // Errors are counted from here, so boxes recorded earlier do not matter.
    const qsizetype ErrorsBefore = Map.Dialogs.Texts("error").size();
    Map.EditPlain(1);

    QCOMPARE(Map.Dialogs.Texts("error").size(), ErrorsBefore + 1);
    QVERIFY(Map.Dialogs.Texts("error").constLast().contains("png.png"));
    QCOMPARE(Map.Dialogs.Texts("save").size(), 1);
    QCOMPARE(qAlpha(PixelOf(Folder.filePath("Saved.png"), QPoint(5, 5))), 0);
    QCOMPARE(Map.Done.size(), 1);
}

void TestPNGLayerEdit::FailedStepKeepsTheOldLayer_data()
{
    AddWriteFailureRows();
}

// Whichever step of the write fails, the layer's file stays byte for byte,
// the error box names it and the reason, and the drawing is offered for
// saving under another name.
void TestPNGLayerEdit::FailedStepKeepsTheOldLayer()
{
    QFETCH(TWriteFailure, Failure);
    TEditMap Map;
    const QString Own = Map.PlainFolder() + QStringLiteral("/png.png");
    const QByteArray Before = FileContent(Own);
    // Built before the folder is listed, so anything it might put there is part of both listings.
    const TFailingWrites Failing(Failure, Map.PlainFolder(), QStringLiteral("/png.png"));
    const QStringList Files = Tree(Map.PlainFolder());
    const qsizetype ErrorsBefore = Map.Dialogs.Texts("error").size();
    // The dialog checks are made inside the action and folded into its one result; outside, only
    // the outcome and the disk are looked at. No answer is queued for the save dialog, so it is
    // cancelled and no other file appears.
    const TChildOutcome Outcome = Failing.Run([&] {
        Map.Dialogs.ButtonAnswers.enqueue(TMsgDlgBtn::mbYes);
        WhenEditorShows(ClearTheLayer, true);
        Map.EditPlain(1);
        const QStringList Errors = Map.Dialogs.Texts("error").mid(ErrorsBefore);
        return Errors == QStringList { Failing.Reason(Own) } && Map.Dialogs.Texts("save").size() == 1
            && Map.Done.size() == 1;
    });
    // Has to come before the comparison, which would otherwise report a failure where the write
    // could not be made to fail at all.
    SKIP_WITHOUT_FAILING_WRITES(Outcome);
    QCOMPARE(Outcome, TChildOutcome::ActionTrue);
    QCOMPARE(FileContent(Own), Before);
    // The listing must match as well, so a failed write may not leave a half-written or temporary
    // file behind.
    QCOMPARE(Tree(Map.PlainFolder()), Files);
}

void TestPNGLayerEdit::FailedSymbolSettingsWriteIsShown_data()
{
    AddWriteFailureRows();
}

// The editor stores the symbol library's last picks when it closes; when
// that write fails the error box says so, the settings file stays, and the
// drawing is saved all the same (on a full disk it too is refused, and
// offered for saving under another name).
void TestPNGLayerEdit::FailedSymbolSettingsWriteIsShown()
{
    QFETCH(TWriteFailure, Failure);
    TEditMap Map;
    const QString Settings = Map.Sandbox.WriteFile(
        QStringLiteral("piclibsettings.xml"), "<?xml version=\"1.0\"?>\n<settings>\n <pngsize/>\n</settings>\n");
    const QByteArray Before = FileContent(Settings);
    const QString Own = Map.PlainFolder() + QStringLiteral("/png.png");
    // The failure is aimed at the settings file in the sandbox's root, not at the layer's folder.
    const TFailingWrites Failing(Failure, Map.Sandbox.Path(), QStringLiteral("/piclibsettings.xml"));
    const bool FullDisk = Failure == TWriteFailure::FullDisk;
    const qsizetype ErrorsBefore = Map.Dialogs.Texts("error").size();
    const TChildOutcome Outcome = Failing.Run([&] {
        Map.Dialogs.ButtonAnswers.enqueue(TMsgDlgBtn::mbYes);
        WhenEditorShows(ClearTheLayer, true);
        Map.EditPlain(1);
        // The order of the messages is part of the check: the settings are written as the editor
        // closes, before the drawing. Only on a full disk does a second error follow, with one
        // save dialog; otherwise the layer's file must already be cleared.
        QStringList Expected { Failing.Reason(Settings) };
        if (FullDisk)
            Expected << Failing.Reason(Own);
        return Map.Dialogs.Texts("error").mid(ErrorsBefore) == Expected
            && Map.Dialogs.Texts("save").size() == (FullDisk ? 1 : 0)
            && (FullDisk || qAlpha(PixelOf(Own, QPoint(5, 5))) == 0);
    });
    SKIP_WITHOUT_FAILING_WRITES(Outcome);
    QCOMPARE(Outcome, TChildOutcome::ActionTrue);
    QCOMPARE(FileContent(Settings), Before);
}

// The picture is removed after the map was loaded and drawn, so the refusal shows that composing
// needs the file on disk. The message has to name it, and neither editor nor callback may follow.
void TestPNGLayerEdit::MissingBackgroundIsRefused()
{
    TEditMap Map;
    QVERIFY(QFile::remove(Map.Fixture.MapPath() + QStringLiteral("/background.jpg")));
    const qsizetype ErrorsBefore = Map.Dialogs.Texts("error").size();
    Map.EditPlain(1);
    QCOMPARE(Map.Dialogs.Texts("error").size(), ErrorsBefore + 1);
    QVERIFY(Map.Dialogs.Texts("error").constLast().contains("background.jpg"));
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(Map.Done.isEmpty());
}

void TestPNGLayerEdit::QuickWatchInTheEditor_data()
{
    QTest::addColumn<int>("Preset"); // the percent button pressed, 0 for none
    QTest::addColumn<int>("Opacity");
    // Without a preset the control starts at 220. The presets are percentages of 255, rounded
    // down: 50% is 127.5 and gives 127.
    QTest::newRow("as watched") << 0 << 220;
    QTest::newRow("50%") << 50 << 127;
    QTest::newRow("100%") << 100 << 255;
}

// Watching "Other" in the editor draws its yellow square into the editor's
// overlay, which the editor blends over the background at the opacity the
// control sets; around the square the background shows.
void TestPNGLayerEdit::QuickWatchInTheEditor()
{
    QFETCH(int, Preset);
    QFETCH(int, Opacity);
    TEditMap Map;
    // Filled in while the editor is open and compared after it has closed; -1 stands for an
    // overlay that is not visible, which no row expects.
    int MasterAlpha = -1;
    QRgb Shown = 0;
    QRgb Beside = 0;
    WhenEditorShows(
        [&](TForm_LayerEditor32 &Editor) {
            auto *Control = Editor.Panel_QuickWatch->findChild<TFrame_VisibleLayerControl *>();
            QVERIFY(Control);
            const auto *Tree = Control->findChild<QTreeWidget *>();
            // "Other" is a child of the group's item, hence the recursive search; value(0) gives
            // null instead of failing when nothing matches.
            QTreeWidgetItem *Other
                = Tree->findItems(QStringLiteral("Other"), Qt::MatchExactly | Qt::MatchRecursive).value(0);
            QVERIFY(Other);
            Control->TreeView_MainLayerClick(Other);
            if (Preset > 0)
                Control->findChild<QPushButton *>(QStringLiteral("Button_Preset%1").arg(Preset))->click();
            MasterAlpha = Editor.BitmapLayerOverlay().Visible() ? Editor.BitmapLayerOverlay().MasterAlpha() : -1;
            // Takes what the widget really paints, blending included. (65,45) lies in the yellow
            // square and (50,10) outside all squares.
            const QImage Painted = Editor.Image_Main->grab().toImage();
            Shown = Painted.pixel(65, 45);
            Beside = Painted.pixel(50, 10);
        },
        false);

    Map.EditPlain(1);

    QCOMPARE(MasterAlpha, Opacity);
    QCOMPARE(Beside, Grey);
    // Yellow over grey 128: red and green rise towards 255, blue falls towards 0. At opacity 220
    // that is 128 + 127*220/255 = 237 and 128 - 128*220/255 = 18. A difference of 1 is allowed for
    // rounding.
    const int Mixed = 0x80 + (0xff - 0x80) * Opacity / 255;
    QVERIFY2(
        qAbs(qRed(Shown) - Mixed) <= 1 && qAbs(qGreen(Shown) - Mixed) <= 1, qPrintable(QString::number(Shown, 16)));
    QVERIFY2(qAbs(qBlue(Shown) - (0x80 - 0x80 * Opacity / 255)) <= 1, qPrintable(QString::number(Shown, 16)));
}

void TestPNGLayerEdit::EditorRefusedWithoutItsSettings_data()
{
    // Null and empty differ here: only a default-built QByteArray is null and leads to the file
    // being removed.
    QTest::addColumn<QByteArray>("LayerEditor"); // null: no "config.xml"
    QTest::addColumn<QString>("Reason");
    QTest::newRow("no configuration file") << QByteArray() << "config.xml";
    QTest::newRow("no layereditor section") << QByteArray("<other/>") << "layereditor";
    QTest::newRow("a quick size that is no number")
        << QByteArray("<layereditor><settings><defsize3>7.5</defsize3></settings></layereditor>") << "'7.5'";
}

// The editor does not open: the user is told why, the layer stays as it
// was and the map is not redrawn.
void TestPNGLayerEdit::EditorRefusedWithoutItsSettings()
{
    QFETCH(QByteArray, LayerEditor);
    QFETCH(QString, Reason);
    TEditMap Map;
    // The configuration is changed after the fixture has loaded the map, so only opening the
    // editor meets the broken file.
    if (LayerEditor.isNull())
        QVERIFY(QFile::remove(Map.ProgramConfig));
    else
        WriteProgramConfig(Map.Sandbox, LayerEditor);
    const QString Layer = Map.PlainFolder() + QStringLiteral("/png.png");
    const QByteArray Before = FileContent(Layer);
    bool EditorShown = false;
    // Guards against a hang: should a modal window open after all, its event loop fires this
    // timer, which notes the window and closes it. If none opens, EditorShown stays false.
    QTimer Closer;
    Closer.setSingleShot(true);
    connect(&Closer, &QTimer::timeout, [&EditorShown] {
        if (QWidget *Shown = QApplication::activeModalWidget()) {
            EditorShown = true;
            Shown->close();
        }
    });
    Closer.start(0);
    const qsizetype ErrorsBefore = Map.Dialogs.Texts("error").size();

    Map.EditPlain(1);

    QVERIFY(!EditorShown);
    QCOMPARE(Map.Dialogs.Texts("error").size(), ErrorsBefore + 1);
    QVERIFY2(
        Map.Dialogs.Texts("error").constLast().contains(Reason), qPrintable(Map.Dialogs.Texts("error").constLast()));
    QCOMPARE(FileContent(Layer), Before);
    QVERIFY(Map.Done.isEmpty());
}

// The frame's "Draw-Editor" command through the main window's hook: the first
// PNG layer of the selected main layer, smaller
// than the map, starts at its top-left corner; once saved over its own
// file, the map shows it at once and the global group is left as drawn.
void TestPNGLayerEdit::MainWindowShowsTheSavedLayer()
{
    // The map is added before the data module and the form are built, and the form needs the data
    // module, so this order has to stay.
    TProgram Program;
    Program.AddMap(QStringLiteral("Alpha"), AlphaColour);
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    QVERIFY(SelectAndLoad(Form, QStringLiteral("Alpha")));
    TFrame_GSLayer *Frame = Form.Frame_GSLayers()->Frame(0);
    const QList<QRadioButton *> Items = Frame->findChildren<QRadioButton *>();
    QCOMPARE(Items.size(), 1);
    Items.first()->click();
    TLayerGroup *Base = Form.LayerGroupMgmt()->GetLayerGroup(0);
    // A reference to the live state, while the two strings below it are copies; comparing the one
    // with the other afterwards tells whether a group was drawn again.
    const TVisualLayers &Global
        = Form.Frame_MainImage32()->GlobalMapLayerGroup()->LayerGroupVisualPresentation.VisualLayers;
    const QString GlobalDrawn = Global.LayerBase_ChangeTimeStamp_Drawed;
    const QString BaseDrawn = Base->LayerGroupVisualPresentation.VisualLayers.LayerBase_ChangeTimeStamp_Drawed;
    QCOMPARE(ComposedPixel(Form, QPoint(15, 15)), AlphaColour);
    Program.Dialogs.ButtonAnswers.enqueue(TMsgDlgBtn::mbYes);
    QRgb Started = 0;
    WhenEditorShows(
        [&](TForm_LayerEditor32 &Editor) {
            // Read before clearing: the layer's own colour at (15,15) shows that its smaller
            // picture was put at the top-left and not centred or stretched.
            Started = Editor.TargetBitmap().Pixel(15, 15);
            ClearTheLayer(Editor);
        },
        true);

    Frame->EditPNGDirect();

    QCOMPARE(Started, AlphaColour);
    QCOMPARE(Program.Dialogs.Texts("save").size(), 0);
    // The map must still be opaque where the layer was cleared, but no longer in the layer's
    // colour.
    QCOMPARE(qAlpha(ComposedPixel(Form, QPoint(15, 15))), 255);
    QVERIFY(qRed(ComposedPixel(Form, QPoint(15, 15))) < 200);
    QCOMPARE(ComposedPixel(Form, QPoint(2, 2)), AlphaColour);
    QVERIFY(Base->LayerGroupVisualPresentation.VisualLayers.LayerBase_ChangeTimeStamp_Drawed != BaseDrawn);
    QCOMPARE(Global.LayerBase_ChangeTimeStamp_Drawed, GlobalDrawn);
}

void TestPNGLayerEdit::NewLayerWhoseListCannotBeStored_data()
{
    AddWriteStepRows();
}

// A new layer's picture is written first; when the main layer's list then
// cannot be stored, the list stays byte for byte and the reason is thrown
// to the application's error box, while the picture stays on disk for the
// next reload of the list.
void TestPNGLayerEdit::NewLayerWhoseListCannotBeStored()
{
    QFETCH(TWriteFailure, Failure);
    TProgram Program;
    Program.AddMap(QStringLiteral("Alpha"), AlphaColour, true);
    const QString Plain = Program.Sandbox.Path(QStringLiteral("maps/Alpha/layers/Base/Plain"));
    const QString Config = Plain + QStringLiteral("/config.xml");
    // An empty list leaves no first PNG layer, so the command starts a new one. It has to be
    // written before the form loads the map.
    Program.Sandbox.WriteFile(QStringLiteral("maps/Alpha/layers/Base/Plain/config.xml"),
        "<gslayer><caption>Layer</caption><conditions><condition>none</condition></conditions>"
        "<pnglayers></pnglayers></gslayer>");
    QVERIFY(QFile::remove(Plain + QStringLiteral("/png.png")));
    const QByteArray Before = FileContent(Config);
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    QVERIFY(SelectAndLoad(Form, QStringLiteral("Alpha")));
    TFrame_GSLayer *Frame = Form.Frame_GSLayers()->Frame(0);
    Frame->findChildren<QRadioButton *>().first()->click();
    Program.Dialogs.ButtonAnswers.enqueue(TMsgDlgBtn::mbYes);
    // The picture is saved under this name outside the failing path, so only the later write of
    // config.xml is hit.
    Program.Dialogs.TextAnswers.enqueue(QStringLiteral("New.png"));
    WhenEditorShows(ClearTheLayer, true);
    const TFailingWrites Failing(Failure, Plain, QStringLiteral("Plain/config.xml"));
    QString Error;
    Failing.Run([&] {
        // The exception is caught inside the action and its text kept, so it can be compared with
        // the expected reason afterwards.
        try {
            Frame->EditPNGDirect();
        } catch (const EKivoError &Thrown) {
            Error = Thrown.Message();
        }
        return true;
    });
    QCOMPARE(Error, Failing.Reason(Config));
    QCOMPARE(FileContent(Config), Before);
    QVERIFY(QFileInfo::exists(Plain + QStringLiteral("/New.png")));
    // The reason travels by exception alone; a box shown here as well would tell the user twice.
    QCOMPARE(Program.Dialogs.Texts("error"), QStringList());
}

// Supplies main() with the QApplication the widgets need. The .moc file is included because a
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestPNGLayerEdit)
#include "tst_pnglayeredit.moc"
