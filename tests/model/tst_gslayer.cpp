/*
 * Builds small layer folders in a TSandbox, loads them as TGSMainlayer and checks both what the
 * object holds and what ends up in config.xml. The constructor does the loading, so a test
 * prepares the folder first, and one that wants a broken or changed file at write time overwrites
 * it after construction. Problems with PNG entries arrive in FErrors, which init connects and
 * cleanup disconnects around every test, while other problems show up as dialogs caught by a
 * TScriptedDialogs. The writes under test are RebuildPNGLayerImages, SetPicture and
 * SaveNewPNGLayer, and the first two must leave the file and the object unchanged when the config
 * cannot be parsed.
 */
#include "common/sandbox.h"
#include "common/scripteddialogs.h"
#include "model/gsmainlayer.h"
#include "model/kivoerror.h"
#include "model/loaderrorlist.h"
#include "model/textutils.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QtTest>

// Loading a layer from its folder, and the writes that change it.
class TestGSLayer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void PngLayerListWithMissingFile();
    void RebuildAppendsNewFilesAndDropsGoneOnes();
    void RebuildInGivenOrder_data();
    void RebuildInGivenOrder();
    void RebuildComparesUntrimmedNames();
    void RebuildCreatesConfigAndKeepsUnknownElements();
    void RebuildFailureLeavesFileAndReachesCaller();
    void PngLayerCaptionAttribute();
    void QuickSpotFolder();
    void PictureGroupsKeepOnlyValidSpots();
    void EmbeddedGraphicMarkersAndLayerPictures();
    void NoteAndMissingConfig();
    void MalformedConfigIsReportedAndLoadingGoesOn();
    void SetPicture();
    void SetPictureWithoutConfigChangesNothing();
    void SetPictureOnMalformedConfigThrowsAndKeepsField();
    void SaveNewPNGLayerIsTransparentAtMapSize();
    void LayerIDsAndChangeTimeStamps();
    void NewChangeTimeStampAlwaysDiffers();
    void PngEntriesThatAreNoPlainNames_data();
    void PngEntriesThatAreNoPlainNames();
    void NamesFoundWhateverTheirCase();
    void ExactCaseWinsOverOtherSpelling();

private:
    // The load error list is handed out by address in init, so this member has to outlive every
    // layer that is loaded while it is set.
    QStringList FErrors;
};

namespace {

// The edges are left, top, right and bottom, so the map is 64 pixels wide and 48 high.
const TRect MapSize { 0, 0, 64, 48 };

// Gives the names in list order and as spelled in the stored path, without the sandbox folder.
// Tests can thus compare order and upper or lower case in one go.
QStringList PngNames(const TGSLayer &Layer)
{
    QStringList Names;
    for (int I = 0; I < Layer.LayerImgCount(); ++I)
        Names.append(QFileInfo(Layer.GetLayerImg(I)->PNGImageFileNamePath).fileName());
    return Names;
}

// PngLayers goes into the file as raw XML, so a test can pass attributes, comments or odd names.
// The files in Pngs are written independently of it, which lets the list and the folder disagree
// on purpose. The caption and the custom element are there to show whether a later write keeps
// what it does not manage.
QString WriteLayer(const TSandbox &Sandbox, const QByteArray &PngLayers, const QStringList &Pngs)
{
    Sandbox.WriteFile(QStringLiteral("M/config.xml"),
        "<gslayer><caption>Summer</caption><conditions/><pnglayers>" + PngLayers
            + "</pnglayers><custom keep=\"1\">mine</custom></gslayer>");
    for (const QString &Png : Pngs)
        Sandbox.WritePng(QStringLiteral("M/") + Png, 2, 2);
    return Sandbox.Path(QStringLiteral("M"));
}

} // namespace

// Runs before each test and each data row. The counter has to be reset because
// LayerIDsAndChangeTimeStamps expects the IDs 1 and 2 whatever tests ran before it.
void TestGSLayer::init()
{
    FErrors.clear();
    SetLoadErrorList(&FErrors);
    TGSLayer::ResetLayerCounter();
}

// Runs after a failed test too, so the global pointer does not stay set between tests.
void TestGSLayer::cleanup()
{
    SetLoadErrorList(nullptr);
}

// The config lists a and b, the folder holds b and c. Only b is loaded: a is reported as not
// found, and c is passed over because loading follows the config, not the folder.
void TestGSLayer::PngLayerListWithMissingFile()
{
    TSandbox Sandbox;
    const QString Dir = WriteLayer(Sandbox, "<pnglayer>a</pnglayer><pnglayer>b</pnglayer>", { "b.png", "c.png" });
    const TGSMainlayer Layer(Dir, MapSize);
    QCOMPARE(PngNames(Layer), QStringList { "b.png" });
    // Nr counts from 1 and NrIndex from 0 over the images really loaded. b is the second entry of
    // the config but gets Nr 1, as the missing a takes no number.
    QCOMPARE(Layer.GetLayerImg(0)->Nr, 1);
    QCOMPARE(Layer.GetLayerImg(0)->NrIndex, 0);
    // Without a caption attribute the entry's name serves as caption.
    QCOMPARE(Layer.GetLayerImg(0)->Caption, QStringLiteral("b"));
    QVERIFY(Layer.GetLayerImg(0)->Visible);
    QCOMPARE(FErrors, QStringList { "Auslesen png-Layer aus xml: '" + Dir + "/a.png' nicht gefunden!" });
}

void TestGSLayer::RebuildAppendsNewFilesAndDropsGoneOnes()
{
    TSandbox Sandbox;
    const QString Dir = WriteLayer(Sandbox, "<pnglayer>a</pnglayer><pnglayer>b</pnglayer>", { "b.png", "c.png" });
    TGSMainlayer Layer(Dir, MapSize);
    // Loading has already reported the missing a. Clearing that makes the check for an empty list
    // below speak of the rebuild alone.
    FErrors.clear();
    Layer.RebuildPNGLayerImages();
    // The rebuild brings list and folder together: b keeps its place, the unlisted c is added
    // behind it with the next number, and a is dropped from the file without an error.
    QCOMPARE(PngNames(Layer), (QStringList { "b.png", "c.png" }));
    QCOMPARE(Layer.GetLayerImg(1)->Nr, 2);
    QVERIFY(FErrors.isEmpty());
    const QByteArray Written = FileContent(Dir + QStringLiteral("/config.xml"));
    QVERIFY(Written.contains("<pnglayer>b</pnglayer>"));
    QVERIFY(Written.contains("<pnglayer>c</pnglayer>"));
    QVERIFY(!Written.contains("<pnglayer>a</pnglayer>"));
}

void TestGSLayer::RebuildInGivenOrder_data()
{
    QTest::addColumn<QStringList>("Order");
    QTest::addColumn<QStringList>("Result");
    QTest::newRow("c then b") << QStringList { "c.png", "b.png" } << QStringList { "c.png", "b.png", "d.png" };
    QTest::newRow("only c named, b keeps its place behind")
        << QStringList { "c.png" } << QStringList { "c.png", "b.png", "d.png" };
    QTest::newRow("names that are no files are dropped")
        << QStringList { "x.png", "d.png" } << QStringList { "d.png", "b.png", "c.png" };
    QTest::newRow("empty order keeps the list") << QStringList {} << QStringList { "b.png", "c.png", "d.png" };
}

void TestGSLayer::RebuildInGivenOrder()
{
    QFETCH(QStringList, Order);
    QFETCH(QStringList, Result);
    TSandbox Sandbox;
    const QString Dir = WriteLayer(
        Sandbox, "<pnglayer>b</pnglayer><pnglayer>c</pnglayer><pnglayer>d</pnglayer>", { "b.png", "c.png", "d.png" });
    TGSMainlayer Layer(Dir, MapSize);
    QStringList FullPaths;
    // The rebuild takes full paths, so the short names of the table are put behind the layer's
    // folder first.
    for (const QString &Name : Order)
        FullPaths.append(Dir + QLatin1Char('/') + Name);
    Layer.RebuildPNGLayerImages(FullPaths);
    QCOMPARE(PngNames(Layer), Result);
}

// Loading trims " river " and finds river.png. The rebuild does not recognise the padded entry as
// that file, so river.png counts as new and moves behind lake.png. The entry is then written
// without the blanks, so the padding is gone from the file.
void TestGSLayer::RebuildComparesUntrimmedNames()
{
    TSandbox Sandbox;
    const QString Dir
        = WriteLayer(Sandbox, "<pnglayer> river </pnglayer><pnglayer>lake</pnglayer>", { "river.png", "lake.png" });
    TGSMainlayer Layer(Dir, MapSize);
    QCOMPARE(PngNames(Layer), (QStringList { "river.png", "lake.png" }));
    Layer.RebuildPNGLayerImages();
    QCOMPARE(PngNames(Layer), (QStringList { "lake.png", "river.png" }));
    QVERIFY(FileContent(Dir + QStringLiteral("/config.xml")).contains("<pnglayer>river</pnglayer>"));
}

void TestGSLayer::RebuildCreatesConfigAndKeepsUnknownElements()
{
    TSandbox Sandbox;
    // This folder has a PNG but no config.xml, so the rebuild must create the file with its XML
    // declaration and root element.
    Sandbox.WritePng(QStringLiteral("New/roads.png"), 2, 2);
    TGSMainlayer Fresh(Sandbox.Path(QStringLiteral("New")), MapSize);
    Fresh.RebuildPNGLayerImages();
    const QByteArray Created = FileContent(Sandbox.Path(QStringLiteral("New/config.xml")));
    QVERIFY(Created.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>"));
    QVERIFY(Created.contains("<gslayer>"));
    QCOMPARE(PngNames(Fresh), QStringList { "roads.png" });

    const QString Dir = WriteLayer(Sandbox, "<pnglayer caption=\"Rivers\">b</pnglayer>", { "b.png" });
    TGSMainlayer Layer(Dir, MapSize);
    Layer.RebuildPNGLayerImages();
    const QByteArray Written = FileContent(Dir + QStringLiteral("/config.xml"));
    // Elements the rebuild does not know survive it, but the entries of the PNG list are written
    // anew, which loses their caption attribute.
    QVERIFY(Written.contains("<custom keep=\"1\">mine</custom>"));
    QVERIFY(Written.contains("<caption>Summer</caption>"));
    QVERIFY2(!Written.contains("Rivers"), "a caption attribute is not carried over");
    // The line break and single blank pin the indentation of the written file to one blank per
    // level.
    QVERIFY(Written.contains("\n <pnglayers>"));
}

void TestGSLayer::RebuildFailureLeavesFileAndReachesCaller()
{
    TSandbox Sandbox;
    const QString Dir = WriteLayer(Sandbox, "<pnglayer>b</pnglayer>", { "b.png" });
    TScriptedDialogs Recorder;
    TGSMainlayer Layer(Dir, MapSize);
    // The file is broken only after loading, so the layer holds a good list when the rebuild meets
    // the parse error.
    Sandbox.WriteFile(QStringLiteral("M/config.xml"), "<gslayer><pnglayers>");
    QVERIFY_THROWS_EXCEPTION(EKivoError, Layer.RebuildPNGLayerImages());
    // The broken text stays byte for byte, and the list in memory is still the loaded one, so a
    // failed rebuild costs nothing.
    QCOMPARE(FileContent(Dir + QStringLiteral("/config.xml")), QByteArray("<gslayer><pnglayers>"));
    QCOMPARE(PngNames(Layer), QStringList { "b.png" });
}

void TestGSLayer::PngLayerCaptionAttribute()
{
    TSandbox Sandbox;
    const QString Dir = WriteLayer(
        Sandbox, "<pnglayer caption=\"Trails in summer\">b</pnglayer><!-- c --><pnglayer/>", { "b.png", "c.png" });
    TGSMainlayer Layer(Dir, MapSize);
    // The return value counts the child nodes of the list, here an entry, a comment and an empty
    // entry, and not the images loaded. The call repeats the constructor's loading, so a count of
    // 1 below also shows that the list is replaced and not doubled.
    QCOMPARE(Layer.LoadPNGLayers(), 3);
    QCOMPARE(Layer.LayerImgCount(), 1);
    QCOMPARE(Layer.GetLayerImg(0)->Caption, QStringLiteral("Trails in summer"));
    // An empty entry is passed over silently and not reported as a missing file.
    QVERIFY(FErrors.isEmpty());
}

void TestGSLayer::QuickSpotFolder()
{
    TSandbox Sandbox;
    // The names read as x, y and caption. A .jpg in either case is a spot with a picture, a name
    // without extension is a spot without one, and the .png is left out.
    for (const char *Name : { "10-20@A.jpg", "30-40@B", "50-60@C.png", "70-80@D.JPG" })
        Sandbox.WriteFile(QStringLiteral("M/quickspot/") + QLatin1String(Name));
    TScriptedDialogs Recorder;
    TGSMainlayer Layer(Sandbox.Path(QStringLiteral("M")), MapSize);
    QCOMPARE(Layer.QuickSpotPictureCount(), 3);
    QCOMPARE(Layer.GetQuickSpotPicture(0)->Caption(), QStringLiteral("A"));
    QVERIFY(!Layer.GetQuickSpotPicture(0)->NoPicture());
    QCOMPARE(Layer.GetQuickSpotPicture(1)->Caption(), QStringLiteral("B"));
    QVERIFY(Layer.GetQuickSpotPicture(1)->NoPicture());
    QCOMPARE(Layer.GetQuickSpotPicture(2)->Caption(), QStringLiteral("D"));
    QCOMPARE(Layer.GetQuickSpotPicture(2)->PosX(), 70);
    // Four files are in the folder and the return value counts them all, though C.png makes no
    // spot and the list holds three.
    QCOMPARE(Layer.LoadQuickSpotPictures(), 4);

    // "Gate" has no position. Unlike a picture group, such a quick spot stays in the list, marked
    // invalid and with -1 as its position, and no dialog is shown. It comes last because digits
    // sort before letters.
    Sandbox.WriteFile(QStringLiteral("M/quickspot/Gate"));
    Layer.LoadQuickSpotPictures();
    QCOMPARE(Layer.QuickSpotPictureCount(), 4);
    QVERIFY2(!Layer.GetQuickSpotPicture(3)->IsValid(), "an invalid quick spot is kept");
    QCOMPARE(Layer.GetQuickSpotPicture(3)->PosX(), -1);
    QVERIFY(Recorder.Shown.isEmpty());
}

// A group without pictures is kept as long as its name gives a position. Of the two folders
// without one, "Old-Mill", which has a hyphen but no numbers, raises a message, while "No
// Position" is dropped in silence.
void TestGSLayer::PictureGroupsKeepOnlyValidSpots()
{
    TSandbox Sandbox;
    Sandbox.WriteJpeg(QStringLiteral("M/pictures/120-340@Old Mill/a.jpg"), 4, 4);
    Sandbox.MakeDir(QStringLiteral("M/pictures/5-6@Empty"));
    Sandbox.MakeDir(QStringLiteral("M/pictures/No Position"));
    Sandbox.MakeDir(QStringLiteral("M/pictures/Old-Mill"));
    TScriptedDialogs Recorder;
    TGSMainlayer Layer(Sandbox.Path(QStringLiteral("M")), MapSize);
    QCOMPARE(Layer.PictureGroupCount(), 2);
    QCOMPARE(Layer.GetPictureGroup(0)->Caption(), QStringLiteral("Old Mill"));
    QCOMPARE(Layer.GetPictureGroup(0)->PicCount(), 1);
    QCOMPARE(Layer.GetPictureGroup(1)->Caption(), QStringLiteral("Empty"));
    // This comes before the second load below, which walks the same folders and could add to the
    // messages.
    QCOMPARE(Recorder.Texts(QStringLiteral("message")), QStringList { "Error Get XYCoordinates of 'Old-Mill'" });
    // As with the quick spots, the return value counts the folders seen, not the two groups kept.
    QCOMPARE(Layer.LoadSpotPictures(), 4);
}

void TestGSLayer::EmbeddedGraphicMarkersAndLayerPictures()
{
    TSandbox Sandbox;
    Sandbox.WriteFile(QStringLiteral("M/embgraph/arrow_red@300-45"));
    Sandbox.WriteFile(QStringLiteral("M/embgraph/readme.txt"));
    Sandbox.WriteJpeg(QStringLiteral("M/pictures/view.jpg"), 4, 4);
    Sandbox.WriteJpeg(QStringLiteral("M/pictures/1-2@G/in-group.jpg"), 4, 4);
    TGSMainlayer Layer(Sandbox.Path(QStringLiteral("M")), MapSize);
    // readme.txt has no position in its name and is left out, so only the arrow counts as a
    // marker.
    QCOMPARE(Layer.EmbGraphsCount(), 1);
    QCOMPARE(Layer.GetEmbGraph(0), QStringLiteral("arrow_red@300-45"));
    // Only pictures lying directly in the pictures folder belong to the layer. The one inside the
    // group folder belongs to that group.
    QCOMPARE(Layer.LayerPictures(), QStringList { Sandbox.Path(QStringLiteral("M/pictures/view.jpg")) });
    // One marker is held but 0 is returned, so the return value must not be taken for the number
    // of markers.
    QCOMPARE(Layer.LoadEmbGraphs(), 0);
    QCOMPARE(Layer.LoadLayerPictures(), 1);
}

// A folder without config.xml is a normal case: the fields stay empty, no dialog appears, and
// configURL still names the place where the file would be.
// MalformedConfigIsReportedAndLoadingGoesOn shows the other case, a file that is there but cannot
// be read.
void TestGSLayer::NoteAndMissingConfig()
{
    TSandbox Sandbox;
    Sandbox.WriteFile(QStringLiteral("Noted/notice.rtf"), "{\\rtf1 x}");
    TScriptedDialogs Recorder;
    const TGSMainlayer Noted(Sandbox.Path(QStringLiteral("Noted")), MapSize);
    QCOMPARE(Noted.RTFNoticeFileNamePath(), Sandbox.Path(QStringLiteral("Noted/notice.rtf")));
    QCOMPARE(Noted.Caption(), QString());
    QCOMPARE(Noted.LayerImgCount(), 0);
    QCOMPARE(Noted.ConditionCount(), 0);
    QCOMPARE(Noted.MainlayerPictureRelPathFileName(), QString());
    QCOMPARE(Noted.configURL(), Sandbox.Path(QStringLiteral("Noted/config.xml")));
    QCOMPARE(Noted.LayerDirName(), QStringLiteral("Noted"));
    QVERIFY(!Noted.Visible());
    QVERIFY(Recorder.Shown.isEmpty());

    const TGSMainlayer Plain(Sandbox.MakeDir(QStringLiteral("Plain")), MapSize);
    QCOMPARE(Plain.RTFNoticeFileNamePath(), QString());
}

void TestGSLayer::MalformedConfigIsReportedAndLoadingGoesOn()
{
    TSandbox Sandbox;
    // The caption element itself is complete, but the root is never closed. The whole document is
    // refused, so the caption stays empty too.
    Sandbox.WriteFile(QStringLiteral("M/config.xml"), "<gslayer><caption>Broken</caption>");
    Sandbox.WriteFile(QStringLiteral("M/quickspot/1-2@Gate"));
    TScriptedDialogs Recorder;
    const TGSMainlayer Layer(Sandbox.Path(QStringLiteral("M")), MapSize);
    const QStringList Messages = Recorder.Texts(QStringLiteral("message"));
    QCOMPARE(Messages.size(), 3); // the caption, the PNG-layer list and the conditions each report it
    for (const QString &Message : Messages) {
        QVERIFY2(Message.startsWith(QStringLiteral("Exception message = ")), qPrintable(Message));
        QVERIFY(Message.contains(QStringLiteral("config.xml")));
    }
    // Quick spots come from file names and need no config, so they are loaded in spite of the
    // messages.
    QCOMPARE(Layer.QuickSpotPictureCount(), 1);
    QCOMPARE(Layer.Caption(), QString());
}

void TestGSLayer::SetPicture()
{
    TSandbox Sandbox;
    const QString Dir = WriteLayer(Sandbox, "", {});
    TGSMainlayer Layer(Dir, MapSize);
    Layer.SetPicture(QStringLiteral("maps/Alps/layers/G/M/pictures/view.jpg"));
    QCOMPARE(Layer.MainlayerPictureRelPathFileName(), QStringLiteral("maps/Alps/layers/G/M/pictures/view.jpg"));
    // An empty path does not remove the element. It replaces the text of the one already there,
    // which leaves an empty element.
    Layer.SetPicture(QString());
    const QByteArray Written = FileContent(Dir + QStringLiteral("/config.xml"));
    // The search text stops before the closing bracket so that it counts both the filled and the
    // empty form. A second element added beside the first would make it 2.
    QCOMPARE(Written.count("<mainlayerpic"), 1);
    QVERIFY(Written.contains("<mainlayerpic/>"));
    QVERIFY(Written.contains("<custom keep=\"1\">mine</custom>"));
    // A fresh object reads the file again, so this checks what was stored and not just the field
    // of Layer.
    QCOMPARE(TGSMainlayer(Dir, MapSize).MainlayerPictureRelPathFileName(), QString());
}

// SetPicture does not create a config, unlike RebuildPNGLayerImages. Without the file the field
// stays empty too, so object and disk still agree.
void TestGSLayer::SetPictureWithoutConfigChangesNothing()
{
    TSandbox Sandbox;
    TGSMainlayer Layer(Sandbox.MakeDir(QStringLiteral("M")), MapSize);
    Layer.SetPicture(QStringLiteral("a.jpg"));
    QCOMPARE(Layer.MainlayerPictureRelPathFileName(), QString());
    QVERIFY(!QFile::exists(Sandbox.Path(QStringLiteral("M/config.xml"))));
}

void TestGSLayer::SetPictureOnMalformedConfigThrowsAndKeepsField()
{
    TSandbox Sandbox;
    const QString Dir = WriteLayer(Sandbox, "", {});
    TGSMainlayer Layer(Dir, MapSize);
    Layer.SetPicture(QStringLiteral("old.jpg"));
    Sandbox.WriteFile(QStringLiteral("M/config.xml"), "<gslayer>");
    QVERIFY_THROWS_EXCEPTION(EKivoError, Layer.SetPicture(QStringLiteral("new.jpg")));
    // The field takes the new path only if the write went through. After the exception it still
    // holds the last path that was stored.
    QCOMPARE(Layer.MainlayerPictureRelPathFileName(), QStringLiteral("old.jpg"));
    QCOMPARE(FileContent(Dir + QStringLiteral("/config.xml")), QByteArray("<gslayer>"));
}

void TestGSLayer::SaveNewPNGLayerIsTransparentAtMapSize()
{
    TSandbox Sandbox;
    const TGSMainlayer Layer(Sandbox.MakeDir(QStringLiteral("M")), MapSize);
    const QString Png = Sandbox.Path(QStringLiteral("M/new.png"));
    Layer.SaveNewPNGLayer(Png);
    const QImage Image(Png);
    QCOMPARE(Image.size(), QSize(64, 48));
    QVERIFY(Image.hasAlphaChannel());
    // 63 and 47 are the last column and row of the 64 by 48 map. A value of 0 means that alpha is
    // 0 as well, so the picture is transparent up to its far corner. The conversion makes the
    // comparison independent of the format the PNG reader chose.
    QCOMPARE(Image.convertToFormat(QImage::Format_ARGB32).pixel(63, 47), 0u);
    // A target folder that does not exist must not raise an exception, as nothing here would catch
    // it.
    Layer.SaveNewPNGLayer(Sandbox.Path(QStringLiteral("no/such/folder/x.png")));
    // Saving only writes a file. The new picture does not enter the layer's list by itself.
    QCOMPARE(Layer.LayerImgCount(), 0);
}

void TestGSLayer::LayerIDsAndChangeTimeStamps()
{
    TSandbox Sandbox;
    TGSMainlayer First(Sandbox.MakeDir(QStringLiteral("A")), MapSize);
    const TGSMainlayer Second(Sandbox.MakeDir(QStringLiteral("B")), MapSize);
    QCOMPARE(First.LayerID(), 1);
    QCOMPARE(Second.LayerID(), 2);
    // The stamp is the layer's ID, fourteen digits of time and a number from 0 to 999 without
    // leading zeros, joined by underscores.
    const QRegularExpression Stamp(QStringLiteral("^1_\\d{14}_(0|[1-9]\\d{0,2})$"));
    QVERIFY2(Stamp.match(First.ChangeTimeStamp()).hasMatch(), qPrintable(First.ChangeTimeStamp()));
    QSet<QString> Seen;
    for (int I = 0; I < 20; ++I) {
        First.SetChangeTimeStamp();
        Seen.insert(First.ChangeTimeStamp());
    }
    QVERIFY(Seen.size() > 1);
}

// Within one second only the random part changes; a thousand draws in a row
// would repeat the old stamp about twenty times without the redraw.
void TestGSLayer::NewChangeTimeStampAlwaysDiffers()
{
    TSandbox Sandbox;
    TGSMainlayer Layer(Sandbox.MakeDir(QStringLiteral("A")), MapSize);
    // Only neighbouring stamps are compared. There are a thousand random parts, so an older stamp
    // may well return within the same second, just not directly after itself.
    for (int I = 0; I < 20000; ++I) {
        const QString Old = Layer.ChangeTimeStamp();
        Layer.SetChangeTimeStamp();
        QVERIFY2(Layer.ChangeTimeStamp() != Old, qPrintable(Old));
    }
}

// An entry must be a bare file name. Even "sub/logo", which stays below the layer's own folder, is
// refused, and a backslash does not get an entry through either.
void TestGSLayer::PngEntriesThatAreNoPlainNames_data()
{
    QTest::addColumn<QString>("Entry");
    QTest::addColumn<QString>("Outside"); // the PNG the entry would reach
    QTest::newRow("parent steps out of the layer") << "../../system/logo"
                                                   << "system/logo.png";
    QTest::newRow("sub-folder") << "sub/logo"
                                << "M/sub/logo.png";
    QTest::newRow("backslash") << "..\\x"
                               << "x.png";
}

void TestGSLayer::PngEntriesThatAreNoPlainNames()
{
    QFETCH(QString, Entry);
    QFETCH(QString, Outside);
    TSandbox Sandbox;
    // In the sub-folder row the PNG really lies at M/sub/logo.png, so the entry is turned down for
    // its name and not because a file is missing.
    Sandbox.WritePng(Outside, 2, 2, Qt::red);
    const QString Dir = WriteLayer(
        Sandbox, "<pnglayer>" + Entry.toUtf8() + "</pnglayer><pnglayer>b</pnglayer>", { QStringLiteral("b.png") });
    TGSMainlayer Layer(Dir, MapSize);
    QCOMPARE(PngNames(Layer), QStringList { QStringLiteral("b.png") });
    QCOMPARE(FErrors.size(), 1);
    // Only the start of the message is compared. It must quote the entry and name the config it
    // stands in, while the reason after "The name" is left open.
    QVERIFY2(FErrors.front().startsWith(QStringLiteral("PNG layer ") + QuotedStr(Entry) + QStringLiteral(" of '") + Dir
                 + QStringLiteral("/config.xml' is left out: The name ")),
        qPrintable(FErrors.front()));
    // The rebuild writes only the files it keeps, so the refused entry disappears from the config
    // for good.
    Layer.RebuildPNGLayerImages();
    QVERIFY(!FileContent(Dir + QStringLiteral("/config.xml")).contains(Entry.toUtf8()));
}

// A copy made on Windows: "Config.xml", "roads.PNG", "Pictures",
// "QuickSpot", "EmbGraph". Each is found and keeps its name; a rebuild
// keeps the list's order and writes the file under its own name.
void TestGSLayer::NamesFoundWhateverTheirCase()
{
    TSandbox Sandbox;
    Sandbox.WriteFile(QStringLiteral("M/Config.xml"),
        "<gslayer><caption>Summer</caption><pnglayers><pnglayer>roads</pnglayer><pnglayer>a</pnglayer>"
        "</pnglayers></gslayer>");
    Sandbox.WritePng(QStringLiteral("M/roads.PNG"), 2, 2);
    Sandbox.WritePng(QStringLiteral("M/a.png"), 2, 2);
    Sandbox.WriteJpeg(QStringLiteral("M/Pictures/10-20@Mill/p.jpg"), 2, 2);
    Sandbox.WriteFile(QStringLiteral("M/QuickSpot/30-40@Gate"));
    Sandbox.WriteFile(QStringLiteral("M/EmbGraph/flag@5-5"));
    Sandbox.WriteFile(QStringLiteral("M/Notice.RTF"), "{\\rtf1}");
    TGSMainlayer Layer(Sandbox.Path(QStringLiteral("M")), MapSize);
    QCOMPARE(Layer.Caption(), QStringLiteral("Summer"));
    QCOMPARE(PngNames(Layer), (QStringList { QStringLiteral("roads.PNG"), QStringLiteral("a.png") }));
    QCOMPARE(Layer.PictureGroupCount(), 1);
    QCOMPARE(Layer.QuickSpotPictureCount(), 1);
    QCOMPARE(Layer.EmbGraphsCount(), 1);
    QCOMPARE(Layer.RTFNoticeFileNamePath(), Sandbox.Path(QStringLiteral("M/Notice.RTF")));
    QCOMPARE(FErrors, QStringList());
    Layer.RebuildPNGLayerImages();
    // The entry "roads" has to be matched with roads.PNG here as well. If it were not, the file
    // would count as new and move behind a.png.
    QCOMPARE(PngNames(Layer), (QStringList { QStringLiteral("roads.PNG"), QStringLiteral("a.png") }));
    // Had the rebuild written to the usual spelling, a second config would now lie beside
    // Config.xml. The check needs a case-sensitive file system, as otherwise both names mean one
    // file.
    QVERIFY(!QFile::exists(Sandbox.Path(QStringLiteral("M/config.xml"))));
}

// Three files differ only in case, and the entry "roads" fits them all. The one spelled exactly
// roads.png is taken, and one entry yields one image, not three.
void TestGSLayer::ExactCaseWinsOverOtherSpelling()
{
    TSandbox Sandbox;
    const QString Dir = WriteLayer(Sandbox, "<pnglayer>roads</pnglayer>",
        { QStringLiteral("roads.PNG"), QStringLiteral("roads.png"), QStringLiteral("Roads.png") });
    const TGSMainlayer Layer(Dir, MapSize);
    QCOMPARE(PngNames(Layer), QStringList { QStringLiteral("roads.png") });
}

// A QCoreApplication is enough here, since QImage reads and writes files without a display.
QTEST_GUILESS_MAIN(TestGSLayer)
#include "tst_gslayer.moc"
