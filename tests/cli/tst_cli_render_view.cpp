#include "clirun.h"
#include "dumpfixture.h"

#include "common/maploading.h"
#include "common/pixeldifference.h"
#include "common/scripteddialogs.h"

#include "model/dm.h"
#include "view/frame_mainimage32.h"
#include "view/image32.h"

#include <QCheckBox>
#include <QImage>
#include <QtTest>

// The map view and "kivo-cli render" lay the same groups in the same order
// over the background: the composed pixels of both must be identical.
class TestCliRenderView : public QObject
{
    Q_OBJECT

private slots:
    void ViewAndRenderComposeTheSamePixels_data();
    void ViewAndRenderComposeTheSamePixels();
};

namespace {

// A map like the demo maps, on a 400 x 300 background; chain order differs
// from drawing order (given in brackets):
//   Roads (3): a half-transparent green PNG, a picture group and a quick spot
//   Land (1, selectalldraw): a half-transparent yellow PNG, an embedded graphic
//   Water (2, visibledef 0, so its frame hides it): an opaque blue square
//   the global group: a white corner with a quick spot
void BuildDemoLikeMap(const TDumpFixture &Map, const TSandbox &Sandbox)
{
    Map.WriteLayerGroupList({ QStringLiteral("<g draworder=\"3\">Roads</g>"),
        QStringLiteral("<g draworder=\"1\" selectalldraw=\"1\">Land</g>"),
        QStringLiteral("<g draworder=\"2\" visibledef=\"0\">Water</g>") });
    for (const char *Group : { "Roads", "Land", "Water" })
        Map.AddGroup(QStringLiteral("layers/") + QLatin1String(Group), QLatin1String(Group));
    Map.AddMainlayer("layers/Roads", "Main", "Main", { "none" }, { "roads" });
    Sandbox.WritePng(Map.InMap("layers/Roads/Main/roads.png"), 300, 200, QColor::fromRgba(0x8000a000));
    Sandbox.MakeDir(Map.InMap("layers/Roads/Main/pictures/200-150@Mill"));
    Sandbox.WriteFile(Map.InMap("layers/Roads/Main/quickspot/50-40@Bridge"));
    Map.AddMainlayer("layers/Land", "Fields", "Fields", { "none" }, { "fields" });
    Sandbox.WritePng(Map.InMap("layers/Land/Fields/fields.png"), 400, 300, QColor::fromRgba(0x60ffcc00));
    Sandbox.WriteFile(Map.InMap("layers/Land/Fields/embgraph/pin@120-90"));
    Sandbox.WritePng(QStringLiteral("kivo/embgraph/pin.png"), 6, 6, QColor::fromRgba(0xffff00ff));
    Map.AddMainlayer("layers/Water", "Lake", "Lake", { "none" }, { "lake" });
    Sandbox.WritePng(Map.InMap("layers/Water/Lake/lake.png"), 100, 100, QColor::fromRgba(0xff0000ff));
    Map.AddMainlayer("MainLayerGroup", "Frame", "Frame", {}, { "corner" });
    Sandbox.WritePng(Map.InMap("MainLayerGroup/Frame/corner.png"), 10, 10, QColor::fromRgba(0xffffffff));
    Sandbox.WriteFile(Map.InMap("MainLayerGroup/Frame/quickspot/300-250@Tower"));
}

QImage Rendered(const TDumpFixture &Map, const TSandbox &Sandbox, const QStringList &Extra)
{
    const QString Output = Sandbox.Path(QStringLiteral("out.png"));
    const TCliRun Run = RunCli(
        QStringList { QStringLiteral("render"), Map.MapPath(), QStringLiteral("--program-folder"), Map.ProgramPath(),
            QStringLiteral("--hide"), QStringLiteral("Water"), QStringLiteral("-o"), Output }
        + Extra);
    if (Run.ExitCode != 0)
        qWarning("kivo-cli render ended with %d: %s", Run.ExitCode, qPrintable(Run.Errors));
    return QImage(Output).convertToFormat(QImage::Format_ARGB32);
}

} // namespace

void TestCliRenderView::ViewAndRenderComposeTheSamePixels_data()
{
    QTest::addColumn<bool>("WithBoxes");
    QTest::addColumn<bool>("WithDescriptions");
    QTest::newRow("boxes") << true << false;
    QTest::newRow("without boxes") << false << false;
    QTest::newRow("with the describe layer") << true << true;
}

void TestCliRenderView::ViewAndRenderComposeTheSamePixels()
{
    QFETCH(bool, WithBoxes);
    QFETCH(bool, WithDescriptions);
    TSandbox Sandbox;
    const TDumpFixture Map(Sandbox);
    BuildDemoLikeMap(Map, Sandbox);
    QStringList Extra;
    if (!WithBoxes)
        Extra << QStringLiteral("--no-boxes");
    if (WithDescriptions)
        Extra << QStringLiteral("--describe");
    const QImage Expected = Rendered(Map, Sandbox, Extra);
    QVERIFY(!Expected.isNull());

    const TDM DataModule(Map.ProgramPath());
    const TScriptedDialogs Dialogs;
    TMapLoading Loading;
    Loading.ReadMap(Map.MapPath());
    Loading.LoadAsMainWindow();
    Loading.View->SetDrawWithoutBoxes(!WithBoxes);
    if (Loading.View->findChild<QCheckBox *>(QStringLiteral("CheckBox_DescribeLayer"))->isChecked() != WithDescriptions)
        Loading.View->ToggleDescribeLayer();
    Loading.View->Draw();
    const QImage Shown = Loading.View->Image32_Main()
                             ->Layers()
                             .ComposeRect(QRect(0, 0, 400, 300))
                             .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(FirstPixelDifference(Expected, Shown), QString());
}

QTEST_MAIN(TestCliRenderView)
#include "tst_cli_render_view.moc"
