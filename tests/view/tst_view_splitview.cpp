#include "interactionmap.h"

#include "model/bitmaplayer.h"
#include "model/layergroup.h"
#include "view/frame_choosepgposition.h"
#include "view/frame_mainimage32.h"
#include "view/frame_visiblelayercontrol.h"
#include "view/image32.h"
#include "viewer/form_photoshot.h"

#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

// The split view beside the live map: its snapshot of the composed map,
// "Pos Sync" and linked dragging, the cross-hair on both pictures, its
// closing by every redraw, and the snapshot for the picture viewer.
class TestViewSplitView : public QObject
{
    Q_OBJECT

private slots:
    void PosSyncRule_data();
    void PosSyncRule();
    void PosSyncCentresTheSplitView();
    void SnapshotHoldsTheQuickWatchNotTheCrosshair();
    void SnapshotIsTheShownMap_data();
    void SnapshotIsTheShownMap();
    void SnapshotIsOfTheWholeMapAtAnyZoom_data();
    void SnapshotIsOfTheWholeMapAtAnyZoom();
    void LinkedDraggingAfterZoom_data();
    void LinkedDraggingAfterZoom();
    void CrosshairButtonPressedTwice();
    void CrosshairNearTheEdgeIsRemoved_data();
    void CrosshairNearTheEdgeIsRemoved();
    void RedrawClosesTheSplitView();
    void SnapshotOpensTheViewer();
};

namespace {

QScrollArea *SplitBox(const TInteractionMap &Map)
{
    return Map.Child<QScrollArea>("ScrollBox_SplitView");
}

QPoint ScrollPosition(const QScrollArea *Box)
{
    return QPoint(Box->horizontalScrollBar()->value(), Box->verticalScrollBar()->value());
}

QPoint LivePosition(const TInteractionMap &Map)
{
    return QPoint(Map.HorizontalScroll()->value(), Map.VerticalScroll()->value());
}

const TBitmap32 &SplitPicture(const TInteractionMap &Map)
{
    return Map.View().Image32_SplitView()->Layers().Background();
}

// The cross-hair layer: the one below the describe layer.
const TBitmap32 &CrosshairLayer(const TInteractionMap &Map)
{
    return Map.Control()->Layers().Layer(Map.View().DescribeLayerIndex() - 1)->Bitmap();
}

bool Choosing(const TInteractionMap &Map)
{
    return !Map.View().findChild<TFrame_ChoosePGPosition *>()->isHidden();
}

// The blend-layer control watches the main layer captioned Caption.
void QuickWatch(const TInteractionMap &Map, const QString &Caption)
{
    const QTreeWidget *Tree = Map.View().LayerControl()->findChild<QTreeWidget *>(QStringLiteral("TreeView_MainLayer"));
    for (int G = 0; G < Tree->topLevelItemCount(); ++G)
        for (int M = 0; M < Tree->topLevelItem(G)->childCount(); ++M)
            if (Tree->topLevelItem(G)->child(M)->text(0) == Caption)
                return Map.View().LayerControl()->TreeView_MainLayerClick(Tree->topLevelItem(G)->child(M));
    QFAIL("no such main layer");
}

QPushButton *ControlButton(const TInteractionMap &Map, const char *Name)
{
    return Map.View().LayerControl()->findChild<QPushButton *>(QString::fromLatin1(Name));
}

// Area of the live map as it is shown, and of a bitmap, in the same format.
QImage Shown(const TInteractionMap &Map, const QRect &Area)
{
    return Map.Control()->Layers().ComposeRect(Area);
}

QImage PartOf(const TBitmap32 &Picture, const QRect &Area)
{
    return Picture.Copy(Area).convertToFormat(QImage::Format_RGB32);
}

void Drag(QWidget *Control, QPoint From, QPoint To)
{
    QTest::mousePress(Control, Qt::RightButton, {}, From);
    QMouseEvent Move(QEvent::MouseMove, To, Control->mapToGlobal(To), Qt::NoButton, Qt::RightButton, {});
    QApplication::sendEvent(Control, &Move);
    QTest::mouseRelease(Control, Qt::RightButton, {}, To);
}

} // namespace

void TestViewSplitView::PosSyncRule_data()
{
    QTest::addColumn<int>("LiveBox");
    QTest::addColumn<int>("SplitBox");
    QTest::addColumn<int>("Live");
    QTest::addColumn<int>("Split");
    QTest::newRow("narrower split view") << 700 << 300 << 50 << 250;
    QTest::newRow("odd difference truncated") << 701 << 300 << 50 << 250;
    QTest::newRow("same width") << 400 << 400 << 120 << 120;
    QTest::newRow("wider split view") << 300 << 701 << 400 << 200;
}

void TestViewSplitView::PosSyncRule()
{
    QFETCH(int, LiveBox);
    QFETCH(int, SplitBox);
    QFETCH(int, Live);
    QFETCH(int, Split);
    QCOMPARE(TFrame_MainImage32::PosSyncHorizontal(LiveBox, SplitBox, Live), Split);
}

// With a live map box 700 wide and a split-view box 300 wide, the live
// position 50 puts the split view at 250; the vertical one is copied.
void TestViewSplitView::PosSyncCentresTheSplitView()
{
    TInteractionMap Map;
    Map.Show(QSize(1300, 500));
    Map.View().Button_GetScreenshotClick();
    QVERIFY(Map.View().SplitViewShown());
    Map.Child<QScrollArea>("ScrollBox_MainImage")->setFixedWidth(700);
    SplitBox(Map)->setFixedWidth(300);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    Map.HorizontalScroll()->setValue(50);
    Map.VerticalScroll()->setValue(70);
    Map.Child<QPushButton>("Button_PosSync")->click();
    QCOMPARE(ScrollPosition(SplitBox(Map)), QPoint(250, 70));
}

// The blend-layer control's direct action takes its quick-watch at full
// opacity into the split view; a cross-hair shown at a later snapshot is
// not part of it.
void TestViewSplitView::SnapshotHoldsTheQuickWatchNotTheCrosshair()
{
    TInteractionMap Map;
    const QRect Box(680, 480, 40, 40); // around the Overlay picture group of Top/Hidden
    const QImage Without = Shown(Map, Box);
    QuickWatch(Map, QStringLiteral("Hidden"));
    ControlButton(Map, "Button_Preset100")->click();
    const QImage Watched = Shown(Map, Box);
    QVERIFY(Watched != Without);
    ControlButton(Map, "Button_DirectSomething")->click();
    QVERIFY(Map.View().SplitViewShown());
    QCOMPARE(PartOf(SplitPicture(Map), Box), Watched);
    const TBitmap32 First = SplitPicture(Map);

    const QRect Row(0, 290, 800, 20);
    Map.View().DrawCrosshair(700, 300);
    QVERIFY(Shown(Map, Row) != PartOf(First, Row));
    Map.Child<QPushButton>("Button_GetScreenshot")->click();
    QCOMPARE(PartOf(SplitPicture(Map), Row), PartOf(First, Row));
    QCOMPARE(PartOf(SplitPicture(Map), Box), Without);
    QVERIFY(Map.View().CrosshairShown());
}

void TestViewSplitView::SnapshotIsTheShownMap_data()
{
    QTest::addColumn<QString>("Preset");
    QTest::addColumn<bool>("GlobalSelected");
    QTest::newRow("half opaque quick-watch below the global group") << "Button_Preset50" << true;
    QTest::newRow("opaque quick-watch below the global group") << "Button_Preset100" << true;
    // Then the quick-watch's group is the topmost one that shows anything.
    QTest::newRow("half opaque quick-watch on top") << "Button_Preset50" << false;
}

// Pixel for pixel the live map at 100 %: the groups, the quick-watch at its
// opacity directly above its group, and the descriptions.
void TestViewSplitView::SnapshotIsTheShownMap()
{
    QFETCH(QString, Preset);
    QFETCH(bool, GlobalSelected);
    TInteractionMap Map;
    if (!GlobalSelected) {
        Map.Map.Group(QStringLiteral("MainLayerGroup"))->SetSelectedMainlayer(nullptr);
        Map.View().Draw();
    }
    QuickWatch(Map, QStringLiteral("Hidden"));
    ControlButton(Map, Preset.toLatin1().constData())->click();
    Map.View().Button_GetScreenshotClick();
    const QRect Whole(0, 0, 800, 600);
    QCOMPARE(PartOf(SplitPicture(Map), Whole), Shown(Map, Whole));
}

void TestViewSplitView::SnapshotIsOfTheWholeMapAtAnyZoom_data()
{
    QTest::addColumn<int>("Position");
    QTest::newRow("10 %") << -100;
    QTest::newRow("79 %") << -10;
    QTest::newRow("158 %") << 20;
}

// One map pixel per picture pixel; the picture is shown at the live map's
// zoom in a control of the live map control's size.
void TestViewSplitView::SnapshotIsOfTheWholeMapAtAnyZoom()
{
    QFETCH(int, Position);
    TInteractionMap Map;
    Map.ScaleBar()->setValue(Position);
    Map.View().Button_GetScreenshotClick();
    QCOMPARE(QSize(SplitPicture(Map).Width(), SplitPicture(Map).Height()), QSize(800, 600));
    QCOMPARE(Map.View().Image32_SplitView()->Scale(), Map.Control()->Scale());
    QCOMPARE(Map.View().Image32_SplitView()->size(), Map.Control()->size());
}

void TestViewSplitView::LinkedDraggingAfterZoom_data()
{
    QTest::addColumn<int>("Position");
    QTest::newRow("zoomed out") << -10;
    QTest::newRow("zoomed in") << 20;
}

// Zooming after the snapshot resizes both pictures alike, so dragging
// either one still moves the other to the same scroll position.
void TestViewSplitView::LinkedDraggingAfterZoom()
{
    QFETCH(int, Position);
    TInteractionMap Map;
    Map.Show();
    Map.View().Button_GetScreenshotClick();
    Map.ScaleBar()->setValue(Position);
    QCOMPARE(Map.View().Image32_SplitView()->size(), Map.Control()->size());

    const QPoint LiveBefore = LivePosition(Map);
    Drag(Map.Control(), QPoint(200, 200), QPoint(190, 195));
    QVERIFY(LivePosition(Map) != LiveBefore);
    QCOMPARE(ScrollPosition(SplitBox(Map)), LivePosition(Map));

    const QPoint SplitBefore = ScrollPosition(SplitBox(Map));
    Drag(Map.View().Image32_SplitView(), QPoint(150, 150), QPoint(158, 154));
    QVERIFY(ScrollPosition(SplitBox(Map)) != SplitBefore);
    QCOMPARE(LivePosition(Map), ScrollPosition(SplitBox(Map)));
}

// Without a cross-hair each press asks for its position again; with one, a
// press removes it from both pictures and asks for nothing.
void TestViewSplitView::CrosshairButtonPressedTwice()
{
    TInteractionMap Map;
    Map.View().Button_GetScreenshotClick();
    auto *Button = Map.Child<QToolButton>("SpeedButton_DrawCrosshair");
    Button->click();
    QVERIFY(Choosing(Map));
    Button->click();
    QVERIFY(Choosing(Map));

    Map.Click(QPoint(100, 40));
    QVERIFY(!Choosing(Map));
    QVERIFY(Map.View().CrosshairShown());
    QCOMPARE(CrosshairLayer(Map).Pixel(100, 300), 0xffffffffu);
    QCOMPARE(CrosshairLayer(Map).Pixel(400, 40), 0xffffffffu);
    QCOMPARE(Map.View().Image32_SplitView()->Layers().Count(), 1);
    QCOMPARE(Map.View().Image32_SplitView()->Layers().Layer(0)->Bitmap().Pixel(100, 300), 0xffffffffu);

    Button->click();
    QVERIFY(!Choosing(Map));
    QVERIFY(!Map.View().CrosshairShown());
    QCOMPARE(CrosshairLayer(Map).Pixel(100, 300), 0u);
    QCOMPARE(Map.View().Image32_SplitView()->Layers().Count(), 0);
}

void TestViewSplitView::CrosshairNearTheEdgeIsRemoved_data()
{
    QTest::addColumn<QPoint>("Position");
    QTest::addColumn<bool>("MarkKept");
    QTest::newRow("in the corner") << QPoint(0, 0) << false;
    QTest::newRow("white middle on the mark") << QPoint(1, 1) << true;
    QTest::newRow("2 px from the left") << QPoint(2, 300) << false;
    QTest::newRow("3 px from the left") << QPoint(3, 300) << false;
    QTest::newRow("2 px from the top") << QPoint(400, 2) << false;
    QTest::newRow("4 px from both") << QPoint(4, 4) << true;
    QTest::newRow("inside") << QPoint(400, 300) << true;
}

// The mark at (1, 1) is set, yet lines near the top or left edge paint over
// it; the button still sees the cross-hair and removes it.
void TestViewSplitView::CrosshairNearTheEdgeIsRemoved()
{
    QFETCH(QPoint, Position);
    QFETCH(bool, MarkKept);
    TInteractionMap Map;
    Map.View().DrawCrosshair(Position.x(), Position.y());
    QCOMPARE(CrosshairLayer(Map).Pixel(1, 1) == 0xffffffffu, MarkKept);
    Map.Child<QToolButton>("SpeedButton_DrawCrosshair")->click();
    QVERIFY(!Choosing(Map));
    QVERIFY(!Map.View().CrosshairShown());
    QCOMPARE(CrosshairLayer(Map).StoredTileCount(), 0);
}

// A change of selection redraws the map, which closes the split view, lets
// go of its snapshot and takes the cross-hair away; the compass images
// return to the middle of their bars.
void TestViewSplitView::RedrawClosesTheSplitView()
{
    TInteractionMap Map;
    Map.Show();
    Map.View().Button_GetScreenshotClick();
    Map.View().DrawCrosshair(300, 200);
    auto *North = Map.Child<QToolButton>("Image_Comp_N");
    QCOMPARE(North->x(), North->parentWidget()->width() - North->width());

    Map.Map.Group("Base")->SetSelectedMainlayer(FindMainlayer(Map.Map.Group("Base"), QStringLiteral("Other")));
    Map.View().Draw();
    QVERIFY(!Map.View().SplitViewShown());
    QVERIFY(Map.Child<QWidget>("Panel_SplitView")->isHidden());
    QVERIFY(!Map.View().CrosshairShown());
    QCOMPARE(CrosshairLayer(Map).StoredTileCount(), 0);
    QVERIFY(SplitPicture(Map).Empty());
    QCOMPARE(Map.View().Image32_SplitView()->Layers().Count(), 0);
    QCOMPARE(North->x(), (North->parentWidget()->width() - North->width()) / 2);
}

// The viewer gets the composed map without a file, so that "Edit Image"
// names it as a new screenshot.
void TestViewSplitView::SnapshotOpensTheViewer()
{
    TInteractionMap Map;
    Map.ScaleBar()->setValue(-30);
    Map.View().DrawCrosshair(300, 200);
    Map.Child<QToolButton>("SpeedButton_TakeSnapshot")->click();
    TForm_Photoshot *Viewer = nullptr;
    for (QWidget *Widget : QApplication::topLevelWidgets())
        if (auto *Found = qobject_cast<TForm_Photoshot *>(Widget); Found && Found->isVisible())
            Viewer = Found;
    QVERIFY(Viewer);
    QCOMPARE(Viewer->Picture().size(), QSize(800, 600));
    QVERIFY(Viewer->PicturePath().isEmpty());
    const QRect Row(0, 190, 800, 20);
    QCOMPARE(Viewer->Picture().copy(Row).convertToFormat(QImage::Format_RGB32),
        PartOf(Map.Control()->Layers().Background(), Row));
    delete Viewer;
}

QTEST_MAIN(TestViewSplitView)
#include "tst_view_splitview.moc"
