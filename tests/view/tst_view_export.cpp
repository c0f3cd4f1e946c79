/*
 * Tests the map view's JPEG export by pressing its save button against a small sandboxed map and
 * examining what is left on disk. An answer for the save dialog is queued first, then the click
 * runs the whole export, and the scripted dialogs keep a record of what was shown. Picture content
 * is judged against a second rendering made without the view; failures are judged by comparing the
 * bytes of a file written beforehand. The progress callbacks serve both to observe an export and
 * to interfere with it. The size rule is checked on its own, without a map.
 */
#include "common/fulldisk.h"
#include "common/pixeldifference.h"
#include "common/sandbox.h"
#include "common/writefailures.h"
#include "viewmap.h"

#include "model/bitmap32.h"
#include "model/bitmapio.h"
#include "model/composedjpeg.h"
#include "model/layergroup.h"
#include "model/mapcompose.h"
#include "model/mapdocument.h"
#include "view/frame_mainimage32.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QThreadPool>
#include <QtTest>

#include <unistd.h>

// "Save as JPEG" of the map view: the file holds the composed map as the
// renderer of kivo-cli makes it, the name comes from the save dialog, and
// every failure is told while an existing file stays as it was.
class TestViewExport : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs each slot with the one of the same name ending in _data and runs it once per
    // row, so the two names must change together.
    void ExportHoldsTheComposedMap_data();
    void ExportHoldsTheComposedMap();
    void DialogAndChosenName_data();
    void DialogAndChosenName();
    void CancelWritesNothing();
    void NameWithoutExtensionAsksBeforeReplacing();
    void ProgressRunsToTheLastRow();
    void ProgressSaysWhatItCounts();
    void StoppedExportKeepsTheOldFile();
    void FullDiskKeepsTheOldFile();
    void FailedStepKeepsTheOldFile_data();
    void FailedStepKeepsTheOldFile();
    void FailureIsToldAfterTheProgress();
    void ReadOnlyFolderIsReported();
    void EmptyMapIsRefused();
    void JpegSizeRule_data();
    void JpegSizeRule();
};

namespace {

// The composed map with Options as encoded by Qt's JPEG writer at quality 80
// and read back: what the exported file must show.
QImage RenderedJpeg(const TViewMap &Map, const TComposeOptions &Options)
{
    const QString Background = Map.Map->BackgroundImageFileNamePath();
    // Handed over as a function, so the background is loaded when the composer calls it; the
    // captured path has to outlive the ComposeMap call.
    const TBitmapSource Source = [&Background] {
        TBitmap32 Picture;
        LoadJPEGToBitmap(&Picture, Background);
        return Picture;
    };
    const TRect &Bounds = Map.Map->BGRect();
    const TBitmap32 Composed
        = ComposeMap(QSize(Bounds.Width(), Bounds.Height()), Source, *Map.Loading.Document, Options);
    QBuffer Buffer;
    Buffer.open(QIODevice::WriteOnly);
    QImageWriter Writer(&Buffer, "jpeg");
    // JPEG loses detail, so the reference has to pass through the same encoding at the same
    // quality; the raw composed pixels would differ from any exported file.
    Writer.setQuality(80);
    // JPEG stores no alpha channel, so the picture is reduced to plain RGB before it is encoded.
    Writer.write(Composed.Image().convertToFormat(QImage::Format_RGB32));
    return QImage::fromData(Buffer.data(), "jpeg");
}

// Clicks "Save as JPEG" of Map's view answering the save dialog with Chosen.
void SaveAs(TViewMap &Map, const QString &Chosen)
{
    // The answer must be in the queue before the click, because the dialog asks for it while the
    // click is still being handled.
    Map.Dialogs.TextAnswers.enqueue(Chosen);
    Map.View->Button_SaveAsJPEGClick();
}

} // namespace

void TestViewExport::ExportHoldsTheComposedMap_data()
{
    QTest::addColumn<QString>("BaseLayer");
    QTest::addColumn<bool>("BaseHidden");
    QTest::addColumn<float>("Zoom");
    QTest::addColumn<bool>("ChosenAfterDraw");
    // The Zoom column has no counterpart in the expected picture: whatever the zoom, the same 80 x
    // 60 pixels must come out.
    QTest::newRow("Plain") << "Plain" << false << 1.0f << false;
    QTest::newRow("Other") << "Other" << false << 1.0f << false;
    QTest::newRow("Base hidden by its frame") << "Plain" << true << 1.0f << false;
    QTest::newRow("zoomed out") << "Plain" << false << 0.5f << false;
    QTest::newRow("zoomed in") << "Other" << false << 3.0f << false;
    // Base's layer is read, between the layers the view holds below and above it.
    QTest::newRow("Base chosen after the draw") << "Other" << false << 1.0f << true;
}

void TestViewExport::ExportHoldsTheComposedMap()
{
    QFETCH(QString, BaseLayer);
    QFETCH(bool, BaseHidden);
    QFETCH(float, Zoom);
    QFETCH(bool, ChosenAfterDraw);
    TViewMap Map;
    Map.Load();
    Map.View->ZoomTo(Zoom);
    TLayerGroup *Base = Map.Group("Base");
    // Drawing before the selection changes leaves the view holding Base's former layer, so the
    // export passes only if it goes by the new selection instead of what was last drawn.
    if (ChosenAfterDraw)
        Map.View->Draw();
    Base->SetSelectedMainlayer(FindMainlayer(Base, BaseLayer));
    // Hiding is set here on the view's side only; the reference learns of it separately through
    // HiddenGroups below.
    Base->LayerGroupVisualPresentation.VisualLayers.HiddenByFrame = BaseHidden;
    if (!ChosenAfterDraw)
        Map.View->Draw();
    const QString File = Map.Sandbox.Path("Export.jpg");
    SaveAs(Map, File);
    QCOMPARE(Map.Dialogs.Texts("error"), QStringList());
    TComposeOptions Options;
    if (BaseHidden)
        Options.HiddenGroups.insert(Base);
    const QImage Exported(File);
    QCOMPARE(Exported.size(), QSize(80, 60));
    // An empty string means that no pixel differs; otherwise the text lands in the failure
    // message.
    QCOMPARE(FirstPixelDifference(RenderedJpeg(Map, Options), Exported), QString());
}

void TestViewExport::DialogAndChosenName_data()
{
    QTest::addColumn<QString>("Chosen");
    QTest::addColumn<QString>("Written");
    QTest::newRow("proposed name") << "MyMap.jpg"
                                   << "MyMap.jpg";
    // The extension is added only where there is none: "Plan" becomes "Plan.jpg", while
    // "Plan.jpeg" in the next row stays as typed.
    QTest::newRow("no extension") << "Plan"
                                  << "Plan.jpg";
    QTest::newRow("other extension kept") << "Plan.jpeg"
                                          << "Plan.jpeg";
}

void TestViewExport::DialogAndChosenName()
{
    QFETCH(QString, Chosen);
    QFETCH(QString, Written);
    TViewMap Map;
    Map.Load();
    Map.View->Draw();
    SaveAs(Map, Map.Sandbox.Path(Chosen));
    // Exactly one dialog also rules out an error box and a question about replacing, since those
    // would be recorded here too.
    QCOMPARE(Map.Dialogs.Shown.size(), 1);
    QCOMPARE(Map.Dialogs.Shown[0].Kind, QStringLiteral("save"));
    QCOMPARE(Map.Dialogs.Shown[0].Caption, QStringLiteral("Save Image"));
    QCOMPARE(Map.Dialogs.Shown[0].Text, QStringLiteral("MyMap.jpg"));
    QCOMPARE(Map.Dialogs.FileDialogFolders, QStringList { QDir::currentPath() });
    QCOMPARE(Map.Dialogs.FileDialogFilters, QStringList { QStringLiteral("JPEG-File (*.jpg)") });
    QCOMPARE(QImage(Map.Sandbox.Path(Written)).size(), QSize(80, 60));
}

void TestViewExport::CancelWritesNothing()
{
    TViewMap Map;
    Map.Load();
    Map.View->Draw();
    // Taken after the draw, so that any difference found later can only stem from the click.
    const QStringList Before = Tree(Map.Sandbox.Path());
    // No answer was queued, which stands for a save dialog that the user cancels.
    Map.View->Button_SaveAsJPEGClick();
    QCOMPARE(Map.Dialogs.Shown.size(), 1);
    QCOMPARE(Tree(Map.Sandbox.Path()), Before);
}

// The dialog asked about "Plan", so the existing "Plan.jpg" is asked about.
void TestViewExport::NameWithoutExtensionAsksBeforeReplacing()
{
    TViewMap Map;
    Map.Load();
    Map.View->Draw();
    const QString Existing = Map.Sandbox.WriteFile("Plan.jpg", "old");
    // The first round refuses and must leave "old" in place; the second agrees, and the file must
    // then decode as a picture, which "old" could not.
    Map.Dialogs.ButtonAnswers.enqueue(TMsgDlgBtn::mbNo);
    SaveAs(Map, Map.Sandbox.Path("Plan"));
    QCOMPARE(Map.Dialogs.Texts("dialog").size(), 1);
    QCOMPARE(FileContent(Existing), QByteArray("old"));
    Map.Dialogs.ButtonAnswers.enqueue(TMsgDlgBtn::mbYes);
    SaveAs(Map, Map.Sandbox.Path("Plan"));
    QCOMPARE(QImage(Existing).size(), QSize(80, 60));
}

void TestViewExport::ProgressRunsToTheLastRow()
{
    TViewMap Map;
    Map.Load();
    Map.View->Draw();
    QList<QPair<int, int>> Told;
    int Hidden = 0;
    // Without a delay even this quick export reports progress; otherwise Told could stay empty.
    Map.View->SetDrawProgressDelay(0);
    Map.View->SetDoShowDrawProgress([&](int Done, int Total) { Told.append({ Done, Total }); }, [&] { ++Hidden; });
    SaveAs(Map, Map.Sandbox.Path("Export.jpg"));
    QVERIFY(!Told.isEmpty());
    const int Total = Told.last().second;
    // The map has 60 rows, so a total of exactly 60 would mean that the groups were not counted.
    QVERIFY2(Total > 60, "a step for every row of the 60 and every group");
    QCOMPARE(Told.last().first, Total);
    // The total must stay fixed from the first report on, while the count may repeat a value but
    // never fall.
    for (qsizetype I = 1; I < Told.size(); ++I) {
        QCOMPARE(Told[I].second, Total);
        QVERIFY(Told[I].first >= Told[I - 1].first);
    }
    QCOMPARE(Hidden, 1);
}

// A draw counts layer groups; an export counts them and then the rows.
void TestViewExport::ProgressSaysWhatItCounts()
{
    TViewMap Map;
    Map.Load();
    QStringList Formats;
    Map.View->SetDrawProgressDelay(0);
    // The format is read inside the callback, while the draw or export it describes is still
    // running.
    Map.View->SetDoShowDrawProgress([&](int, int) { Formats << Map.View->DrawProgressFormat(); }, [] {});
    Map.View->Draw();
    QVERIFY(!Formats.isEmpty());
    QCOMPARE(Formats.last(), QStringLiteral("Drawing the map: %v of %m layer groups"));
    // Drops the texts of the draw, so that first() below belongs to the export.
    Formats.clear();
    SaveAs(Map, Map.Sandbox.Path("Export.jpg"));
    QVERIFY(!Formats.isEmpty());
    QCOMPARE(Formats.first(), QStringLiteral("Saving the map: %v of %m layer groups and rows"));
    QCOMPARE(Formats.last(), Formats.first());
}

// Stopped at a word of progress, while bands are still composed on workers;
// the stop ends with that export.
void TestViewExport::StoppedExportKeepsTheOldFile()
{
    // 600 rows instead of 60 leave plenty of work outstanding when the stop arrives.
    TViewMap Map(QSize(80, 600));
    Map.Load();
    Map.View->Draw();
    const QString Existing = Map.Sandbox.WriteFile("Export.jpg", "old");
    Map.View->SetDrawProgressDelay(0);
    Map.View->SetDoShowDrawProgress(
        [&](int Done, int) {
            // A draw of this map counts three groups, so a count above 3 means that the export has
            // reached the rows.
            if (Done > 3)
                Map.View->StopDraw();
        },
        [] {});
    SaveAs(Map, Existing);
    QCOMPARE(FileContent(Existing), QByteArray("old"));
    // A stop is the user's wish and not a failure, so no error box may appear.
    QCOMPARE(Map.Dialogs.Texts("error"), QStringList());
    // Removes the callback that stops; the full-sized file from the next export then shows that
    // the earlier stop no longer has any effect.
    Map.View->SetDoShowDrawProgress({}, {});
    SaveAs(Map, Existing);
    QCOMPARE(QImage(Existing).size(), QSize(80, 600));
}

void TestViewExport::FullDiskKeepsTheOldFile()
{
    TViewMap Map;
    Map.Load();
    Map.View->Draw();
    // The child has none of the worker threads: the pool starts new ones there.
    QThreadPool::globalInstance()->waitForDone();
    const QByteArray Old(100, 'x');
    const QString Existing = Map.Sandbox.WriteFile("Export.jpg", Old);
    // The action runs in a child process, so the dialogs it records stay there. It therefore
    // judges the error itself and returns a bool, while the file on disk can be checked from here.
    const TChildOutcome Outcome = RunOnFullDisk(200, [&] {
        SaveAs(Map, Existing);
        const QStringList Errors = Map.Dialogs.Texts("error");
        return Errors.size() == 1 && Errors[0].contains(Existing);
    });
    QCOMPARE(Outcome, TChildOutcome::ActionTrue);
    QCOMPARE(FileContent(Existing), Old);
}

void TestViewExport::FailedStepKeepsTheOldFile_data()
{
    AddWriteFailureRows();
}

// Whichever step of the write fails, an existing export stays byte for byte
// and the error box names it and the reason; a second export writes it.
void TestViewExport::FailedStepKeepsTheOldFile()
{
    QFETCH(TWriteFailure, Failure);
    TViewMap Map;
    Map.Load();
    Map.View->Draw();
    // Needed for the same reason as in the full disk test: the action below runs in a child
    // without the pool's threads.
    QThreadPool::globalInstance()->waitForDone();
    const QByteArray Old(100, 'x');
    // The export gets a folder of its own, so that the listing below can show that the failed
    // write left no other file beside it.
    const QString Existing = Map.Sandbox.WriteFile("Exports/Export.jpg", Old);
    const TFailingWrites Failing(Failure, Map.Sandbox.Path("Exports"), "Export.jpg");
    const TChildOutcome Outcome = Failing.Run([&] {
        SaveAs(Map, Existing);
        return Map.Dialogs.Texts("error") == QStringList { Failing.Reason(Existing) };
    });
    SKIP_WITHOUT_FAILING_WRITES(Outcome);
    QCOMPARE(Outcome, TChildOutcome::ActionTrue);
    QCOMPARE(FileContent(Existing), Old);
    QCOMPARE(Tree(Map.Sandbox.Path("Exports")), QStringList { "Export.jpg" });
    // This one runs in the test's own process, outside Failing.Run, so the write can succeed.
    SaveAs(Map, Existing);
    QCOMPARE(QImage(Existing).size(), QSize(80, 60));
}

// The error box comes once the progress has gone: while the map view
// draws, no user input would reach the box, and the program would hang.
void TestViewExport::FailureIsToldAfterTheProgress()
{
    TViewMap Map;
    Map.Load();
    Map.View->Draw();
    Map.View->SetDrawProgressDelay(0);
    // Starts at -1 so that a progress that is never hidden cannot pass for one hidden with 0
    // errors told.
    qsizetype ErrorsWhenHidden = -1;
    Map.View->SetDoShowDrawProgress([](int, int) {}, [&] { ErrorsWhenHidden = Map.Dialogs.Texts("error").size(); });
    SaveAs(Map, Map.Sandbox.Path("no/such/folder/Export.jpg"));
    Map.View->SetDoShowDrawProgress({}, {});
    QCOMPARE(ErrorsWhenHidden, 0);
    QCOMPARE(Map.Dialogs.Texts("error").size(), 1);
    QVERIFY(!Map.View->Drawing());
}

void TestViewExport::ReadOnlyFolderIsReported()
{
    // Permission bits do not hold root back, so the export would succeed and the test would prove
    // nothing.
    if (geteuid() == 0)
        QSKIP("root writes into read-only folders");
    TViewMap Map;
    Map.Load();
    Map.View->Draw();
    const QString Folder = Map.Sandbox.MakeDir("ReadOnly");
    QFile::setPermissions(Folder, QFile::ReadOwner | QFile::ExeOwner);
    const QString File = Folder + QStringLiteral("/Export.jpg");
    SaveAs(Map, File);
    // Restored before the first check, because a failing check returns from the function at once
    // and would leave the folder read-only.
    QFile::setPermissions(Folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QStringList Errors = Map.Dialogs.Texts("error");
    QCOMPARE(Errors.size(), 1);
    QVERIFY2(Errors[0].contains(File), qPrintable(Errors[0]));
    QVERIFY(!QFileInfo::exists(File));
}

// A map without background is 0 x 0: refused before a name is asked for.
void TestViewExport::EmptyMapIsRefused()
{
    TViewMap Map;
    // Must precede Load, which would otherwise find the background and give the map a size.
    QFile::remove(Map.Sandbox.Path("Map/background.jpg"));
    Map.Load();
    Map.View->Draw();
    // Forgets dialogs shown while loading and drawing without a background, so that only those of
    // the export are compared.
    Map.Dialogs.Shown.clear();
    SaveAs(Map, Map.Sandbox.Path("Export.jpg"));
    QCOMPARE(Map.Dialogs.Texts("save"), QStringList());
    QCOMPARE(Map.Dialogs.Texts("error"), QStringList { JpegSizeProblem(QSize(0, 0)) });
    QVERIFY(!QFileInfo::exists(Map.Sandbox.Path("Export.jpg")));
}

void TestViewExport::JpegSizeRule_data()
{
    QTest::addColumn<QSize>("Size");
    QTest::addColumn<QString>("Problem");
    const QString Empty = QStringLiteral("The map is empty (%1 pixels): there is nothing to save.");
    const QString Large = QStringLiteral("The map is %1 pixels: a JPEG file holds at most 65500 pixels per side.");
    QTest::newRow("0 x 0") << QSize(0, 0) << Empty.arg("0 x 0");
    // One side of zero is enough to make the map empty, even if the other is not.
    QTest::newRow("no rows") << QSize(10, 0) << Empty.arg("10 x 0");
    // The limit itself is allowed on both sides at once; an empty text means that there is no
    // problem.
    QTest::newRow("largest") << QSize(65500, 65500) << QString();
    // With the other side at 1 the picture is tiny in area, which shows that each side is tested
    // by itself: 65500 passes and 65501 does not.
    QTest::newRow("one column too wide") << QSize(65501, 1) << Large.arg("65501 x 1");
    QTest::newRow("one row too high") << QSize(1, 65501) << Large.arg("1 x 65501");
}

void TestViewExport::JpegSizeRule()
{
    QFETCH(QSize, Size);
    QFETCH(QString, Problem);
    QCOMPARE(JpegSizeProblem(Size), Problem);
}

// Supplies main() with an application object, which widgets need; the .moc file is included after
// it because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestViewExport)
#include "tst_view_export.moc"
