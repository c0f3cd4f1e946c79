/*
 * Checks how the map view stacks, draws and zooms its layers, reading the results from layer
 * bitmaps, composed pixels and child widgets. Apart from the zoom label test, each test loads a
 * TViewMap, which leaves the layers empty, and those that need pictures then call Draw. Draw
 * leaves a group alone when its main layer and change time stamp match those of its last drawing;
 * the tests show this by planting a marker pixel after one Draw and looking for it after the next.
 * Each test builds its own map or view, so none depends on another having run.
 */
#include "viewmap.h"

#include "model/bitmaplayer.h"
#include "model/layergroup.h"
#include "model/layergroupmgmt.h"
#include "view/frame_mainimage32.h"
#include "view/image32.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QtTest>

// The map view's layer stack: building it for a map, drawing each group's
// layer only when its main layer changed, and the zoom gauge.
class TestFrame_MainImage32 : public QObject
{
    Q_OBJECT

private slots:
    void BuildStacksLayersInVisualOrder();
    void BuildCreatesTheGlobalGroup();
    // Qt Test calls the _data slot first and then the slot of the same name once per row, so the
    // two names must be changed together.
    void DrawComposesTheSelectedLayers_data();
    void DrawComposesTheSelectedLayers();
    void SecondDrawKeepsEveryLayer();
    void ChangeRedrawsThatGroupOnly_data();
    void ChangeRedrawsThatGroupOnly();
    void GroupWithoutSelectionIsHidden();
    void DescribeLayerFollowsTheCheckBox();
    void DrawEditorWithoutDirectEditGroup();
    void SaveAsJPEGAsksForAName();
    void ZoomLabel_data();
    void ZoomLabel();
    void ZoomSizesTheMapControl();
    void MapControlPaintsTheMagnifiedMap_data();
    void MapControlPaintsTheMagnifiedMap();
    void MapLoadCentres();
    void DrawResetsTheSidePanels();
};

namespace {

// Listed from bottom to top. MarkedGroups answers in this order, so expected lists have to use it
// too.
const QStringList GroupDirs { QStringLiteral("Base"), QStringLiteral("Top"), QStringLiteral("MainLayerGroup") };
// Must differ from the colours the groups draw, or a redrawn layer would still count as marked.
constexpr QRgb Marker = 0xff123456;
// Has to lie inside the default 80 x 60 map, because the marker is written into the layer bitmaps.
constexpr QPoint MarkerPos(70, 50);

TVisualLayers &Visual(TLayerGroupBase *Group)
{
    return Group->LayerGroupVisualPresentation.VisualLayers;
}

// Composes a rectangle of a single pixel, so the answer sits at (0, 0) of the result and not at
// Pos.
QRgb ComposedPixel(const TFrame_MainImage32 &View, QPoint Pos)
{
    return View.Image32_Main()->Layers().ComposeRect(QRect(Pos, QSize(1, 1))).pixel(0, 0);
}

// Puts a mark on every group's layer that only a redraw of the group clears.
void MarkLayers(const TViewMap &Map)
{
    for (const QString &Dir : GroupDirs)
        Visual(Map.Group(Dir)).LayerBase->Bitmap().SetPixel(MarkerPos.x(), MarkerPos.y(), Marker);
}

// Names the groups whose mark survived, that is, those not redrawn since MarkLayers.
QStringList MarkedGroups(const TViewMap &Map)
{
    QStringList Marked;
    for (const QString &Dir : GroupDirs)
        if (Visual(Map.Group(Dir)).LayerBase->Bitmap().Pixel(MarkerPos.x(), MarkerPos.y()) == Marker)
            Marked << Dir;
    return Marked;
}

} // namespace

// Expected indexes from the bottom: 0 Base, 1 Top, 2 Top's blend overlay, 3 the global group, 5
// the describe layer. Base has no overlay layer, so the indexes above a group depend on whether it
// owns one.
void TestFrame_MainImage32::BuildStacksLayersInVisualOrder()
{
    TViewMap Map;
    Map.Load();
    const TBitmapLayerStack &Layers = Map.View->Image32_Main()->Layers();
    QCOMPARE(Layers.Count(), 6);
    QCOMPARE(Layers.IndexOf(Visual(Map.Group("Base")).LayerBase), 0);
    QVERIFY(!Visual(Map.Group("Base")).LayerOverlayBlend);
    QCOMPARE(Layers.IndexOf(Visual(Map.Group("Top")).LayerBase), 1);
    QCOMPARE(Layers.IndexOf(Visual(Map.Group("Top")).LayerOverlayBlend), 2);
    QVERIFY(!Visual(Map.Group("Top")).LayerOverlayBlend->Visible());
    QCOMPARE(Layers.IndexOf(Visual(Map.Group("MainLayerGroup")).LayerBase), 3);
    QCOMPARE(Layers.IndexOf(Map.Mgmt->VisualLayers.LayerBase), 5);
    QCOMPARE(Map.View->DescribeLayerIndex(), 5);
    // Building sizes the layers but paints nothing: (10, 10), which turns blue once Top is drawn,
    // still reads 0, fully transparent.
    for (int I = 0; I < Layers.Count(); ++I) {
        QCOMPARE(Layers.Layer(I)->Area(), QRect(0, 0, 80, 60));
        QCOMPARE(Layers.Layer(I)->Bitmap().Pixel(10, 10), QRgb(0));
    }
}

// Building also supplies the global group, unlinked and with its main layer Frame already
// selected, so Draw can paint it without further setup.
void TestFrame_MainImage32::BuildCreatesTheGlobalGroup()
{
    TViewMap Map;
    Map.Load();
    TLayerGroup *Global = Map.View->GlobalMapLayerGroup();
    QCOMPARE(Global->Caption, QStringLiteral("Global Map Layer"));
    QVERIFY(!Global->Linked);
    QVERIFY(Global->SelectedMainlayer());
    QCOMPARE(Global->SelectedMainlayer()->DirName(), QStringLiteral("Frame"));
    // An empty stamp records that nothing of this group has been drawn yet.
    QVERIFY(Visual(Global).LayerBase_ChangeTimeStamp_Drawed.isEmpty());
}

// Each point lies where the named layer is the topmost painted one: (30, 30), for example, is
// outside Top's area but inside Base's.
void TestFrame_MainImage32::DrawComposesTheSelectedLayers_data()
{
    QTest::addColumn<QPoint>("Pos");
    QTest::addColumn<QRgb>("Colour");
    QTest::newRow("global group on top") << QPoint(2, 2) << TViewMap::White;
    QTest::newRow("Top over Base") << QPoint(10, 10) << TViewMap::Blue;
    QTest::newRow("Base over background") << QPoint(30, 30) << TViewMap::Red;
}

void TestFrame_MainImage32::DrawComposesTheSelectedLayers()
{
    QFETCH(QPoint, Pos);
    QFETCH(QRgb, Colour);
    TViewMap Map;
    Map.Load();
    Map.View->Draw();
    QCOMPARE(ComposedPixel(*Map.View, Pos), Colour);
    // No group paints (60, 50), so the background shows through. The composed pixel is opaque,
    // hence the expected alpha byte is forced to ff.
    const QRgb Background = Map.View->Image32_Main()->Layers().Background().Pixel(60, 50);
    QCOMPARE(ComposedPixel(*Map.View, QPoint(60, 50)), Background | 0xff000000);
}

// The first Draw records the main layer it painted and that layer's time stamp. With both
// unchanged, the second Draw must leave the bitmaps, and so the marks, alone.
void TestFrame_MainImage32::SecondDrawKeepsEveryLayer()
{
    TViewMap Map;
    Map.Load();
    Map.View->Draw();
    for (const QString &Dir : GroupDirs) {
        TGSMainlayer *Selected = Map.Group(Dir)->SelectedMainlayer();
        QCOMPARE(Visual(Map.Group(Dir)).LayerBase_DrawedMainLayer, Selected);
        QCOMPARE(Visual(Map.Group(Dir)).LayerBase_ChangeTimeStamp_Drawed, Selected->ChangeTimeStamp());
    }
    MarkLayers(Map);
    Map.View->Draw();
    QCOMPARE(MarkedGroups(Map), GroupDirs);
}

void TestFrame_MainImage32::ChangeRedrawsThatGroupOnly_data()
{
    QTest::addColumn<QString>("Changed");
    // Kept follows the order of GroupDirs, since comparing string lists depends on order.
    QTest::addColumn<QStringList>("Kept");
    QTest::newRow("Base") << QStringLiteral("Base") << QStringList { "Top", "MainLayerGroup" };
    QTest::newRow("Top") << QStringLiteral("Top") << QStringList { "Base", "MainLayerGroup" };
    QTest::newRow("global group") << QStringLiteral("MainLayerGroup") << QStringList { "Base", "Top" };
}

void TestFrame_MainImage32::ChangeRedrawsThatGroupOnly()
{
    QFETCH(QString, Changed);
    QFETCH(QStringList, Kept);
    TViewMap Map;
    Map.Load();
    Map.View->Draw();
    MarkLayers(Map);
    // Renewing one stamp is the sole change between the two draws, so a lost mark can be put down
    // to it.
    Map.RenewTimeStamp(Changed);
    Map.View->Draw();
    QCOMPARE(MarkedGroups(Map), Kept);
    TGSMainlayer *Selected = Map.Group(Changed)->SelectedMainlayer();
    // The redraw has to store the new stamp as well; with the old one kept, later draws would find
    // a difference again.
    QCOMPARE(Visual(Map.Group(Changed)).LayerBase_ChangeTimeStamp_Drawed, Selected->ChangeTimeStamp());
}

// Losing the selection hides the layer but keeps the record of the main layer its bitmap was drawn
// from. Selecting Other must show the layer again and repaint it, so (30, 30) turns from red to
// yellow.
void TestFrame_MainImage32::GroupWithoutSelectionIsHidden()
{
    TViewMap Map;
    Map.Load();
    Map.View->Draw();
    TLayerGroup *Base = Map.Group("Base");
    TGSMainlayer *Drawn = Base->SelectedMainlayer();
    Base->SetSelectedMainlayer(nullptr);
    Map.View->Draw();
    QVERIFY(!Visual(Base).LayerBase->Visible());
    QCOMPARE(Visual(Base).LayerBase_DrawedMainLayer, Drawn);
    Base->SetSelectedMainlayer(FindMainlayer(Base, "Other"));
    Map.View->Draw();
    QVERIFY(Visual(Base).LayerBase->Visible());
    QCOMPARE(ComposedPixel(*Map.View, QPoint(30, 30)), TViewMap::Yellow);
}

// The box acts at once, without a Draw, and the Draw that follows must not bring the layer back.
void TestFrame_MainImage32::DescribeLayerFollowsTheCheckBox()
{
    TViewMap Map;
    Map.Load();
    Map.View->Draw();
    TBitmapLayer *Describe = Map.Mgmt->VisualLayers.LayerBase;
    QVERIFY(Describe->Visible());
    auto *Box = Map.View->findChild<QCheckBox *>("CheckBox_DescribeLayer");
    Box->click();
    QVERIFY(!Describe->Visible());
    Map.View->Draw();
    QVERIFY(!Describe->Visible());
}

// The message says that config.xml marks no layer group as pngdirectedit. Comparing the whole list
// also proves that it comes exactly once.
void TestFrame_MainImage32::DrawEditorWithoutDirectEditGroup()
{
    TViewMap Map;
    Map.Load();
    Map.View->findChild<QPushButton *>("Panel_MapLayer")->click();
    QCOMPARE(Map.Dialogs.Texts("message"),
        QStringList { "Es wurde in config.xml keine Layergroup als pngdirectedit angegeben!" });
}

void TestFrame_MainImage32::SaveAsJPEGAsksForAName()
{
    TViewMap Map;
    Map.Load();
    Map.View->findChild<QPushButton *>("Button_SaveAsJPEG")->click();
    QCOMPARE(Map.Dialogs.Texts("save"), QStringList { "MyMap.jpg" });
}

// The rows fit scale = 10^(position / 100): -30 gives 0.501, shown as 50 %, and 20 gives 1.585,
// shown as 158 %.
void TestFrame_MainImage32::ZoomLabel_data()
{
    QTest::addColumn<int>("Position");
    QTest::addColumn<QString>("Text");
    QTest::newRow("smallest") << -100 << QStringLiteral("10 %");
    QTest::newRow("half") << -30 << QStringLiteral("50 %");
    QTest::newRow("start") << 0 << QStringLiteral("100 %");
    QTest::newRow("largest") << 20 << QStringLiteral("158 %");
}

// Works on a bare view with no map loaded, so the label must follow the gauge by itself. A QSlider
// set to the value it already has emits no signal, so a gauge starting at 0 needs the right text
// from the outset.
void TestFrame_MainImage32::ZoomLabel()
{
    QFETCH(int, Position);
    QFETCH(QString, Text);
    TFrame_MainImage32 View(nullptr);
    View.findChild<QSlider *>("ScaleBar")->setValue(Position);
    QCOMPARE(View.findChild<QLabel *>("Label_ActualScale")->text(), Text);
}

void TestFrame_MainImage32::ZoomSizesTheMapControl()
{
    TViewMap Map(QSize(1000, 500));
    Map.Load();
    auto *ScaleBar = Map.View->findChild<QSlider *>("ScaleBar");
    ScaleBar->setValue(-100);
    QCOMPARE(Map.View->Image32_Main()->size(), QSize(100, 50));
    // The scale has float precision: 0.1f widened to double is about 1.5e-9 off 0.1, more than
    // QCOMPARE forgives for doubles.
    QCOMPARE(Map.View->Image32_Main()->Scale(), double(0.1f));
    Map.View->findChild<QPushButton *>("Button_100Percent")->click();
    QCOMPARE(ScaleBar->value(), 0);
    QCOMPARE(Map.View->Image32_Main()->size(), QSize(1000, 500));
}

// The border between Top and Base lies at map pixel 20. At 158 % control pixel 31 maps to 19.6,
// still Top, and 32 maps to 20.2, already Base.
void TestFrame_MainImage32::MapControlPaintsTheMagnifiedMap_data()
{
    QTest::addColumn<int>("Position");
    QTest::addColumn<QPoint>("ViewPos");
    QTest::addColumn<QRgb>("Colour");
    QTest::newRow("100 %, Top") << 0 << QPoint(19, 19) << TViewMap::Blue;
    QTest::newRow("100 %, Base") << 0 << QPoint(20, 20) << TViewMap::Red;
    QTest::newRow("158 %, Top") << 20 << QPoint(31, 31) << TViewMap::Blue;
    QTest::newRow("158 %, Base") << 20 << QPoint(32, 32) << TViewMap::Red;
    QTest::newRow("50 %, global group") << -30 << QPoint(2, 2) << TViewMap::White;
    QTest::newRow("50 %, Top") << -30 << QPoint(3, 3) << TViewMap::Blue;
}

void TestFrame_MainImage32::MapControlPaintsTheMagnifiedMap()
{
    QFETCH(int, Position);
    QFETCH(QPoint, ViewPos);
    QFETCH(QRgb, Colour);
    TViewMap Map;
    Map.Load();
    Map.View->Draw();
    Map.View->findChild<QSlider *>("ScaleBar")->setValue(Position);
    // Grabbing renders the control without showing it. ViewPos indexes image pixels, which match
    // widget pixels at a device pixel ratio of 1.
    const QImage Shown = Map.View->Image32_Main()->grab().toImage();
    QCOMPARE(Shown.pixel(ViewPos), Colour);
}

// The middle of the scroll range puts the middle of the map in the middle
// of the view. A map built while the view is hidden is centred by the first
// redraw with the view shown; redraws after that leave the scrolling alone.
void TestFrame_MainImage32::MapLoadCentres()
{
    TViewMap Map(QSize(1000, 500));
    Map.Load();
    Map.View->resize(700, 400);
    Map.View->show();
    auto *Box = Map.View->findChild<QScrollArea *>("ScrollBox_MainImage");
    QScrollBar *Horizontal = Box->horizontalScrollBar();
    // Without a scroll range, half the maximum would be 0 and the checks below would hold even if
    // nothing were centred.
    QVERIFY(Horizontal->maximum() > 0);
    Map.View->Draw();
    QCOMPARE(Horizontal->value(), Horizontal->maximum() / 2);
    Horizontal->setValue(0);
    Map.View->Draw();
    QCOMPARE(Horizontal->value(), 0);
    // With the view on screen, building centres at once; no Draw is needed in between.
    Map.View->Build(*Map.Loading.Document);
    QCOMPARE(Horizontal->value(), Horizontal->maximum() / 2);
    Horizontal->setValue(0);
    Map.View->Draw();
    QCOMPARE(Horizontal->value(), 0);
}

void TestFrame_MainImage32::DrawResetsTheSidePanels()
{
    TViewMap Map;
    Map.Load();
    auto *Tabs = Map.View->findChild<QTabWidget *>("PageControl_Right");
    QCOMPARE(Tabs->count(), 3);
    QCOMPARE(Tabs->tabText(2), QStringLiteral("Global"));
    // Leaves the first tab on purpose, so that the return to LayerControll can only come from
    // Draw.
    Tabs->setCurrentIndex(2);
    Map.View->Draw();
    QCOMPARE(Tabs->tabText(Tabs->currentIndex()), QStringLiteral("LayerControll"));
}

// The class with Q_OBJECT lives in this source file, so the moc output has to be included after
// its definition.
QTEST_MAIN(TestFrame_MainImage32)
#include "tst_frame_mainimage32.moc"
