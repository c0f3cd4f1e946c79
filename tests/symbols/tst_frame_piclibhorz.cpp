#include "common/desktopopener.h"
#include "common/sandbox.h"
#include "common/scripteddialogs.h"
#include "common/writefailures.h"

#include "model/dm.h"
#include "symbols/clicklabel.h"
#include "symbols/frame_piclibhorz.h"
#include "symbols/frame_piclibimages.h"
#include "symbols/piclibtilearea.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QToolButton>
#include <QtTest>

#include <memory>

// The symbol library panel of the layer editor, driven through its widgets:
// categories of the program's "png_objects" folder, picks from both grids,
// the gauges with their labels and the turn button, and what the panel
// remembers in "piclibsettings.xml": read at creation, the last picks
// written on request, the sizes written when the panel goes. A missing or
// damaged settings file is neither read nor written.
class TestFrame_PicLibHorz : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void StartsWithAllCategories();
    void CategorySwitching_data();
    void CategorySwitching();
    void WithoutSymbolFolderOnlyAll();
    void GaugesLabelsAndResets();
    void TurnButton();
    void OpenFolderButton();
    void SizesAreRememberedPerSymbol();
    void StoredSizesAreReadAsTheGaugeTakesThem_data();
    void StoredSizesAreReadAsTheGaugeTakesThem();
    void LastPicksNewestFirst();
    void StoredLastPicksAreShownAndWrittenBack();
    void MissingSettingsFileIsNeverCreated();
    void DamagedSettingsFileIsNeitherReadNorWritten_data();
    void DamagedSettingsFileIsNeitherReadNorWritten();
    void SettingsFileDamagedWhileOpenIsLeftAlone();
    void FailedStepKeepsTheSettings_data();
    void FailedStepKeepsTheSettings();
    void UndecodedSymbolClearsThePreview();

private:
    QString Symbol(const QString &Relative) const { return FSandbox->Path(QStringLiteral("png_objects/") + Relative); }
    QString SettingsPath() const { return FSandbox->Path(QStringLiteral("piclibsettings.xml")); }
    void WriteSettings(const QByteArray &Body) const;

    std::unique_ptr<TSandbox> FSandbox;
    std::unique_ptr<TScriptedDialogs> FDialogs;
    std::unique_ptr<TDM> FDm;
};

namespace {

const QByteArray Declaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";

QStringList Captions(const TFrame_PicLibImages &Grid)
{
    QStringList Result;
    for (int I = 0; I < Grid.PicLibImageCount(); ++I)
        Result << Grid.GetPicLibImage(I).Caption;
    return Result;
}

QStringList Paths(const TFrame_PicLibImages &Grid)
{
    QStringList Result;
    for (int I = 0; I < Grid.PicLibImageCount(); ++I)
        Result << Grid.GetPicLibImage(I).PathFileName;
    return Result;
}

// Clicks the picture of the tile named Caption; false when it is not shown.
bool Pick(TFrame_PicLibImages *Grid, const QString &Caption)
{
    for (int I = 0; I < Grid->PicLibImageCount(); ++I) {
        const TPicLibImage &Entry = Grid->GetPicLibImage(I);
        if (Entry.Caption == Caption && Entry.Visible) {
            QTest::mouseClick(Grid->TileArea, Qt::LeftButton, {}, Entry.Position + QPoint(60, 40));
            return true;
        }
    }
    return false;
}

QStringList CategoryTexts(const QComboBox &Box)
{
    QStringList Texts;
    for (int I = 0; I < Box.count(); ++I)
        Texts << Box.itemText(I);
    return Texts;
}

QSize PreviewSize(const TFrame_PicLibHorz &Panel)
{
    return QSize(Panel.PreviewBitmap().Width(), Panel.PreviewBitmap().Height());
}

} // namespace

void TestFrame_PicLibHorz::init()
{
    FSandbox = std::make_unique<TSandbox>();
    FDialogs = std::make_unique<TScriptedDialogs>();
    FSandbox->WriteFile(QStringLiteral("config.xml"),
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<kivo>\n <config>\n  <mapfolder>maps</mapfolder>\n"
        "  <showmylogo>1</showmylogo>\n  <timewarning>30</timewarning>\n  <presszoom>4</presszoom>\n"
        " </config>\n <layereditor/>\n</kivo>\n");
    // Each symbol of its own size, so that a preview tells which one it is.
    FSandbox->WritePng(QStringLiteral("png_objects/Nature/tree.png"), 40, 20, Qt::darkGreen);
    FSandbox->WritePng(QStringLiteral("png_objects/Nature/Peak.png"), 30, 30, Qt::gray);
    FSandbox->WritePng(QStringLiteral("png_objects/Nature/flower.png"), 16, 24, Qt::magenta);
    FSandbox->WritePng(QStringLiteral("png_objects/Signs/arrow.png"), 24, 12, Qt::red);
    FSandbox->WritePng(QStringLiteral("png_objects/Signs/info.png"), 20, 20, Qt::blue);
    FSandbox->WriteFile(QStringLiteral("png_objects/Signs/readme.txt"), "not a symbol");
    FSandbox->WritePng(QStringLiteral("png_objects/buildings/hut.png"), 32, 28, Qt::darkRed);
    FSandbox->WritePng(QStringLiteral("png_objects/buildings/mill.png"), 36, 36, Qt::darkYellow);
    FSandbox->WritePng(QStringLiteral("png_objects/loose.png"), 10, 10, Qt::black);
    FDm = std::make_unique<TDM>(FSandbox->Path());
}

void TestFrame_PicLibHorz::cleanup()
{
    QCOMPARE(FDialogs->Shown.size(), 0);
    FDm.reset();
    FDialogs.reset();
    FSandbox.reset();
}

void TestFrame_PicLibHorz::WriteSettings(const QByteArray &Body) const
{
    FSandbox->WriteFile(QStringLiteral("piclibsettings.xml"), Declaration + Body);
}

// Categories in the folder listing's order; "All" sorted by full path
// without regard to letter case; the loose PNG and the text file nowhere.
void TestFrame_PicLibHorz::StartsWithAllCategories()
{
    int Calls = 0;
    TFrame_PicLibHorz Panel(nullptr, [&Calls] { ++Calls; });

    QCOMPARE(CategoryTexts(*Panel.ComboBox_Category), (QStringList { "All", "Nature", "Signs", "buildings" }));
    QCOMPARE(Panel.ComboBox_Category->currentIndex(), 0);
    QCOMPARE(Paths(*Panel.FFrame_PicLibImages),
        (QStringList { Symbol("buildings/hut.png"), Symbol("buildings/mill.png"), Symbol("Nature/flower.png"),
            Symbol("Nature/Peak.png"), Symbol("Nature/tree.png"), Symbol("Signs/arrow.png"),
            Symbol("Signs/info.png") }));
    // Two rows: the second symbol stands below the first.
    QCOMPARE(Panel.FFrame_PicLibImages->GetPicLibImage(1).Position, QPoint(0, 101));
    QCOMPARE(Panel.FFrame_PicLibImagesLast->PicLibImageCount(), 0);
    QVERIFY(Panel.FFrame_PicLibImagesLast->Panel_Search->isHidden());
    QVERIFY(Panel.FFrame_PicLibImagesLast->Panel_PicCount->isHidden());

    QCOMPARE(Panel.GaugeBar_Rotate->minimum(), 0);
    QCOMPARE(Panel.GaugeBar_Rotate->maximum(), 359);
    QCOMPARE(Panel.GaugeBar_Rotate->singleStep(), 2);
    QCOMPARE(Panel.GaugeBar_Rotate->value(), 0);
    QCOMPARE(Panel.GaugeBar_Scale->minimum(), 20);
    QCOMPARE(Panel.GaugeBar_Scale->maximum(), 200);
    QCOMPARE(Panel.GaugeBar_Scale->singleStep(), 4);
    QCOMPARE(Panel.GaugeBar_Scale->value(), 100);
    QCOMPARE(Panel.Label_PngRotate->text(), QStringLiteral("Rotate (0):"));
    QCOMPARE(Panel.Label_PngSize->text(), QStringLiteral("Size (100):"));
    QCOMPARE(Panel.Panel_PngRotate->toolTip(), QStringLiteral("Click for Reset"));
    QCOMPARE(Panel.Label_PngSize->toolTip(), QStringLiteral("Click for Reset"));
    QCOMPARE(Panel.SpeedButton_OpenFolderPG->toolTip(), QStringLiteral("Open Picture Folder"));
    QCOMPARE(Panel.GroupBox_PlaceSymbols->title(), QStringLiteral("Place Symbols"));
    QCOMPARE(Panel.GroupBox_LastSelected->title(), QStringLiteral("Last Selected"));

    QVERIFY(Panel.PreviewBitmap().Empty());
    QCOMPARE(Panel.SymbolOnShow(), QString());
    QCOMPARE(Calls, 0);
}

void TestFrame_PicLibHorz::CategorySwitching_data()
{
    QTest::addColumn<int>("Category");
    QTest::addColumn<QStringList>("Shown");

    QTest::newRow("Nature") << 1 << QStringList { "flower", "Peak", "tree" };
    QTest::newRow("Signs") << 2 << QStringList { "arrow", "info" };
    QTest::newRow("buildings") << 3 << QStringList { "hut", "mill" };
    QTest::newRow("back to All") << 0 << QStringList { "hut", "mill", "flower", "Peak", "tree", "arrow", "info" };
}

// A change of the category fills the grid anew, empties its search and
// puts the focus into the search field.
void TestFrame_PicLibHorz::CategorySwitching()
{
    QFETCH(int, Category);
    QFETCH(QStringList, Shown);

    TFrame_PicLibHorz Panel(nullptr, {});
    Panel.show();
    QVERIFY(QTest::qWaitForWindowActive(&Panel));
    Panel.ComboBox_Category->setCurrentIndex(Category == 0 ? 1 : 0);
    Panel.FFrame_PicLibImages->Edit_Suche->setText(QStringLiteral("zzz"));
    Panel.GaugeBar_Rotate->setFocus();

    Panel.ComboBox_Category->setCurrentIndex(Category);
    QCOMPARE(Captions(*Panel.FFrame_PicLibImages), Shown);
    QCOMPARE(Panel.FFrame_PicLibImages->Edit_Suche->text(), QString());
    QCOMPARE(Panel.FFrame_PicLibImages->Panel_PicCount->text(), QStringLiteral("%1 Symbol(s) found").arg(Shown.size()));
    QCOMPARE(QApplication::focusWidget(), Panel.FFrame_PicLibImages->Edit_Suche);
}

void TestFrame_PicLibHorz::WithoutSymbolFolderOnlyAll()
{
    QVERIFY(QDir(FSandbox->Path(QStringLiteral("png_objects"))).removeRecursively());
    TFrame_PicLibHorz Panel(nullptr, {});
    QCOMPARE(CategoryTexts(*Panel.ComboBox_Category), QStringList { "All" });
    QCOMPARE(Panel.FFrame_PicLibImages->PicLibImageCount(), 0);
}

// The labels follow the gauges, a click on a label resets its gauge, and
// the preview follows both: the tree is 40 by 20.
void TestFrame_PicLibHorz::GaugesLabelsAndResets()
{
    TFrame_PicLibHorz Panel(nullptr, {});
    QVERIFY(Pick(Panel.FFrame_PicLibImages, QStringLiteral("tree")));
    QCOMPARE(PreviewSize(Panel), QSize(40, 20));

    Panel.GaugeBar_Scale->setValue(50);
    Panel.GaugeBar_Rotate->setValue(90);
    QCOMPARE(Panel.Label_PngRotate->text(), QStringLiteral("Rotate (90):"));
    QCOMPARE(Panel.Label_PngSize->text(), QStringLiteral("Size (50):"));
    QCOMPARE(PreviewSize(Panel), QSize(20, 10));
    QCOMPARE(Panel.Image_PNGObject->pixmap().size(), QSize(20, 10));
    // Turned upright inside its own frame: the sides are left transparent.
    QCOMPARE(qAlpha(Panel.PreviewBitmap().Pixel(1, 5)), 0);
    QCOMPARE(qAlpha(Panel.PreviewBitmap().Pixel(10, 5)), 255);

    Panel.GaugeBar_Scale->setFocus();
    QTest::keyClick(Panel.GaugeBar_Scale, Qt::Key_Right);
    QCOMPARE(Panel.Label_PngSize->text(), QStringLiteral("Size (54):"));

    QTest::mouseClick(Panel.Label_PngRotate, Qt::LeftButton);
    QCOMPARE(Panel.GaugeBar_Rotate->value(), 0);
    QCOMPARE(Panel.Label_PngRotate->text(), QStringLiteral("Rotate (0):"));
    QCOMPARE(Panel.GaugeBar_Scale->value(), 54);
    QTest::mouseClick(Panel.Label_PngSize, Qt::LeftButton);
    QCOMPARE(Panel.GaugeBar_Scale->value(), 100);
    QCOMPARE(Panel.Label_PngSize->text(), QStringLiteral("Size (100):"));
    QCOMPARE(PreviewSize(Panel), QSize(40, 20));

    // A pick turns the rotation back to 0 and keeps the size.
    Panel.GaugeBar_Rotate->setValue(120);
    Panel.GaugeBar_Scale->setValue(80);
    QVERIFY(Pick(Panel.FFrame_PicLibImages, QStringLiteral("hut")));
    QCOMPARE(Panel.GaugeBar_Rotate->value(), 0);
    QCOMPARE(Panel.Label_PngRotate->text(), QStringLiteral("Rotate (0):"));
    QCOMPARE(Panel.GaugeBar_Scale->value(), 80);
}

void TestFrame_PicLibHorz::TurnButton()
{
    TFrame_PicLibHorz Panel(nullptr, {});
    Panel.GaugeBar_Rotate->setValue(100);
    QList<int> Positions;
    for (int I = 0; I < 4; ++I) {
        QTest::mouseClick(Panel.SpeedButton_TurnLeft, Qt::LeftButton);
        Positions << Panel.GaugeBar_Rotate->value();
    }
    QCOMPARE(Positions, (QList<int> { 90, 45, 0, 315 }));
    QCOMPARE(Panel.Label_PngRotate->text(), QStringLiteral("Rotate (315):"));
}

void TestFrame_PicLibHorz::OpenFolderButton()
{
    const TDesktopOpener Desktop;
    TFrame_PicLibHorz Panel(nullptr, {});
    QTest::mouseClick(Panel.SpeedButton_OpenFolderPG, Qt::LeftButton);
    QCOMPARE(Desktop.Opened, QList<QUrl> { QUrl::fromLocalFile(FSandbox->Path(QStringLiteral("png_objects"))) });
}

// A size stays with the symbol it was set for and follows to a symbol that
// has none; the sizes are written when the panel goes, into the existing
// "pngsize" element after the entries already there, and the file's other
// children stay as they were.
void TestFrame_PicLibHorz::SizesAreRememberedPerSymbol()
{
    WriteSettings("<piclib>\n <other kind=\"kept\">untouched</other>\n <lastusedpics/>\n <pngsize>\n"
                  "  <item name=\"mill\">80</item>\n </pngsize>\n</piclib>\n");
    auto Panel = std::make_unique<TFrame_PicLibHorz>(nullptr, TDoSelectSymbol());
    TFrame_PicLibImages *Grid = Panel->FFrame_PicLibImages;

    QVERIFY(Pick(Grid, QStringLiteral("tree")));
    Panel->GaugeBar_Scale->setValue(150);
    QVERIFY(Pick(Grid, QStringLiteral("hut")));
    QCOMPARE(Panel->GaugeBar_Scale->value(), 150);
    Panel->GaugeBar_Scale->setValue(60);
    QVERIFY(Pick(Grid, QStringLiteral("tree")));
    QCOMPARE(Panel->GaugeBar_Scale->value(), 150);
    QVERIFY(Pick(Grid, QStringLiteral("mill")));
    QCOMPARE(Panel->GaugeBar_Scale->value(), 80);
    QVERIFY(Pick(Grid, QStringLiteral("hut")));
    QCOMPARE(Panel->GaugeBar_Scale->value(), 60);
    // The size on show is remembered when the panel goes, 100 included.
    Panel->GaugeBar_Scale->setValue(100);
    Panel.reset();

    QCOMPARE(QString::fromUtf8(FileContent(SettingsPath())),
        QString::fromUtf8(Declaration
            + "<piclib>\n <other kind=\"kept\">untouched</other>\n <lastusedpics/>\n <pngsize>\n"
              "  <item name=\"mill\">80</item>\n  <item name=\"tree\">150</item>\n  <item name=\"hut\">100</item>\n"
              " </pngsize>\n</piclib>\n"));

    TFrame_PicLibHorz Again(nullptr, {});
    QVERIFY(Pick(Again.FFrame_PicLibImages, QStringLiteral("tree")));
    QCOMPARE(Again.GaugeBar_Scale->value(), 150);
}

void TestFrame_PicLibHorz::StoredSizesAreReadAsTheGaugeTakesThem_data()
{
    QTest::addColumn<QByteArray>("Text");
    QTest::addColumn<int>("Size");

    QTest::newRow("decimal") << QByteArray("120") << 120;
    QTest::newRow("blanks around") << QByteArray(" 64 ") << 64;
    QTest::newRow("above the range") << QByteArray("500") << 200;
    QTest::newRow("below the range") << QByteArray("5") << 20;
    // Not a number: no size is remembered, the gauge keeps its position.
    QTest::newRow("not a number") << QByteArray("large") << 100;
    QTest::newRow("hexadecimal") << QByteArray("0x40") << 100;
    QTest::newRow("empty") << QByteArray() << 100;
}

void TestFrame_PicLibHorz::StoredSizesAreReadAsTheGaugeTakesThem()
{
    QFETCH(QByteArray, Text);
    QFETCH(int, Size);

    WriteSettings("<piclib>\n <pngsize>\n  <item name=\"tree\">" + Text + "</item>\n </pngsize>\n</piclib>\n");
    TFrame_PicLibHorz Panel(nullptr, {});
    QVERIFY(Pick(Panel.FFrame_PicLibImages, QStringLiteral("tree")));
    QCOMPARE(Panel.GaugeBar_Scale->value(), Size);
    QCOMPARE(Panel.Label_PngSize->text(), QStringLiteral("Size (%1):").arg(Size));
}

// Picks from the main grid go first into the list of at most five; a pick
// already in it moves to the front; picks from the last-selected grid
// leave it as it is. SaveLastSelectedPics adds the missing element.
void TestFrame_PicLibHorz::LastPicksNewestFirst()
{
    WriteSettings("<settings>\n <pngsize/>\n</settings>\n");
    int Calls = 0;
    TFrame_PicLibHorz Panel(nullptr, [&Calls] { ++Calls; });
    for (const char *Name : { "tree", "hut", "arrow", "info", "mill", "flower" })
        QVERIFY(Pick(Panel.FFrame_PicLibImages, QLatin1String(Name)));
    QCOMPARE(Calls, 6);
    const QStringList Five { Symbol("Nature/flower.png"), Symbol("buildings/mill.png"), Symbol("Signs/info.png"),
        Symbol("Signs/arrow.png"), Symbol("buildings/hut.png") };
    QCOMPARE(Panel.LastSelectedPics(), Five);
    QCOMPARE(Paths(*Panel.FFrame_PicLibImagesLast), Five);

    QVERIFY(Pick(Panel.FFrame_PicLibImages, QStringLiteral("arrow")));
    const QStringList Moved { Symbol("Signs/arrow.png"), Symbol("Nature/flower.png"), Symbol("buildings/mill.png"),
        Symbol("Signs/info.png"), Symbol("buildings/hut.png") };
    QCOMPARE(Panel.LastSelectedPics(), Moved);

    QVERIFY(Pick(Panel.FFrame_PicLibImagesLast, QStringLiteral("hut")));
    QCOMPARE(Calls, 8);
    QCOMPARE(Panel.SymbolOnShow(), QStringLiteral("hut"));
    QCOMPARE(PreviewSize(Panel), QSize(32, 28));
    QCOMPARE(Panel.LastSelectedPics(), Moved);
    QCOMPARE(Paths(*Panel.FFrame_PicLibImagesLast), Moved);

    QVERIFY(Panel.SaveLastSelectedPics().Ok());
    QByteArray Items;
    for (const QString &Path : Moved)
        Items += "  <item>" + Path.toUtf8() + "</item>\n";
    QCOMPARE(QString::fromUtf8(FileContent(SettingsPath())),
        QString::fromUtf8(
            Declaration + "<settings>\n <pngsize/>\n <lastusedpics>\n" + Items + " </lastusedpics>\n</settings>\n"));
}

// The stored list is shown as it stands, however long, without the files
// that are gone; the next pick cuts it to five.
void TestFrame_PicLibHorz::StoredLastPicksAreShownAndWrittenBack()
{
    const QStringList Stored { Symbol("Signs/info.png"), Symbol("Nature/gone.png"), Symbol("Nature/tree.png"),
        Symbol("buildings/hut.png"), Symbol("Signs/arrow.png"), Symbol("buildings/mill.png"),
        Symbol("Nature/Peak.png") };
    QByteArray Items;
    for (const QString &Path : Stored)
        Items += "  <item>" + Path.toUtf8() + "</item>\n";
    WriteSettings("<piclib>\n <lastusedpics>\n" + Items + " </lastusedpics>\n</piclib>\n");

    TFrame_PicLibHorz Panel(nullptr, {});
    QStringList Existing = Stored;
    Existing.removeAt(1);
    QCOMPARE(Panel.LastSelectedPics(), Existing);
    QCOMPARE(Paths(*Panel.FFrame_PicLibImagesLast), Existing);
    QCOMPARE(Captions(*Panel.FFrame_PicLibImagesLast)[0], QStringLiteral("info"));

    QVERIFY(Pick(Panel.FFrame_PicLibImages, QStringLiteral("tree")));
    const QStringList Five { Symbol("Nature/tree.png"), Symbol("Signs/info.png"), Symbol("buildings/hut.png"),
        Symbol("Signs/arrow.png"), Symbol("buildings/mill.png") };
    QCOMPARE(Panel.LastSelectedPics(), Five);
    QVERIFY(Panel.SaveLastSelectedPics().Ok());

    TFrame_PicLibHorz Again(nullptr, {});
    QCOMPARE(Again.LastSelectedPics(), Five);
}

void TestFrame_PicLibHorz::MissingSettingsFileIsNeverCreated()
{
    const QStringList Before = Tree(FSandbox->Path());
    {
        TFrame_PicLibHorz Panel(nullptr, {});
        QVERIFY(Pick(Panel.FFrame_PicLibImages, QStringLiteral("tree")));
        Panel.GaugeBar_Scale->setValue(140);
        QVERIFY(Pick(Panel.FFrame_PicLibImages, QStringLiteral("hut")));
        QVERIFY(Pick(Panel.FFrame_PicLibImages, QStringLiteral("tree")));
        QCOMPARE(Panel.GaugeBar_Scale->value(), 140);
        QCOMPARE(Panel.LastSelectedPics(), (QStringList { Symbol("Nature/tree.png"), Symbol("buildings/hut.png") }));
        QVERIFY(Panel.SaveLastSelectedPics().Ok());
    }
    QCOMPARE(Tree(FSandbox->Path()), Before);
}

void TestFrame_PicLibHorz::DamagedSettingsFileIsNeitherReadNorWritten_data()
{
    QTest::addColumn<QByteArray>("Content");

    // TREE stands for the full path of the tree, an existing symbol.
    const QByteArray Complete = Declaration
        + "<piclib>\n <lastusedpics>\n  <item>TREE</item>\n </lastusedpics>\n <pngsize>\n  <item "
          "name=\"tree\">150</item>\n </pngsize>\n</piclib>\n";
    QTest::newRow("cut off") << Complete.left(Complete.size() - 12);
    QTest::newRow("unclosed element") << QByteArray(Complete).replace("</pngsize>", "");
    QTest::newRow("no document element") << Declaration;
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("not text") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11);
    QTest::newRow("nested too deep") << Declaration + "<piclib>" + QByteArray("<a>").repeated(300)
            + QByteArray("</a>").repeated(300) + "<pngsize><item name=\"tree\">150</item></pngsize></piclib>";
}

// A file that does not read as XML is treated like a missing one: nothing
// of it is taken, it is never written over, and neither creating nor
// destroying the panel lets anything escape or shows a message.
void TestFrame_PicLibHorz::DamagedSettingsFileIsNeitherReadNorWritten()
{
    QFETCH(QByteArray, Content);

    Content.replace("TREE", Symbol(QStringLiteral("Nature/tree.png")).toUtf8());
    FSandbox->WriteFile(QStringLiteral("piclibsettings.xml"), Content);
    {
        TFrame_PicLibHorz Panel(nullptr, {});
        QCOMPARE(Panel.LastSelectedPics(), QStringList());
        QCOMPARE(Panel.FFrame_PicLibImagesLast->PicLibImageCount(), 0);
        QVERIFY(Pick(Panel.FFrame_PicLibImages, QStringLiteral("tree")));
        QCOMPARE(Panel.GaugeBar_Scale->value(), 100);
        Panel.GaugeBar_Scale->setValue(60);
        QVERIFY(Pick(Panel.FFrame_PicLibImages, QStringLiteral("hut")));
        QVERIFY(Panel.SaveLastSelectedPics().Ok());
        QCOMPARE(FileContent(SettingsPath()), Content);
    }
    QCOMPARE(FileContent(SettingsPath()), Content);
}

// The file is read again before each write: damaged since the panel read
// it, it is left as it is, and the panel still goes quietly.
void TestFrame_PicLibHorz::SettingsFileDamagedWhileOpenIsLeftAlone()
{
    WriteSettings("<piclib>\n <lastusedpics/>\n <pngsize/>\n</piclib>\n");
    const QByteArray Damaged = Declaration + "<piclib>\n <lastusedpics>\n";
    {
        TFrame_PicLibHorz Panel(nullptr, {});
        QVERIFY(Pick(Panel.FFrame_PicLibImages, QStringLiteral("tree")));
        Panel.GaugeBar_Scale->setValue(60);
        FSandbox->WriteFile(QStringLiteral("piclibsettings.xml"), Damaged);
        QVERIFY(Panel.SaveLastSelectedPics().Ok());
        QCOMPARE(FileContent(SettingsPath()), Damaged);
    }
    QCOMPARE(FileContent(SettingsPath()), Damaged);
}

// The editor stamps PreviewBitmap: after a pick whose PNG did not decode it
// must be empty, never the symbol picked before.
void TestFrame_PicLibHorz::FailedStepKeepsTheSettings_data()
{
    AddWriteFailureRows();
}

// Whichever step of the write fails, the settings file stays byte for byte,
// the reason names it, and the picks stay for the next save.
void TestFrame_PicLibHorz::FailedStepKeepsTheSettings()
{
    QFETCH(TWriteFailure, Failure);
    WriteSettings("<settings>\n <pngsize/>\n</settings>\n");
    const QByteArray Before = FileContent(SettingsPath());
    const TFailingWrites Failing(Failure, FSandbox->Path(), QStringLiteral("/piclibsettings.xml"));
    const QStringList Files = Tree(FSandbox->Path());
    TFrame_PicLibHorz Panel(nullptr, {});
    QVERIFY(Pick(Panel.FFrame_PicLibImages, QStringLiteral("tree")));
    QVERIFY(Pick(Panel.FFrame_PicLibImages, QStringLiteral("hut")));
    const QStringList Picks { Symbol("buildings/hut.png"), Symbol("Nature/tree.png") };
    const TChildOutcome Outcome = Failing.Run([&] {
        const TWriteResult Result = Panel.SaveLastSelectedPics();
        return Result.Reason() == Failing.Reason(SettingsPath()) && Panel.LastSelectedPics() == Picks;
    });
    SKIP_WITHOUT_FAILING_WRITES(Outcome);
    QCOMPARE(Outcome, TChildOutcome::ActionTrue);
    QCOMPARE(FileContent(SettingsPath()), Before);
    QCOMPARE(Tree(FSandbox->Path()), Files);
    QVERIFY(Panel.SaveLastSelectedPics().Ok());
    const TFrame_PicLibHorz Again(nullptr, {});
    QCOMPARE(Again.LastSelectedPics(), Picks);
}

void TestFrame_PicLibHorz::UndecodedSymbolClearsThePreview()
{
    FSandbox->WriteFile(QStringLiteral("png_objects/Signs/broken.png"), "\x89PNG but nothing after it");
    int Calls = 0;
    TFrame_PicLibHorz Panel(nullptr, [&Calls] { ++Calls; });
    QVERIFY(Pick(Panel.FFrame_PicLibImages, QStringLiteral("tree")));
    QCOMPARE(PreviewSize(Panel), QSize(40, 20));

    QVERIFY(Pick(Panel.FFrame_PicLibImages, QStringLiteral("broken")));
    QCOMPARE(Calls, 2);
    QVERIFY(Panel.PreviewBitmap().Empty());
    QVERIFY(Panel.Image_PNGObject->pixmap().isNull());
    QCOMPARE(Panel.SymbolOnShow(), QStringLiteral("broken"));
    Panel.GaugeBar_Scale->setValue(150);
    Panel.GaugeBar_Rotate->setValue(30);
    QVERIFY(Panel.PreviewBitmap().Empty());

    // The tree comes back at the size remembered for it.
    QVERIFY(Pick(Panel.FFrame_PicLibImagesLast, QStringLiteral("tree")));
    QCOMPARE(PreviewSize(Panel), QSize(40, 20));
    QVERIFY(!Panel.Image_PNGObject->pixmap().isNull());
}

QTEST_MAIN(TestFrame_PicLibHorz)
#include "tst_frame_piclibhorz.moc"
