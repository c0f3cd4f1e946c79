/*
 * Each test lays out a small map in its own sandbox, runs the command on it and checks the exit
 * code, the text on standard error and the written image. The data-driven tests pair a _data
 * method, which fills the rows, with a method of the same name, which QtTest calls once per row.
 * BuildRenderMap supplies the map, RenderArguments the usual command line and RenderOk the check
 * for runs that must succeed. Expected pixels are worked out with BlendPixel from the model, not
 * stored as reference pictures. DemoMaps alone runs on maps from the build.
 */
#include "clirun.h"
#include "dumpfixture.h"

#include "model/blend.h"
#include "model/fileutils.h"

#include "common/pixeldifference.h"
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include <QtTest>

// "kivo-cli render": the map composed as the map view shows it, written as
// PNG or JPEG, and the refusals of the command.
class TestCliRender : public QObject
{
    Q_OBJECT

private slots:
    void ComposedPixels_data();
    void ComposedPixels();
    void OutputFormats_data();
    void OutputFormats();
    void JpegHoldsTheComposedPixels_data();
    void JpegHoldsTheComposedPixels();
    void Refusals_data();
    void Refusals();
    void FullDiskKeepsOldOutput();
    void DemoMaps();
};

namespace {

// Values are 0xAARRGGBB. Every layer of the test map has a colour of its own, so a single pixel
// tells which layer lies on top.
constexpr QRgb Wash = 0x80FF0000; // half-transparent red
constexpr QRgb Blue = 0xFF0000FF;
constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Yellow = 0xFFFFFF00;
constexpr QRgb Green = 0xFF00FF00;
constexpr QRgb Black = 0xFF000000;

// Two groups whose chain order ("Top", "Base") is the reverse of their
// drawing order. Base/Plain: a half-transparent red PNG over the left half,
// a picture group at (100, 100), a quick spot without picture at (10, 60),
// whose label box starts at (13, 18), and a green 4 x 4 embedded graphic
// centred on (150, 200). Top/Spots: a blue 50 x 50 PNG at the
// top-left corner. The global group: a white 10 x 10 PNG at the top-left
// corner.
void BuildRenderMap(const TDumpFixture &Map, const TSandbox &Sandbox)
{
    // Top is listed first but has draworder 2, so it must be drawn after Base. If both orders
    // agreed, a render that followed the list would pass unnoticed.
    Map.WriteLayerGroupList(
        { QStringLiteral("<g draworder=\"2\">Top</g>"), QStringLiteral("<g draworder=\"1\">Base</g>") });
    Map.AddGroup("layers/Top", "Top");
    Map.AddGroup("layers/Base", "Base");
    Map.AddMainlayer("layers/Base", "Plain", "Plain", { "none" }, { "wash" });
    Sandbox.WritePng(Map.InMap("layers/Base/Plain/wash.png"), 200, 300, QColor::fromRgba(Wash));
    Sandbox.MakeDir(Map.InMap("layers/Base/Plain/pictures/100-100@Hut"));
    Sandbox.WriteFile(Map.InMap("layers/Base/Plain/quickspot/10-60@Gate"));
    Sandbox.WriteFile(Map.InMap("layers/Base/Plain/embgraph/pin@150-200"));
    // The graphic's picture is shared program data, so its path starts at the sandbox and not in
    // the map; the file name before the @ links the two.
    Sandbox.WritePng(QStringLiteral("kivo/embgraph/pin.png"), 4, 4, QColor::fromRgba(Green));
    Map.AddMainlayer("layers/Top", "Spots", "Spots", {}, { "square" });
    Sandbox.WritePng(Map.InMap("layers/Top/Spots/square.png"), 50, 50, QColor::fromRgba(Blue));
    Map.AddMainlayer("MainLayerGroup", "Frame", "Frame", {}, { "corner" });
    Sandbox.WritePng(Map.InMap("MainLayerGroup/Frame/corner.png"), 10, 10, QColor::fromRgba(White));
}

// Extra comes last, after a complete and valid command line, so a row only needs to name the
// options it adds.
QStringList RenderArguments(const TDumpFixture &Map, const QString &Output, const QStringList &Extra = {})
{
    return QStringList { QStringLiteral("render"), Map.MapPath(), QStringLiteral("--program-folder"), Map.ProgramPath(),
        QStringLiteral("--select"), QStringLiteral("Top=Spots"), QStringLiteral("--select"),
        QStringLiteral("Base=Plain"), QStringLiteral("-o"), Output }
    + Extra;
}

// Runs render and fails the test unless it ends with 0 and prints nothing.
void RenderOk(const QStringList &Arguments)
{
    const TCliRun Run = RunCli(Arguments);
    // A failed check returns from this helper only: the failure is recorded, but the calling test
    // carries on with its next statement.
    QVERIFY2(Run.ExitCode == 0, qPrintable(QStringLiteral("exit %1: %2").arg(Run.ExitCode).arg(Run.Errors)));
    QCOMPARE(Run.Errors, QString());
    QCOMPARE(Run.Output, QByteArray());
}

// Layer pixel Layer over Below by the blend rule, shown opaque.
QRgb Over(QRgb Layer, QRgb Below)
{
    // The layer pixel's own alpha is the blend strength. Setting the top byte to 255 matters
    // because the comparison covers all eight hex digits, alpha included.
    return BlendPixel(Layer, Below, qAlpha(Layer)) | 0xFF000000;
}

// A PNG pixel drawn onto its group's transparent layer.
QRgb OnLayer(QRgb Png)
{
    return BlendPixel(Png, 0, qAlpha(Png));
}

QString Hex(QRgb Pixel)
{
    // Padding to eight digits keeps leading zeros, so 0x000000FF reads 000000ff, and a failed
    // comparison shows the channels instead of a decimal number.
    return QStringLiteral("%1").arg(Pixel, 8, 16, QLatin1Char('0'));
}

// Image encoded whole by Qt's JPEG writer at the render's quality, decoded.
QImage ThroughImageWriter(const QImage &Image)
{
    QBuffer Buffer;
    Buffer.open(QIODevice::WriteOnly);
    QImageWriter Writer(&Buffer, "jpeg");
    // JPEG is lossy, so the quality must equal the one the command uses; with another value the
    // decoded pixels would differ even for the same picture.
    Writer.setQuality(80);
    Writer.write(Image);
    return QImage::fromData(Buffer.data(), "jpeg");
}

} // namespace

void TestCliRender::ComposedPixels_data()
{
    QTest::addColumn<QStringList>("Extra");
    QTest::addColumn<QPoint>("At");
    QTest::addColumn<QString>("Shows"); // what lies on top at At

    const QStringList None;
    // The wash is 200 pixels wide, so at x = 390 nothing covers the background.
    QTest::newRow("background") << None << QPoint(390, 10) << "background";
    QTest::newRow("PNG layer blended over the background") << None << QPoint(150, 250) << "wash";
    // A 4 x 4 graphic centred on (150, 200) covers x 148 to 151 and y 198 to 201. The probe is its
    // top-left pixel, so a shift to the right or down by one pixel fails the row.
    QTest::newRow("embedded graphic over the PNG layers") << None << QPoint(148, 198) << "green";
    QTest::newRow("picture-group marker") << None << QPoint(100, 100) << "yellow";
    // The same point as in the row before: with the marker gone, the wash beneath it must show.
    QTest::newRow("--no-boxes leaves the marker out") << QStringList { "--no-boxes" } << QPoint(100, 100) << "wash";
    // Both the wash and the blue square cover (30, 30); blue wins only if Top is drawn after Base.
    QTest::newRow("drawing order, not chain order") << None << QPoint(30, 30) << "blue";
    QTest::newRow("--hide removes a group") << QStringList { "--hide", "Top" } << QPoint(30, 30) << "wash";
    // At (5, 5) the wash, the blue square and the white corner overlap, so white proves that the
    // global group comes last. The next row hides it and expects the blue below.
    QTest::newRow("global group over the groups") << None << QPoint(5, 5) << "white";
    QTest::newRow("--hide removes the global group")
        << QStringList { "--hide", "MainLayerGroup" } << QPoint(5, 5) << "blue";
    QTest::newRow("no labels by default") << None << QPoint(13, 18) << "blue";
    // The label belongs to a quick spot of Base, yet it must cover the blue square of Top, which
    // is drawn later than Base. The row before probes the same pixel without labels.
    QTest::newRow("--describe puts labels over every group")
        << QStringList { "--describe" } << QPoint(13, 18) << "black";
    QTest::newRow("labels stay on a hidden group")
        << QStringList { "--describe", "--hide", "Base" } << QPoint(13, 18) << "black";
}

void TestCliRender::ComposedPixels()
{
    QFETCH(QStringList, Extra);
    QFETCH(QPoint, At);
    QFETCH(QString, Shows);
    TSandbox Sandbox;
    const TDumpFixture Map(Sandbox);
    BuildRenderMap(Map, Sandbox);
    const QString Output = Sandbox.Path(QStringLiteral("out.png"));
    RenderOk(RenderArguments(Map, Output, Extra));

    // The background is read back from the decoded JPEG at the same point, since lossy coding may
    // have changed the colour that was put in.
    const QRgb Background = QImage(Sandbox.Path(Map.InMap("background.jpg"))).pixel(At);
    // The wash is blended twice, first onto an empty layer and then, with the alpha that came out,
    // over the background.
    const QRgb Washed = Over(OnLayer(Wash), Background);
    const QHash<QString, QRgb> Expected { { "background", Background }, { "wash", Washed }, { "yellow", Yellow },
        { "green", Green }, { "blue", Blue }, { "white", White }, { "black", Black } };
    const QImage Image(Output);
    // Checking the size first ensures that At lies inside the image before its pixel is read.
    QCOMPARE(Image.size(), QSize(400, 300));
    // A name missing from Expected yields 0, that is 00000000, which no opaque pixel matches, so a
    // misspelt row fails.
    QCOMPARE(Hex(Image.pixel(At)), Hex(Expected.value(Shows)));
}

void TestCliRender::OutputFormats_data()
{
    QTest::addColumn<QString>("File");
    QTest::addColumn<QByteArray>("Format");
    QTest::newRow("png") << "map.png" << QByteArray("png");
    QTest::newRow("jpg") << "map.jpg" << QByteArray("jpeg");
    QTest::newRow("upper-case JPEG") << "map.JPEG" << QByteArray("jpeg");
}

void TestCliRender::OutputFormats()
{
    QFETCH(QString, File);
    QFETCH(QByteArray, Format);
    TSandbox Sandbox;
    const TDumpFixture Map(Sandbox);
    BuildRenderMap(Map, Sandbox);
    const QString Output = Sandbox.Path(File);
    RenderOk(RenderArguments(Map, Output));

    QImageReader Reader(Output);
    // The reader then ignores the file suffix, so PNG data written to map.jpg would be reported as
    // png and fail.
    Reader.setDecideFormatFromContent(true);
    QCOMPARE(Reader.format(), Format);
    const QImage Image = Reader.read();
    QCOMPARE(Image.size(), QSize(400, 300));
    QVERIFY(!Image.hasAlphaChannel());
}

// The JPEG is encoded band by band while the last layers are blended on;
// it must hold the picture that the PNG holds, encoded whole.
void TestCliRender::JpegHoldsTheComposedPixels_data()
{
    QTest::addColumn<QStringList>("Extra");
    QTest::newRow("groups and markers") << QStringList {};
    QTest::newRow("describe layer on top") << QStringList { "--describe" };
    // With all three groups hidden there is nothing to blend, which leaves the encoder with the
    // background alone.
    QTest::newRow("no group drawn") << QStringList { "--hide", "Top", "--hide", "Base", "--hide", "MainLayerGroup" };
}

void TestCliRender::JpegHoldsTheComposedPixels()
{
    QFETCH(QStringList, Extra);
    TSandbox Sandbox;
    const TDumpFixture Map(Sandbox);
    BuildRenderMap(Map, Sandbox);
    const QString Png = Sandbox.Path(QStringLiteral("out.png"));
    const QString Jpeg = Sandbox.Path(QStringLiteral("out.jpg"));
    // PNG is lossless, so this run delivers the composed pixels themselves. The second run must
    // get the same options, or the two pictures would differ for reasons other than encoding.
    RenderOk(RenderArguments(Map, Png, Extra));
    RenderOk(RenderArguments(Map, Jpeg, Extra));
    QCOMPARE(FirstPixelDifference(ThroughImageWriter(QImage(Png)), QImage(Jpeg)), QString());
}

void TestCliRender::Refusals_data()
{
    QTest::addColumn<QStringList>("Extra"); // after the map folder and the program folder
    QTest::addColumn<QString>("Corrupted"); // a file of the map overwritten with text, if any
    QTest::addColumn<QString>("Removed"); // a file of the map removed, if any
    // The rows expect 2 for a faulty command line, 3 for an unknown group, 1 for a map picture
    // that is missing or unreadable and 4 for output that cannot be written.
    QTest::addColumn<int>("ExitCode");
    QTest::addColumn<QString>("Message"); // the start of the first line; %MAP% is the map folder

    // The sandbox does not exist yet while the rows are built, so paths carry a placeholder that
    // the test replaces in both the arguments and the message.
    const QString Out = QStringLiteral("%MAP%/out.png");
    QTest::newRow("bad extension") << QStringList { "-o", "%MAP%/out.bmp" } << ""
                                   << "" << 2
                                   << "kivo-cli: the output file '%MAP%/out.bmp' must end in .png, .jpg or .jpeg";
    QTest::newRow("no extension") << QStringList { "-o", "%MAP%/out" } << ""
                                  << "" << 2 << "kivo-cli: the output file '%MAP%/out' must end in .png, .jpg or .jpeg";
    QTest::newRow("no output file") << QStringList {} << ""
                                    << "" << 2 << "kivo-cli: no output file given (-o OUT.png or -o OUT.jpg)";
    // Extra ends the command line, so nothing follows -o here.
    QTest::newRow("-o without value") << QStringList { "-o" } << ""
                                      << "" << 2 << "kivo-cli: option '-o' needs a value";
    QTest::newRow("two output files") << QStringList { "-o", Out, "-o", "%MAP%/b.png" } << ""
                                      << "" << 2 << "kivo-cli: more than one output file: '%MAP%/b.png'";
    QTest::newRow("unknown group to hide") << QStringList { "--hide", "Glaciers", "-o", Out } << ""
                                           << "" << 3 << "kivo-cli: no layer group 'Glaciers'";
    QTest::newRow("unreadable PNG layer")
        << QStringList { "-o", Out } << "layers/Base/Plain/wash.png"
        << "" << 1 << "kivo-cli: Cannot read the PNG layer \"%MAP%/layers/Base/Plain/wash.png\"";
    QTest::newRow("no background") << QStringList { "-o", Out } << ""
                                   << "background.jpg" << 1
                                   << "kivo-cli: the map has no background '%MAP%/background.jpg'";
    QTest::newRow("output folder missing") << QStringList { "-o", "%MAP%/nowhere/out.png" } << ""
                                           << "" << 4 << "kivo-cli: cannot write '%MAP%/nowhere/out.png'";
}

void TestCliRender::Refusals()
{
    QFETCH(QStringList, Extra);
    QFETCH(QString, Corrupted);
    QFETCH(QString, Removed);
    QFETCH(int, ExitCode);
    QFETCH(QString, Message);
    TSandbox Sandbox;
    const TDumpFixture Map(Sandbox);
    BuildRenderMap(Map, Sandbox);
    if (!Corrupted.isEmpty())
        Sandbox.WriteFile(Map.InMap(Corrupted), "not a picture");
    if (!Removed.isEmpty())
        QVERIFY(QFile::remove(Sandbox.Path(Map.InMap(Removed))));
    // RenderArguments is not used because it already contains -o, which some rows must leave out
    // or give twice.
    const QStringList Arguments { QStringLiteral("render"), Map.MapPath(), QStringLiteral("--program-folder"),
        Map.ProgramPath() };
    const TCliRun Run = RunCli(Arguments + Extra.replaceInStrings(QStringLiteral("%MAP%"), Map.MapPath()));

    QCOMPARE(Run.ExitCode, ExitCode);
    QCOMPARE(Run.Output, QByteArray());
    const QStringList Lines = Run.Errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(!Lines.isEmpty(), "nothing on standard error");
    QVERIFY2(
        Lines.front().startsWith(Message.replace(QStringLiteral("%MAP%"), Map.MapPath())), qPrintable(Lines.front()));
    // The usage text must appear exactly when the exit code is 2; for other failures the command
    // line was well formed and usage would only distract.
    QCOMPARE(Run.Errors.contains(QStringLiteral("kivo-cli render MAPFOLDER")), ExitCode == 2);
    // A refused run must leave no output behind, neither under the requested name nor under
    // another one starting with "out".
    QCOMPARE(
        QDir(Map.MapPath()).entryList({ QStringLiteral("out*"), QStringLiteral("b.png") }, QDir::Files), QStringList());
}

// On a full disk the output used to be left empty while the command
// reported success.
void TestCliRender::FullDiskKeepsOldOutput()
{
    TSandbox Sandbox;
    const TDumpFixture Map(Sandbox);
    BuildRenderMap(Map, Sandbox);
    // The output must exist before the run; otherwise the test could not tell a kept file from one
    // that was never touched.
    const QString Out = Sandbox.WriteFile("out.png", "the old picture");
    const TCliRun Run = RunCli({ "render", Map.MapPath(), "--program-folder", Map.ProgramPath(), "-o", Out }, 64);
    QVERIFY2(Run.ExitCode == 4, qPrintable(Run.Errors));
    QVERIFY2(Run.Errors.startsWith("kivo-cli: cannot write '" + Out + "'"), qPrintable(Run.Errors));
    QCOMPARE(FileContent(Out), QByteArray("the old picture"));
    // Hidden files are listed too, so a temporary file left next to the output under a name
    // starting with "out" fails the test.
    QCOMPARE(QDir(Sandbox.Path()).entryList({ "out*" }, QDir::Files | QDir::Hidden), QStringList { "out.png" });
}

void TestCliRender::DemoMaps()
{
    QStringList Maps;
    ListSubFolders(QStringLiteral(KIVO_DEMO_MAPS), Maps);
    // A build without demo maps is reported as skipped, not as passed, so the gap stays visible.
    if (Maps.isEmpty())
        QSKIP("the build laid out no demo maps");
    const QTemporaryDir Output;
    for (const QString &Folder : Maps) {
        const QString File = Output.filePath(QStringLiteral("map.jpg"));
        RenderOk({ QStringLiteral("render"), Folder, QStringLiteral("--describe"), QStringLiteral("-o"), File });
        // Each map overwrites the same map.jpg. The expected size comes from the map's own
        // background, whose pixels need not be decoded for that.
        QCOMPARE(QImage(File).size(), QImageReader(Folder + QStringLiteral("/background.jpg")).size());
    }
}

// QImage and its readers work without a GUI application, so the test needs no display.
QTEST_GUILESS_MAIN(TestCliRender)
#include "tst_cli_render.moc"
