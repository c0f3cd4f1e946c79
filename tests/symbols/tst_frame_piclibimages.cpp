/*
 * Loads small generated PNG files into a TFrame_PicLibImages, sets its search text or sends clicks
 * to its TileArea, and compares tile positions, visible captions, the count text and the picture
 * handed to a callback. Each _data function fills the table of cases for the test of the same
 * name. WriteSymbols supplies the files, VisibleCaptions reads back the shown tiles in list order,
 * and Recorder turns the selection callback into a TSelection to inspect. Files must be loaded
 * before the search text is set, because loading clears the search.
 */
#include "common/sandbox.h"

#include "symbols/frame_piclibimages.h"
#include "symbols/piclibtilearea.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QtTest>

// The symbol grid: where its tiles stand in both directions, which tiles a
// search shows, the count text, and what a click on a tile hands on.
class TestFrame_PicLibImages : public QObject
{
    Q_OBJECT

private slots:
    void TilePositions_data();
    void TilePositions();
    void Search_data();
    void Search();
    void LoadingClearsSearchAndKeepsOrder();
    void UndecodableFileIsPlacedNamedAndCounted();
    void FolderListsOnlyPNGFiles();
    void EmptyListCountsZero();
    void ClickFlashesAndHandsPictureOn();

private:
    // One PNG per caption in the sandbox, each of its own width so that a
    // handed-on picture tells which file it came from.
    QStringList WriteSymbols(const QStringList &Captions);

    TSandbox FSandbox;
};

namespace {

struct TSelection
{
    QString PathFileName;
    QSize PictureSize;
    bool SaveAsLast = false;
    int Calls = 0;
};

// The returned callback holds a reference, so Selection must outlive the grid; the tests declare
// it before the grid, so it is destroyed after it.
TDoSelectPic Recorder(TSelection &Selection)
{
    return [&Selection](const QImage &Bitmap, const QString &Path, bool SaveAsLast) {
        Selection.PathFileName = Path;
        Selection.PictureSize = Bitmap.size();
        Selection.SaveAsLast = SaveAsLast;
        ++Selection.Calls;
    };
}

QStringList VisibleCaptions(const TFrame_PicLibImages &Grid)
{
    QStringList Captions;
    for (int I = 0; I < Grid.PicLibImageCount(); ++I)
        if (Grid.GetPicLibImage(I).Visible)
            Captions << Grid.GetPicLibImage(I).Caption;
    return Captions;
}

QStringList Numbered(int Count)
{
    QStringList Captions;
    for (int I = 0; I < Count; ++I)
        Captions << QStringLiteral("sym%1").arg(I);
    return Captions;
}

} // namespace

QStringList TestFrame_PicLibImages::WriteSymbols(const QStringList &Captions)
{
    QStringList Files;
    for (int I = 0; I < Captions.size(); ++I)
        Files << FSandbox.WritePng(QStringLiteral("symbols/%1.png").arg(Captions[I]), 10 + I, 12, Qt::blue);
    return Files;
}

void TestFrame_PicLibImages::TilePositions_data()
{
    QTest::addColumn<int>("Align");
    QTest::addColumn<int>("ColRows");
    QTest::addColumn<QStringList>("Captions");
    QTest::addColumn<QString>("Search");
    QTest::addColumn<QList<QPoint>>("Positions");
    QTest::addColumn<QSize>("Extent");

    // A tile takes 120 by 100 pixels and the next one starts one pixel further on, at steps of 121
    // and 101. With horizontal alignment ColRows counts rows and each column fills first: five
    // tiles in two rows need three columns, 3 * 121 - 1 = 362 wide and 2 * 101 - 1 = 201 high.
    QTest::newRow("horizontal, two rows")
        << int(piclibHorz) << 2 << Numbered(5) << QString()
        << QList<QPoint> { { 0, 0 }, { 0, 101 }, { 121, 0 }, { 121, 101 }, { 242, 0 } } << QSize(362, 201);
    // With vertical alignment ColRows counts columns and each row fills first, so the fifth tile
    // opens a third row at 2 * 101 = 202.
    QTest::newRow("vertical, two columns")
        << int(piclibVert) << 2 << Numbered(5) << QString()
        << QList<QPoint> { { 0, 0 }, { 121, 0 }, { 0, 101 }, { 121, 101 }, { 0, 202 } } << QSize(241, 302);
    QTest::newRow("vertical, one column") << int(piclibVert) << 1 << Numbered(3) << QString()
                                          << QList<QPoint> { { 0, 0 }, { 0, 101 }, { 0, 202 } } << QSize(120, 302);
    QTest::newRow("horizontal, one row") << int(piclibHorz) << 1 << Numbered(3) << QString()
                                         << QList<QPoint> { { 0, 0 }, { 121, 0 }, { 242, 0 } } << QSize(362, 100);
    // The extent counts occupied columns only: two tiles give 2 * 121 - 1 = 241, although four
    // columns are allowed.
    QTest::newRow("fewer tiles than columns") << int(piclibVert) << 4 << Numbered(2) << QString()
                                              << QList<QPoint> { { 0, 0 }, { 121, 0 } } << QSize(241, 100);
    // The search hides x and z: the visible tiles close up in list order.
    QTest::newRow("vertical, filtered closes up")
        << int(piclibVert) << 3 << QStringList { "ab", "x", "abc", "yab", "z", "abz" } << QString("ab")
        << QList<QPoint> { { 0, 0 }, { 121, 0 }, { 242, 0 }, { 0, 101 } } << QSize(362, 201);
    // Four of the six tiles match, so with three rows the fourth, abz, opens the second column at
    // 121, 0 rather than keeping the slot 121, 202 of its list index 5.
    QTest::newRow("horizontal, filtered closes up")
        << int(piclibHorz) << 3 << QStringList { "ab", "x", "abc", "yab", "z", "abz" } << QString("ab")
        << QList<QPoint> { { 0, 0 }, { 0, 101 }, { 0, 202 }, { 121, 0 } } << QSize(241, 302);
}

// Each visible tile stands at its slot, the scroll area's content covers
// them all, and a click on a tile's picture at that place selects that tile.
void TestFrame_PicLibImages::TilePositions()
{
    QFETCH(int, Align);
    QFETCH(int, ColRows);
    QFETCH(QStringList, Captions);
    QFETCH(QString, Search);
    QFETCH(QList<QPoint>, Positions);
    QFETCH(QSize, Extent);

    TSelection Selection;
    TFrame_PicLibImages Grid(nullptr, Recorder(Selection), TPLAlign(Align), ColRows, true);
    Grid.LoadSpecificImages(WriteSymbols(Captions));
    // The positions are read right after this call without running the event loop, so the search
    // has to take effect inside setText.
    Grid.Edit_Suche->setText(Search);

    QList<QPoint> Found;
    for (int I = 0; I < Grid.PicLibImageCount(); ++I) {
        const TPicLibImage &Entry = Grid.GetPicLibImage(I);
        if (Entry.Visible)
            Found << Entry.Position;
    }
    QCOMPARE(Found, Positions);
    QCOMPARE(Grid.TileArea->size(), Extent);

    for (int I = 0; I < Grid.PicLibImageCount(); ++I) {
        const TPicLibImage &Entry = Grid.GetPicLibImage(I);
        if (!Entry.Visible)
            continue;
        QTest::mouseClick(Grid.TileArea, Qt::LeftButton, {}, Entry.Position + QPoint(60, 40));
        QCOMPARE(Selection.PathFileName, Entry.PathFileName);
    }
    const int Clicks = Selection.Calls;
    // Neither click may select: x 120 is just right of the first tile, which covers 0 to 119, and
    // the offset 60, 90 is still within the 100-pixel tile but below the part that reacts.
    QTest::mouseClick(Grid.TileArea, Qt::LeftButton, {}, QPoint(120, 50));
    QTest::mouseClick(Grid.TileArea, Qt::LeftButton, {}, Positions.first() + QPoint(60, 90));
    QCOMPARE(Selection.Calls, Clicks);
}

void TestFrame_PicLibImages::Search_data()
{
    QTest::addColumn<QStringList>("Captions");
    QTest::addColumn<QString>("Search");
    QTest::addColumn<QStringList>("Visible");

    const QStringList Trees { "Tree", "PineTree", "Forest", "TREE_big" };
    QTest::newRow("lower-case word") << Trees << "tree" << QStringList { "Tree", "PineTree", "TREE_big" };
    QTest::newRow("upper-case word") << Trees << "TREE" << QStringList { "Tree", "PineTree", "TREE_big" };
    QTest::newRow("empty shows all") << Trees << "" << Trees;
    QTest::newRow("inside a word") << Trees << "ore" << QStringList { "Forest" };
    QTest::newRow("no match") << Trees << "oak" << QStringList {};
    // Dropping the space or splitting the search at it would let redflag match too.
    QTest::newRow("space is a character")
        << QStringList { "red flag", "redflag" } << "d f" << QStringList { "red flag" };
    // Case is ignored for the plain letters of tree, but Ä and ä count as different, and neither
    // equals A.
    QTest::newRow("accented letters match exactly")
        << QStringList { "Äpfel", "äpfel", "Apfel" } << "äp" << QStringList { "äpfel" };
    QTest::newRow("underscore") << QStringList { "arrow_red", "arrowred" } << "w_r" << QStringList { "arrow_red" };
}

void TestFrame_PicLibImages::Search()
{
    QFETCH(QStringList, Captions);
    QFETCH(QString, Search);
    QFETCH(QStringList, Visible);

    TFrame_PicLibImages Grid(nullptr, {}, piclibVert, 2, false);
    Grid.LoadSpecificImages(WriteSymbols(Captions));
    Grid.Edit_Suche->setText(Search);

    QCOMPARE(VisibleCaptions(Grid), Visible);
    QCOMPARE(Grid.Panel_PicCount->text(), QStringLiteral("%1 Symbol(s) found").arg(Visible.size()));
    // A tile's index is its place in the whole list, hidden tiles included, so filtering must not
    // renumber it.
    for (int I = 0; I < Grid.PicLibImageCount(); ++I)
        QCOMPARE(Grid.GetPicLibImage(I).Frame_PicLibImage->PicLibImagesIndex, I);
}

void TestFrame_PicLibImages::LoadingClearsSearchAndKeepsOrder()
{
    TFrame_PicLibImages Grid(nullptr, {}, piclibHorz, 2, false);
    Grid.LoadSpecificImages(WriteSymbols({ "one", "two" }));
    Grid.Edit_Suche->setText(QStringLiteral("one"));
    QCOMPARE(Grid.Panel_PicCount->text(), QStringLiteral("1 Symbol(s) found"));

    // None of the new captions contains "one", so a search left over from the first list would
    // hide them all; alpha in the middle shows that the given order is kept rather than sorted.
    const QStringList Files = WriteSymbols({ "zeta", "alpha", "mid" });
    Grid.LoadSpecificImages(Files);
    QCOMPARE(Grid.Edit_Suche->text(), QString());
    QCOMPARE(VisibleCaptions(Grid), QStringList({ "zeta", "alpha", "mid" }));
    QCOMPARE(Grid.GetPicLibImage(1).Filename, QStringLiteral("alpha.png"));
    QCOMPARE(Grid.GetPicLibImage(1).PathFileName, Files[1]);
    QCOMPARE(Grid.Panel_PicCount->text(), QStringLiteral("3 Symbol(s) found"));
}

void TestFrame_PicLibImages::UndecodableFileIsPlacedNamedAndCounted()
{
    const QString Broken = FSandbox.WriteFile(QStringLiteral("broken/bad.png"), "not a picture");
    const QStringList Files = WriteSymbols({ "good" }) << Broken;
    TFrame_PicLibImages Grid(nullptr, {}, piclibVert, 2, false);
    Grid.LoadSpecificImages(Files);

    const TFrame_PicLibImage &Tile = *Grid.GetPicLibImage(1).Frame_PicLibImage;
    // A failed decoding leaves a null picture, so code that reads Picture() has to allow for one.
    QVERIFY(Tile.Picture().isNull());
    QVERIFY(Tile.Shown);
    QCOMPARE(Tile.Edit_Name, QStringLiteral("bad"));
    QCOMPARE(Grid.GetPicLibImage(1).Position, QPoint(121, 0));
    QCOMPARE(Grid.Panel_PicCount->text(), QStringLiteral("2 Symbol(s) found"));
    QVERIFY(!Grid.GetPicLibImage(0).Frame_PicLibImage->Picture().isNull());
}

void TestFrame_PicLibImages::FolderListsOnlyPNGFiles()
{
    // b is written before a, so the expected order a, b is not the order of writing; the
    // upper-case PNG checks that the extension is matched without regard to case.
    FSandbox.WritePng(QStringLiteral("folder/b.png"), 4, 4);
    FSandbox.WritePng(QStringLiteral("folder/a.PNG"), 4, 4);
    FSandbox.WriteFile(QStringLiteral("folder/c.txt"), "text");
    FSandbox.WriteJpeg(QStringLiteral("folder/d.jpg"), 4, 4);
    TFrame_PicLibImages Grid(nullptr, {}, piclibVert, 2, false);
    Grid.ReadOutImagesFromPath(FSandbox.Path(QStringLiteral("folder")));

    QCOMPARE(VisibleCaptions(Grid), QStringList({ "a", "b" }));
    QCOMPARE(Grid.GetPicLibImage(0).PathFileName, FSandbox.Path(QStringLiteral("folder/a.PNG")));
}

void TestFrame_PicLibImages::EmptyListCountsZero()
{
    TFrame_PicLibImages Grid(nullptr, {}, piclibHorz, 3, false);
    QCOMPARE(Grid.Panel_PicCount->text(), QStringLiteral("0 Symbol(s) found"));
    Grid.LoadSpecificImages(WriteSymbols({ "one" }));
    Grid.LoadSpecificImages({});
    QCOMPARE(Grid.PicLibImageCount(), 0);
    // With no tiles the extent is 0 by 0; the rule that fits the filled grids, n * 121 - 1, would
    // give -1 here.
    QCOMPARE(Grid.TileArea->size(), QSize(0, 0));
    QCOMPARE(Grid.Panel_PicCount->text(), QStringLiteral("0 Symbol(s) found"));
    // The strip's count panel shows a count of four digits uncut.
    const QFontMetrics Metrics = Grid.Panel_PicCount->fontMetrics();
    QVERIFY(Grid.Panel_PicCount->width() >= Metrics.horizontalAdvance(QStringLiteral("1000 Symbol(s) found")));
}

void TestFrame_PicLibImages::ClickFlashesAndHandsPictureOn()
{
    TSelection Selection;
    TFrame_PicLibImages Grid(nullptr, Recorder(Selection), piclibVert, 2, true);
    const QStringList Files = WriteSymbols({ "first", "second" });
    Grid.LoadSpecificImages(Files);
    const TFrame_PicLibImage &Tile = *Grid.GetPicLibImage(1).Frame_PicLibImage;
    const QColor Face = Tile.PanelColor();
    // If the normal colour were red, the later comparisons could not tell a flash from a tile at
    // rest.
    QVERIFY(Face != QColor(Qt::red));

    QTest::mouseClick(Grid.TileArea, Qt::LeftButton, {}, QPoint(121 + 60, 40));
    QCOMPARE(Selection.Calls, 1);
    QCOMPARE(Selection.PathFileName, Files[1]);
    QCOMPARE(Selection.PictureSize, QSize(11, 12));
    QVERIFY(Selection.SaveAsLast);
    // Checked before any waiting: the flash has to begin within the click itself, and only on the
    // clicked tile.
    QCOMPARE(Tile.PanelColor(), QColor(Qt::red));
    QVERIFY(!Grid.GetPicLibImage(0).Frame_PicLibImage->Flashing());

    // The flash ends later, so this runs the event loop and polls until it is over or the macro's
    // time limit fails the test; a plain QVERIFY would look too early.
    QTRY_VERIFY(!Tile.Flashing());
    QCOMPARE(Tile.PanelColor(), Face);
}

QTEST_MAIN(TestFrame_PicLibImages)
#include "tst_frame_piclibimages.moc"
