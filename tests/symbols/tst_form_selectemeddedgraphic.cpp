/*
 * Sets up a program folder of known pictures before each test, then opens the picker over it and
 * plays the user's part while it runs modally. The grid is filled when the dialog is constructed,
 * so the folder and the TDM must be ready before that. ExecWith queues a step and passes on the
 * result of exec(), and ClickTile turns an index into a mouse click. One dialog object is shown
 * several times where a test checks what survives between showings.
 */
#include "common/sandbox.h"

#include "model/dm.h"
#include "symbols/form_selectemeddedgraphic.h"
#include "symbols/frame_piclibimages.h"
#include "symbols/piclibtilearea.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

// The embedded-graphic picker: filled from the program's "embgraph" folder,
// a click returns the picture's path, "Abort" and the close box cancel and
// keep the earlier choice, and the grid stays as it was between showings.
class TestForm_SelectEmeddedGraphic : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void WindowAndGrid();
    void ClickReturnsThePicture();
    void CancelKeepsTheEarlierChoice_data();
    void CancelKeepsTheEarlierChoice();
    void SearchAndScrollStayBetweenShowings();
    void WithoutFolderTheGridIsEmpty();

private:
    // Replaced by init() before each test and each data row, so a test may delete folders without
    // harming the next.
    std::unique_ptr<TSandbox> FSandbox;
};

namespace {

// While Dialog runs modally, does Step once it is shown.
int ExecWith(TForm_SelectEmeddedGraphic &Dialog, const std::function<void()> &Step)
{
    // The step runs inside the loop of exec() and has to close the dialog, or exec() does not
    // return. Dialog as context drops the step if the dialog is destroyed first.
    QTimer::singleShot(0, &Dialog, Step);
    return Dialog.exec();
}

void ClickTile(TForm_SelectEmeddedGraphic &Dialog, int Index)
{
    const TPicLibImage &Entry = Dialog.FFrame_PicLibImages->GetPicLibImage(Index);
    // The offset leads from the tile's corner into its picture: a tile at (0, 101) is clicked at
    // (60, 141). The event goes straight to TileArea, so the tile need not be scrolled into view.
    QTest::mouseClick(Dialog.FFrame_PicLibImages->TileArea, Qt::LeftButton, {}, Entry.Position + QPoint(60, 40));
}

} // namespace

void TestForm_SelectEmeddedGraphic::init()
{
    FSandbox = std::make_unique<TSandbox>();
    FSandbox->WriteFile(QStringLiteral("config.xml"),
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<kivo>\n <config>\n  <mapfolder>maps</mapfolder>\n"
        "  <showmylogo>1</showmylogo>\n  <timewarning>30</timewarning>\n  <presszoom>4</presszoom>\n"
        " </config>\n <layereditor/>\n</kivo>\n");
    // Written out of order on purpose of the index checks: sorted by name, arrow_red is 0,
    // flag_blue 3 and info 5, the indices the tests click.
    for (const char *Name : { "star", "arrow_red", "camera", "flag_blue", "info", "hut", "peak", "boat" })
        FSandbox->WritePng(QStringLiteral("embgraph/%1.png").arg(QLatin1String(Name)), 32, 32, Qt::darkRed);
    // Not a PNG, so the grid must still count 8.
    FSandbox->WriteFile(QStringLiteral("embgraph/readme.txt"), "not a symbol");
}

void TestForm_SelectEmeddedGraphic::WindowAndGrid()
{
    // Only Dm is given the sandbox path, the dialog gets none. Declared first, Dm also outlives
    // the dialog.
    TDM Dm(FSandbox->Path());
    TForm_SelectEmeddedGraphic Dialog;
    // Constructing the dialog sets the global pointer to it.
    QCOMPARE(Form_SelectEmeddedGraphic, &Dialog);
    QVERIFY(!Dialog.isVisible());
    QCOMPARE(Dialog.windowTitle(), QStringLiteral("select embedded graphic"));
    QCOMPARE(Dialog.size(), QSize(284, 429));
    QCOMPARE(Dialog.FFrame_PicLibImages->PicLibImageCount(), 8);
    QCOMPARE(Dialog.FFrame_PicLibImages->GetPicLibImage(0).Caption, QStringLiteral("arrow_red"));
    // Two tiles stand in a row, so index 2 opens the second row, 101 pixels down.
    QCOMPARE(Dialog.FFrame_PicLibImages->GetPicLibImage(2).Position, QPoint(0, 101));
    QCOMPARE(Dialog.SelectedFileNamePath(), QString());
}

void TestForm_SelectEmeddedGraphic::ClickReturnsThePicture()
{
    TDM Dm(FSandbox->Path());
    TForm_SelectEmeddedGraphic Dialog;
    // The click alone closes the dialog as accepted; no further button is pressed.
    QCOMPARE(ExecWith(Dialog, [&] { ClickTile(Dialog, 3); }), int(QDialog::Accepted));
    QCOMPARE(Dialog.SelectedFileNamePath(), FSandbox->Path(QStringLiteral("embgraph/flag_blue.png")));
    QVERIFY(!Dialog.isVisible());
}

void TestForm_SelectEmeddedGraphic::CancelKeepsTheEarlierChoice_data()
{
    QTest::addColumn<bool>("CloseBox");
    QTest::newRow("Abort") << false;
    QTest::newRow("close box") << true;
}

void TestForm_SelectEmeddedGraphic::CancelKeepsTheEarlierChoice()
{
    QFETCH(bool, CloseBox);
    TDM Dm(FSandbox->Path());
    TForm_SelectEmeddedGraphic Dialog;
    // The first showing makes a choice, so that the cancelled second one has something to keep.
    QCOMPARE(ExecWith(Dialog, [&] { ClickTile(Dialog, 5); }), int(QDialog::Accepted));
    const QString Chosen = Dialog.SelectedFileNamePath();

    const int Result = ExecWith(Dialog, [&] {
        if (CloseBox)
            Dialog.close();
        else
            QTest::mouseClick(Dialog.Button_Abort, Qt::LeftButton);
    });
    QCOMPARE(Result, int(QDialog::Rejected));
    QCOMPARE(Dialog.SelectedFileNamePath(), Chosen);
    QCOMPARE(Chosen, FSandbox->Path(QStringLiteral("embgraph/info.png")));
}

void TestForm_SelectEmeddedGraphic::SearchAndScrollStayBetweenShowings()
{
    TDM Dm(FSandbox->Path());
    TForm_SelectEmeddedGraphic Dialog;
    QScrollBar *Scroll = Dialog.FFrame_PicLibImages->ScrollBox_Main->verticalScrollBar();
    ExecWith(Dialog, [&] {
        // Eight tiles in rows of two make four rows, 4 * 101 = 404 pixels, which must be more than
        // the visible part for the scroll check to mean anything.
        QVERIFY(Scroll->maximum() > 0);
        Scroll->setValue(Scroll->maximum());
        QTest::mouseClick(Dialog.Button_Abort, Qt::LeftButton);
    });
    const int Scrolled = Scroll->value();
    QVERIFY(Scrolled > 0);
    ExecWith(Dialog, [&] {
        // Checked again while shown, because opening the dialog could also reset the position.
        QCOMPARE(Scroll->value(), Scrolled);
        QTest::keyClicks(Dialog.FFrame_PicLibImages->Edit_Suche, QStringLiteral("a"));
        QTest::mouseClick(Dialog.Button_Abort, Qt::LeftButton);
    });

    QString Search;
    ExecWith(Dialog, [&] {
        Search = Dialog.FFrame_PicLibImages->Edit_Suche->text();
        // The search "a" is still in force here; arrow_red matches it, so its tile can be clicked.
        ClickTile(Dialog, 0);
    });
    QCOMPARE(Search, QStringLiteral("a"));
    QCOMPARE(Dialog.SelectedFileNamePath(), FSandbox->Path(QStringLiteral("embgraph/arrow_red.png")));
}

void TestForm_SelectEmeddedGraphic::WithoutFolderTheGridIsEmpty()
{
    // This has to happen before the dialog is built, as the grid is filled then.
    QVERIFY(QDir(FSandbox->Path(QStringLiteral("embgraph"))).removeRecursively());
    TDM Dm(FSandbox->Path());
    TForm_SelectEmeddedGraphic Dialog;
    QCOMPARE(Dialog.FFrame_PicLibImages->PicLibImageCount(), 0);
    // A missing folder is no error: the dialog still opens and can be cancelled, with an empty
    // path as its choice.
    QCOMPARE(ExecWith(Dialog, [&] { QTest::mouseClick(Dialog.Button_Abort, Qt::LeftButton); }), int(QDialog::Rejected));
    QCOMPARE(Dialog.SelectedFileNamePath(), QString());
}

QTEST_MAIN(TestForm_SelectEmeddedGraphic)
#include "tst_form_selectemeddedgraphic.moc"
