#include "editorscript.h"

#include "common/programconfig.h"
#include "common/sandbox.h"
#include "common/scripteddialogs.h"
#include "common/writefailures.h"

#include "editor/form_layereditor32.h"
#include "model/dm.h"
#include "shell/photoedit.h"
#include "viewer/form_photoshot.h"
#include "viewer/statuspathlabel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImageReader>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

// The viewer's "Edit Image": the shown picture in the layer editor, and on
// OK the result as a JPEG over the shown file after a question, or under a
// name chosen in the save dialog, which a failed write offers again.
class TestPhotoEdit : public QObject
{
    Q_OBJECT

private slots:
    void SaveAfterEditing_data();
    void SaveAfterEditing();
    void SnapshotAlwaysAsksForAName();
    void FailedWriteOffersTheDialogAgain();
    void EditorRefusedWithoutItsSettings();
    void FailedStepKeepsTheShownPhoto_data();
    void FailedStepKeepsTheShownPhoto();
};

namespace {

QColor CentreColour(const QString &FileName)
{
    const QImage Image = QImageReader(FileName).read();
    return Image.pixelColor(Image.width() / 2, Image.height() / 2);
}

bool IsBlack(const QColor &Colour)
{
    return Colour.red() < 16 && Colour.green() < 16 && Colour.blue() < 16;
}

} // namespace

void TestPhotoEdit::SaveAfterEditing_data()
{
    QTest::addColumn<bool>("EditorOk");
    QTest::addColumn<bool>("ChooseFilename"); // ticked in the editor
    QTest::addColumn<QString>("Overwrite"); // answer to the question; "" when not asked
    QTest::addColumn<QString>("Chosen"); // the save dialog's answer; "" when not shown
    QTest::addColumn<bool>("PhotoChanged");
    QTest::addColumn<bool>("CopyWritten");
    QTest::newRow("overwritten after Yes") << true << false << "Yes"
                                           << "" << true << false;
    QTest::newRow("No goes to the save dialog") << true << false << "No"
                                                << "copy" << false << true;
    QTest::newRow("Choose Filename ticked") << true << true << ""
                                            << "copy" << false << true;
    QTest::newRow("save dialog cancelled") << true << true << ""
                                           << "-" << false << false;
    QTest::newRow("editor cancelled") << false << false << ""
                                      << "" << false << false;
}

void TestPhotoEdit::SaveAfterEditing()
{
    QFETCH(bool, EditorOk);
    QFETCH(bool, ChooseFilename);
    QFETCH(QString, Overwrite);
    QFETCH(QString, Chosen);
    QFETCH(bool, PhotoChanged);
    QFETCH(bool, CopyWritten);
    TSandbox Sandbox;
    WriteProgramConfig(Sandbox);
    TScriptedDialogs Dialogs;
    TDM Dm(Sandbox.Path());
    const QString Photo = Sandbox.WriteJpeg(QStringLiteral("Photos/door.jpg"), 80, 60, Qt::white);
    const QString Copy = Sandbox.Path(QStringLiteral("Photos/door edited"));
    const QByteArray Before = FileContent(Photo);
    Dialogs.ButtonAnswers.enqueue(TMsgDlgBtn::mbYes);
    if (!Overwrite.isEmpty())
        Dialogs.ButtonAnswers.enqueue(Overwrite == "Yes" ? TMsgDlgBtn::mbYes : TMsgDlgBtn::mbNo);
    if (Chosen == "copy")
        Dialogs.TextAnswers.enqueue(Copy);
    TForm_Photoshot Viewer(nullptr, QStringList { Photo });
    WhenEditorShows(
        [&](TForm_LayerEditor32 &Editor) {
            ClearTheLayer(Editor);
            Editor.CheckBox_ChooseFilename->setChecked(ChooseFilename);
        },
        EditorOk);

    EditPhotoshotImage(Viewer);

    QCOMPARE(FileContent(Photo) != Before, PhotoChanged);
    QCOMPARE(QFileInfo::exists(Copy + QStringLiteral(".jpg")), CopyWritten);
    if (PhotoChanged) {
        QVERIFY(IsBlack(CentreColour(Photo)));
        QVERIFY(IsBlack(Viewer.Picture().pixelColor(40, 30)));
    }
    if (CopyWritten)
        QVERIFY(IsBlack(CentreColour(Copy + QStringLiteral(".jpg"))));
    QCOMPARE(Dialogs.Texts(QStringLiteral("dialog")).contains("You really want to overwrite the existing file?"),
        !Overwrite.isEmpty());
    QCOMPARE(Dialogs.Texts(QStringLiteral("save")).size(), Chosen.isEmpty() ? 0 : 1);
}

// A picture without a file of its own goes under a name of the program
// folder that the user confirms; the box that would skip the dialog is
// hidden.
void TestPhotoEdit::SnapshotAlwaysAsksForAName()
{
    TSandbox Sandbox;
    WriteProgramConfig(Sandbox);
    TScriptedDialogs Dialogs;
    TDM Dm(Sandbox.Path());
    TBitmap32 Snapshot;
    Snapshot.Assign(QImage(QSize(40, 30), QImage::Format_ARGB32));
    TForm_Photoshot Viewer(nullptr, Snapshot);
    bool BoxHidden = false;
    bool BoxTicked = false;
    WhenEditorShows(
        [&](TForm_LayerEditor32 &Editor) {
            BoxHidden = Editor.CheckBox_ChooseFilename->isHidden();
            BoxTicked = Editor.CheckBox_ChooseFilename->isChecked();
        },
        true);
    EditPhotoshotImage(Viewer);
    QVERIFY(BoxHidden);
    QVERIFY(BoxTicked);
    QCOMPARE(Dialogs.Texts(QStringLiteral("save")).size(), 1);
    QCOMPARE(Dialogs.FileDialogFolders, QStringList { Sandbox.Path() });
    QVERIFY(Dialogs.Shown.last().Text.startsWith(QStringLiteral("KIVO_Screenshot_")));
}

// The edited picture outlives a write that fails: the save dialog comes
// again until the picture is written or the user gives up.
void TestPhotoEdit::FailedWriteOffersTheDialogAgain()
{
    TSandbox Sandbox;
    WriteProgramConfig(Sandbox);
    TScriptedDialogs Dialogs;
    TDM Dm(Sandbox.Path());
    const QString Photo = Sandbox.WriteJpeg(QStringLiteral("Photos/door.jpg"), 80, 60, Qt::white);
    const QByteArray Before = FileContent(Photo);
    Dialogs.ButtonAnswers.enqueue(TMsgDlgBtn::mbYes);
    const qsizetype ErrorsBefore = Dialogs.Texts(QStringLiteral("error")).size();
    Dialogs.TextAnswers.enqueue(Sandbox.Path(QStringLiteral("Gone/edited.jpg")));
    Dialogs.TextAnswers.enqueue(Sandbox.Path(QStringLiteral("Photos/edited.jpg")));
    TForm_Photoshot Viewer(nullptr, QStringList { Photo });
    WhenEditorShows(
        [&](TForm_LayerEditor32 &Editor) {
            ClearTheLayer(Editor);
            Editor.CheckBox_ChooseFilename->setChecked(true);
        },
        true);
    EditPhotoshotImage(Viewer);
    QCOMPARE(Dialogs.Texts(QStringLiteral("save")).size(), 2);
    QCOMPARE(Dialogs.Texts(QStringLiteral("error")).size(), ErrorsBefore + 1);
    QVERIFY(Dialogs.Texts(QStringLiteral("error")).last().contains(QStringLiteral("Gone/edited.jpg")));
    QVERIFY(IsBlack(CentreColour(Sandbox.Path(QStringLiteral("Photos/edited.jpg")))));
    QCOMPARE(FileContent(Photo), Before);
}

// A program folder without its configuration file: "Edit Image" tells why
// the editor does not open, and the picture and its file stay as they were.
void TestPhotoEdit::EditorRefusedWithoutItsSettings()
{
    TSandbox Sandbox;
    TScriptedDialogs Dialogs;
    TDM Dm(Sandbox.Path());
    const QString Photo = Sandbox.WriteJpeg(QStringLiteral("Photos/door.jpg"), 80, 60, Qt::white);
    const QByteArray Before = FileContent(Photo);
    TForm_Photoshot Viewer(nullptr, QStringList { Photo });
    bool EditorShown = false;
    QTimer Closer;
    Closer.setSingleShot(true);
    connect(&Closer, &QTimer::timeout, [&EditorShown] {
        if (QWidget *Shown = QApplication::activeModalWidget()) {
            EditorShown = true;
            Shown->close();
        }
    });
    Closer.start(0);
    const qsizetype ErrorsBefore = Dialogs.Texts(QStringLiteral("error")).size();

    EditPhotoshotImage(Viewer);

    QVERIFY(!EditorShown);
    QCOMPARE(Dialogs.Texts(QStringLiteral("error")).size(), ErrorsBefore + 1);
    QVERIFY(Dialogs.Texts(QStringLiteral("error")).last().contains(QStringLiteral("config.xml")));
    QVERIFY(Dialogs.Texts(QStringLiteral("save")).isEmpty());
    QCOMPARE(FileContent(Photo), Before);
    QVERIFY(!IsBlack(Viewer.Picture().pixelColor(40, 30)));
}

void TestPhotoEdit::FailedStepKeepsTheShownPhoto_data()
{
    AddWriteFailureRows();
}

// Whichever step of the write over the shown photo fails, the photo stays
// byte for byte, the error box names it and the reason, and the edited
// picture is offered for saving under another name.
void TestPhotoEdit::FailedStepKeepsTheShownPhoto()
{
    QFETCH(TWriteFailure, Failure);
    TSandbox Sandbox;
    WriteProgramConfig(Sandbox);
    TScriptedDialogs Dialogs;
    TDM Dm(Sandbox.Path());
    const QString Photo = Sandbox.WriteJpeg(QStringLiteral("Photos/door.jpg"), 80, 60, Qt::white);
    const QByteArray Before = FileContent(Photo);
    const TFailingWrites Failing(Failure, Sandbox.Path(QStringLiteral("Photos")), QStringLiteral("door.jpg"));
    TForm_Photoshot Viewer(nullptr, QStringList { Photo });
    const qsizetype ErrorsBefore = Dialogs.Texts(QStringLiteral("error")).size();
    const TChildOutcome Outcome = Failing.Run([&] {
        Dialogs.ButtonAnswers.append({ TMsgDlgBtn::mbYes, TMsgDlgBtn::mbYes });
        WhenEditorShows(ClearTheLayer, true);
        EditPhotoshotImage(Viewer);
        const QStringList Errors = Dialogs.Texts(QStringLiteral("error")).mid(ErrorsBefore);
        return Errors == QStringList { Failing.Reason(Photo) } && Dialogs.Texts(QStringLiteral("save")).size() == 1;
    });
    SKIP_WITHOUT_FAILING_WRITES(Outcome);
    QCOMPARE(Outcome, TChildOutcome::ActionTrue);
    QCOMPARE(FileContent(Photo), Before);
    QCOMPARE(Tree(Sandbox.Path(QStringLiteral("Photos"))), QStringList { QStringLiteral("door.jpg") });
}

QTEST_MAIN(TestPhotoEdit)
#include "tst_photoedit.moc"
