/*
 * Runs the blend-layer control against a small real map written to disk, loaded and drawn by the
 * application's own code. A test builds a TControlMap, loads it, acts as a user would through tree
 * clicks, buttons or steps, and then reads the outcome from the control, from the overlays and
 * from painted pixels. The helpers turn tree and overlay state into short strings, so that one
 * comparison also catches a stray mark or a second visible overlay. Nothing is shared between
 * tests: each one has its own map, which must be loaded before its view and control are used.
 */
#include "common/mapfixture.h"
#include "common/maploading.h"
#include "common/scripteddialogs.h"

#include "model/bitmaplayer.h"
#include "model/blend.h"
#include "model/layergroup.h"
#include "model/layergroupmgmt.h"
#include "model/mapcompose.h"
#include "view/frame_mainimage32.h"
#include "view/frame_visiblelayercontrol.h"
#include "view/image32.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTreeWidget>
#include <QtTest>

// The blend-layer control of the map view: its tree of "select all draw"
// groups, the quick-watch of a main layer its group does not show, the
// opacity presets, the steps of "+" and "-", and its renewal by every draw.
class TestViewLayerControl : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order declared here and calls a slot once for each row
    // that the slot of the same name ending in _data adds.
    void TreeListsSelectAllDrawGroups();
    void ClickWatchesAnotherMainlayer();
    void ClicksThatDoNothing_data();
    void ClicksThatDoNothing();
    void OpacityShowsOnTheMap_data();
    void OpacityShowsOnTheMap();
    void SecondQuickWatchStartsAtItsOpacity();
    void StepsToTheNeighbour_data();
    void StepsToTheNeighbour();
    void StepWhileWatchingClears();
    void RedrawRenewsTheControl();
    void DirectButtonPastesIntoTheSplitView();
    void BoxesAndDescriptionsOfTheWatchedLayer();
    void FixedLayerTakesEveryQuickWatch();
};

namespace {

// Size of the background and of the pictures built for comparison. QImage's comparison fails on a
// different size, so an expected picture must be as large as the overlay's bitmap.
constexpr QSize MapSize(60, 40);
// Inside every Seasons main layer's square, outside the Weather squares.
constexpr QPoint SeasonsPixel(10, 10);

// All colours are fully opaque, because ShownPixel forces the alpha byte to 0xff and its result is
// compared with them directly.
constexpr QRgb Grey = 0xff808080;
constexpr QRgb Red = 0xffff0000;
constexpr QRgb Orange = 0xffff8000;
constexpr QRgb Green = 0xff00ff00;
constexpr QRgb Yellow = 0xffffff00;
constexpr QRgb Blue = 0xff0000ff;
constexpr QRgb White = 0xffffffff;

// Lowest first, each main layer one opaque square at the top-left corner:
//   Roads (draworder 1): Street, red 40 x 40
//   Seasons (draworder 2, select all draw): Autumn orange, Spring green,
//     Summer yellow, each 20 x 20
//   Weather (draworder 3, select all draw): Rain blue, Sun white, 5 x 5
// over a grey background. Loaded with the first main layer of every group
// selected and drawn once.
class TControlMap
{
public:
    // Only writes the map to disk. Reading it is left to Load, so that a test can add more files
    // in between, as the one for boxes and descriptions does.
    TControlMap()
        : Fixture(Sandbox)
    {
        // JPEG may alter the grey slightly. The tests read single pixels only where an opaque
        // square covers the background, so this does not matter.
        Sandbox.WriteJpeg(QStringLiteral("Map/background.jpg"), MapSize.width(), MapSize.height(), QColor(Grey));
        Fixture.WriteLayerGroupList({ QStringLiteral("<g draworder=\"1\">Roads</g>"),
            QStringLiteral("<g draworder=\"2\" selectalldraw=\"1\">Seasons</g>"),
            QStringLiteral("<g draworder=\"3\" selectalldraw=\"1\">Weather</g>") });
        // Summer is written before Autumn and Spring, yet the tree is expected to list Autumn
        // first, so the expected order is not simply the order of creation.
        AddMainlayer("Roads", "Street", 40, Red);
        AddMainlayer("Seasons", "Summer", 20, Yellow);
        AddMainlayer("Seasons", "Autumn", 20, Orange);
        AddMainlayer("Seasons", "Spring", 20, Green);
        AddMainlayer("Weather", "Rain", 5, Blue);
        AddMainlayer("Weather", "Sun", 5, White);
    }

    // The steps depend on each other: the groups exist once the map is read, View is used only
    // after BuildView, and the selections must be made before Draw, which builds the control's
    // tree from them.
    void Load()
    {
        Loading.ReadMap(Fixture.MapPath());
        Loading.BuildView();
        // Index 0 is the first main layer in the group's own order, here Street, Autumn and Rain.
        for (const char *Dir : { "Roads", "Seasons", "Weather" })
            Select(Dir, Group(Dir)->GetMainlayers(0)->LayerDirName());
        View->Draw();
    }

    TLayerGroup *Group(const QString &Dir) const { return Loading.Group(Dir); }
    // Returns null for an unknown main layer. The parameter Group hides the method of that name,
    // hence the call through this.
    TGSMainlayer *Mainlayer(const QString &Group, const QString &Dir) const
    {
        TLayerGroup *Found = this->Group(Group);
        for (int I = 0; I < Found->MainlayersCount(); ++I)
            if (Found->GetMainlayers(I)->LayerDirName() == Dir)
                return Found->GetMainlayers(I);
        return nullptr;
    }
    // Changes the selection alone. The map and the control's tree follow at the next Draw. A
    // misspelt Dir passes null on as the selection instead of failing here.
    void Select(const QString &Group, const QString &Dir) const
    {
        this->Group(Group)->SetSelectedMainlayer(Mainlayer(Group, Dir));
    }
    TVisualLayers &Visual(const QString &Group) const
    {
        return this->Group(Group)->LayerGroupVisualPresentation.VisualLayers;
    }
    // The layer a quick-watch of this group is drawn into, separate from the layer that holds the
    // group's selected main layer.
    TBitmapLayer &Overlay(const QString &Group) const { return *Visual(Group).LayerOverlayBlend; }

    // Fetched anew at each call, since a draw replaces the control. A reference kept across Draw
    // would point to the old one.
    TFrame_VisibleLayerControl &Control() const { return *View->LayerControl(); }
    // Finds a widget by its object name, so renaming a widget breaks the tests only at run time:
    // findChild then returns null, and most callers use the result unchecked.
    template <typename T> T *Child(const char *Name) const
    {
        return Control().findChild<T *>(QString::fromLatin1(Name));
    }
    QTreeWidget *Tree() const { return Child<QTreeWidget>("TreeView_MainLayer"); }
    QSlider *Transparency() const { return Child<QSlider>("ScaleBar_Transparency"); }
    // The node of the main layer captioned Caption in the group captioned Group.
    QTreeWidgetItem *Node(const QString &Group, const QString &Caption) const
    {
        for (int G = 0; G < Tree()->topLevelItemCount(); ++G) {
            QTreeWidgetItem *GroupNode = Tree()->topLevelItem(G);
            for (int M = 0; M < GroupNode->childCount(); ++M)
                if (GroupNode->text(0) == Group && GroupNode->child(M)->text(0) == Caption)
                    return GroupNode->child(M);
        }
        // Null when either caption is unknown; Click hands it on without a check.
        return nullptr;
    }
    void Click(const QString &Group, const QString &Caption) const
    {
        // Calls the click handler directly, so no mouse event is needed and the window need not be
        // shown.
        Control().TreeView_MainLayerClick(Node(Group, Caption));
    }
    // The map control's own painting of one map pixel, at 100 %.
    QRgb ShownPixel(QPoint Pos) const
    {
        // Grabs a single widget pixel, which is the map pixel at Pos only while the zoom is 100 %.
        // The alpha byte is set because the grabbed image's format may leave it undefined.
        return View->Image32_Main()->grab(QRect(Pos, QSize(1, 1))).toImage().pixel(0, 0) | 0xff000000;
    }

    // The order of these members matters: Fixture is constructed from Sandbox, and View is bound
    // to a member of Loading, so both sources must be declared first.
    TSandbox Sandbox;
    TMapFixture Fixture;
    TScriptedDialogs Dialogs;
    TMapLoading Loading;
    // A reference to the pointer, not a copy of it, so it sees the view that BuildView creates
    // after this object is constructed.
    TFrame_MainImage32 *&View = Loading.View;

private:
    void AddMainlayer(const QString &Group, const QString &Dir, int Size, QRgb Colour) const
    {
        // Repeated for each main layer, so Seasons is added three times; the fixture has to accept
        // a group that already exists.
        Fixture.AddGroup(Group, Group);
        Fixture.AddMainlayer(Group, Dir, Dir, { QStringLiteral("none") }, { QStringLiteral("png") });
        Sandbox.WritePng(
            QStringLiteral("Map/layers/%1/%2/png.png").arg(Group, Dir), Size, Size, QColor::fromRgba(Colour));
    }
};

// The tree as text: each group's caption with its main layers in brackets,
// the one marked with image 1 starred; groups left folded are named so.
QString TreeText(const QTreeWidget &Tree)
{
    // For the freshly loaded map the result is "Seasons[Autumn*,Spring,Summer]
    // Weather[Rain*,Sun]". A folded Weather would read "Weather folded[Rain*,Sun]" and fail the
    // comparison.
    QStringList Groups;
    for (int G = 0; G < Tree.topLevelItemCount(); ++G) {
        const QTreeWidgetItem *GroupNode = Tree.topLevelItem(G);
        QStringList Mainlayers;
        for (int M = 0; M < GroupNode->childCount(); ++M) {
            const QTreeWidgetItem *Node = GroupNode->child(M);
            const int Image = Node->data(0, TFrame_VisibleLayerControl::ImageIndexRole).toInt();
            Mainlayers << Node->text(0) + (Image == 1 ? QStringLiteral("*") : QString());
        }
        Groups << GroupNode->text(0) + (GroupNode->isExpanded() ? QString() : QStringLiteral(" folded")) + "["
                + Mainlayers.join(QLatin1Char(',')) + "]";
    }
    return Groups.join(QLatin1Char(' '));
}

// What the quick-watches show: "Group/main layer" of every visible overlay.
QString Watched(const TControlMap &Map)
{
    // Two overlays visible at once would give "Seasons/Summer Weather/Sun", so comparing with a
    // single name also proves that the other group's overlay is hidden. The main layer is looked
    // at only for a visible overlay, as it may be null otherwise.
    QStringList Shown;
    for (const char *Group : { "Seasons", "Weather" }) {
        const TVisualLayers &Visual = Map.Visual(QString::fromLatin1(Group));
        if (Visual.LayerOverlayBlend->Visible())
            Shown << QLatin1String(Group) + QLatin1Char('/') + Visual.LayerOverlayBlend_DrawedMainLayer->Caption();
    }
    return Shown.isEmpty() ? QStringLiteral("-") : Shown.join(QLatin1Char(' '));
}

bool TreeMode(const TControlMap &Map)
{
    // Asks isHidden rather than isVisible: the window is not shown in these tests, so isVisible
    // would be false for every child, while isHidden tells whether the widget itself was hidden.
    return !Map.Control().QuickWatchShown() && !Map.Tree()->isHidden()
        && !Map.Child<QCheckBox>("CheckBox_ShowDescription")->isHidden();
}

// The main layer as a quick-watch draws it: PNG layers, graphics, boxes.
QImage WatchedPicture(const TGSMainlayer &Mainlayer)
{
    TBitmap32 Picture(MapSize.width(), MapSize.height());
    Mainlayer.DrawToLayer_PNG(Picture);
    DrawMarkersAndGraphics(Picture, Mainlayer, true);
    return Picture.Image();
}

} // namespace

void TestViewLayerControl::TreeListsSelectAllDrawGroups()
{
    TControlMap Map;
    Map.Load();
    // Roads is absent because its group is written without selectalldraw.
    QCOMPARE(TreeText(*Map.Tree()), QStringLiteral("Seasons[Autumn*,Spring,Summer] Weather[Rain*,Sun]"));
    QVERIFY(TreeMode(Map));
    QCOMPARE(Map.Control().SelectedBitmapLayer(), nullptr);
    QCOMPARE(Watched(Map), QStringLiteral("-"));
    QCOMPARE(Map.View->findChild<QWidget *>(QStringLiteral("TabSheet_LayerControll")), Map.Control().parentWidget());
}

void TestViewLayerControl::ClickWatchesAnotherMainlayer()
{
    TControlMap Map;
    Map.Load();
    Map.Click(QStringLiteral("Seasons"), QStringLiteral("Summer"));
    QVERIFY(Map.Control().QuickWatchShown());
    QVERIFY(Map.Tree()->isHidden());
    QCOMPARE(Watched(Map), QStringLiteral("Seasons/Summer"));
    QCOMPARE(Map.Control().SelectedBitmapLayer(), &Map.Overlay("Seasons"));
    // A quick-watch starts at opacity 220 of 255, and the bar has to agree with the layer.
    QCOMPARE(Map.Overlay("Seasons").MasterAlpha(), 220);
    QCOMPARE(Map.Transparency()->value(), 220);
    QCOMPARE(Map.Child<QLabel>("Label_MainLayer")->text(), QStringLiteral("Summer"));
    // The bitmap holds the main layer unweakened although the opacity is 220: opacity belongs to
    // the layer and is applied when the map is composed.
    QCOMPARE(Map.Overlay("Seasons").Bitmap().Image(), WatchedPicture(*Map.Mainlayer("Seasons", "Summer")));
    // The group's own layer and selection stay as they were.
    QCOMPARE(Map.Group("Seasons")->SelectedMainlayer(), Map.Mainlayer("Seasons", "Autumn"));
    QCOMPARE(Map.Visual("Seasons").LayerBase_DrawedMainLayer, Map.Mainlayer("Seasons", "Autumn"));

    Map.Child<QPushButton>("Button_Clear")->click();
    QVERIFY(TreeMode(Map));
    QCOMPARE(Watched(Map), QStringLiteral("-"));
}

void TestViewLayerControl::ClicksThatDoNothing_data()
{
    QTest::addColumn<QString>("Group");
    QTest::addColumn<QString>("Caption"); // empty: the group's node
    QTest::newRow("the main layer the group shows") << QStringLiteral("Seasons") << QStringLiteral("Autumn");
    QTest::newRow("a group's node") << QStringLiteral("Weather") << QString();
}

void TestViewLayerControl::ClicksThatDoNothing()
{
    QFETCH(QString, Group);
    QFETCH(QString, Caption);
    TControlMap Map;
    Map.Load();
    // findItems without the recursive flag searches the top level only, so it can find just a
    // group's node. value(0) yields null on an empty list, which the check below reports instead
    // of crashing.
    QTreeWidgetItem *Node
        = Caption.isEmpty() ? Map.Tree()->findItems(Group, Qt::MatchExactly).value(0) : Map.Node(Group, Caption);
    QVERIFY(Node);
    Map.Control().TreeView_MainLayerClick(Node);
    QVERIFY(TreeMode(Map));
    QCOMPARE(Watched(Map), QStringLiteral("-"));
    // Stronger than a hidden overlay: the click must not even have assigned a main layer to it.
    QCOMPARE(Map.Visual(Group).LayerOverlayBlend_DrawedMainLayer, nullptr);
}

void TestViewLayerControl::OpacityShowsOnTheMap_data()
{
    QTest::addColumn<QString>("Setting"); // a preset button, or "bar <position>"
    QTest::addColumn<int>("Opacity");
    QTest::newRow("as watched") << QString() << 220;
    // The presets are the percentage of 255 with the fraction dropped: 25 % is 63.75 and gives 63,
    // 50 % is 127.5 and gives 127, 75 % is 191.25 and gives 191.
    QTest::newRow("25%") << QStringLiteral("25") << 63;
    QTest::newRow("50%") << QStringLiteral("50") << 127;
    QTest::newRow("75%") << QStringLiteral("75") << 191;
    QTest::newRow("100%") << QStringLiteral("100") << 255;
    // Asks for 0 and expects 10, the bar's lower limit, so a watched layer cannot be dragged to
    // full transparency.
    QTest::newRow("bar at its lowest") << QStringLiteral("bar 0") << 10;
    QTest::newRow("bar moved") << QStringLiteral("bar 90") << 90;
}

// Green over the orange the group shows, mixed by the blend rule with the
// overlay's opacity, as the map control paints it.
void TestViewLayerControl::OpacityShowsOnTheMap()
{
    QFETCH(QString, Setting);
    QFETCH(int, Opacity);
    TControlMap Map;
    Map.Load();
    // Establishes what lies under the overlay, so that the mixed colour below and the return to it
    // after Button_Clear are measured against a known value.
    QCOMPARE(Map.ShownPixel(SeasonsPixel), Orange);
    Map.Click(QStringLiteral("Seasons"), QStringLiteral("Spring"));
    if (Setting.startsWith(QLatin1String("bar ")))
        Map.Transparency()->setValue(Setting.mid(4).toInt());
    else if (!Setting.isEmpty())
        Map.Child<QPushButton>(qPrintable(QStringLiteral("Button_Preset") + Setting))->click();
    QCOMPARE(Map.Transparency()->value(), Opacity);
    QCOMPARE(Map.Overlay("Seasons").MasterAlpha(), Opacity);
    QCOMPARE(Map.ShownPixel(SeasonsPixel), BlendPixel(Green, Orange, uint32_t(Opacity)));
    Map.Child<QPushButton>("Button_Clear")->click();
    QCOMPARE(Map.ShownPixel(SeasonsPixel), Orange);
}

// Each group has its own overlay: the second one must get the opacity of
// a quick-watch although the bar does not move.
void TestViewLayerControl::SecondQuickWatchStartsAtItsOpacity()
{
    TControlMap Map;
    Map.Load();
    // Brings the bar to 220 and leaves it there. QSlider signals only a changed value, so the
    // second click sends no signal from the bar, and Weather's overlay has to receive its opacity
    // in another way.
    Map.Click(QStringLiteral("Seasons"), QStringLiteral("Summer"));
    Map.Child<QPushButton>("Button_Clear")->click();
    Map.Click(QStringLiteral("Weather"), QStringLiteral("Sun"));
    QCOMPARE(Watched(Map), QStringLiteral("Weather/Sun"));
    QCOMPARE(Map.Overlay("Weather").MasterAlpha(), 220);
    // (2, 2) lies inside the 5 x 5 Weather squares: Sun's white over Rain's blue, which the group
    // itself shows.
    QCOMPARE(Map.ShownPixel(QPoint(2, 2)), BlendPixel(White, Blue, 220));
}

void TestViewLayerControl::StepsToTheNeighbour_data()
{
    QTest::addColumn<QString>("Seasons"); // the main layer the group shows
    QTest::addColumn<QString>("Weather");
    QTest::addColumn<int>("Step");
    QTest::addColumn<QString>("Watched");
    // From Autumn and Rain, a step of 1 leads to Spring and to Sun. Both groups qualify, but only
    // Weather/Sun may stay visible.
    QTest::newRow("+: both have a next, the last group wins")
        << QStringLiteral("Autumn") << QStringLiteral("Rain") << 1 << QStringLiteral("Weather/Sun");
    QTest::newRow("+: only the first group has a next")
        << QStringLiteral("Spring") << QStringLiteral("Sun") << 1 << QStringLiteral("Seasons/Summer");
    QTest::newRow("+: both show their last")
        << QStringLiteral("Summer") << QStringLiteral("Sun") << 1 << QStringLiteral("-");
    QTest::newRow("-: both have a previous")
        << QStringLiteral("Summer") << QStringLiteral("Sun") << -1 << QStringLiteral("Weather/Rain");
    QTest::newRow("-: only the first group has a previous")
        << QStringLiteral("Spring") << QStringLiteral("Rain") << -1 << QStringLiteral("Seasons/Autumn");
    QTest::newRow("-: both show their first")
        << QStringLiteral("Autumn") << QStringLiteral("Rain") << -1 << QStringLiteral("-");
}

void TestViewLayerControl::StepsToTheNeighbour()
{
    QFETCH(QString, Seasons);
    QFETCH(QString, Weather);
    QFETCH(int, Step);
    QFETCH(QString, Watched);
    TControlMap Map;
    Map.Load();
    Map.Select(QStringLiteral("Seasons"), Seasons);
    Map.Select(QStringLiteral("Weather"), Weather);
    // Load has already drawn once with the first main layers selected. The second draw is needed
    // so that the step starts from the selections of this row.
    Map.View->Draw();
    Map.View->BitmapLayerControlUpDown(Step);
    // The fetched column Watched hides the helper function of the same name, hence the leading
    // colons.
    QCOMPARE(::Watched(Map), Watched);
    QCOMPARE(Map.Control().QuickWatchShown(), Watched != QLatin1String("-"));
    if (Map.Control().QuickWatchShown()) {
        const QStringList Parts = Watched.split(QLatin1Char('/'));
        // A step must also move the tree's current item to the watched node, as if the user had
        // picked it there.
        QCOMPARE(Map.Tree()->currentItem(), Map.Node(Parts[0], Parts[1]));
    }
}

void TestViewLayerControl::StepWhileWatchingClears()
{
    TControlMap Map;
    Map.Load();
    Map.View->BitmapLayerControlUpDown(1);
    QCOMPARE(Watched(Map), QStringLiteral("Weather/Sun"));
    Map.View->BitmapLayerControlUpDown(1);
    QVERIFY(TreeMode(Map));
    QCOMPARE(Watched(Map), QStringLiteral("-"));
    // The step after the clearing one gives Weather/Sun again: it counts from Rain, which the
    // group shows, and not from Sun, which was watched last.
    Map.View->BitmapLayerControlUpDown(1);
    QCOMPARE(Watched(Map), QStringLiteral("Weather/Sun"));
}

// The tree follows the selections of the latest draw; the quick-watch of
// the control before goes with it.
void TestViewLayerControl::RedrawRenewsTheControl()
{
    TControlMap Map;
    Map.Load();
    Map.Click(QStringLiteral("Seasons"), QStringLiteral("Summer"));
    // QPointer turns null when its object is deleted, which lets the test follow the old control
    // beyond its replacement.
    const QPointer<TFrame_VisibleLayerControl> Before = &Map.Control();
    Map.Select(QStringLiteral("Seasons"), QStringLiteral("Summer"));
    Map.View->Draw();
    QVERIFY(&Map.Control() != Before);
    QCOMPARE(Watched(Map), QStringLiteral("-"));
    QVERIFY(TreeMode(Map));
    QCOMPARE(TreeText(*Map.Tree()), QStringLiteral("Seasons[Autumn,Spring,Summer*] Weather[Rain*,Sun]"));
    // The old control is deleted through a posted event. No event loop runs here, so the event is
    // delivered by hand before the pointer and the number of controls are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(Before.isNull());
    QCOMPARE(Map.View->findChildren<TFrame_VisibleLayerControl *>().size(), 1);
    // Summer is now the group's own selection, so its yellow appears unmixed without an overlay.
    QCOMPARE(Map.ShownPixel(SeasonsPixel), Yellow);
}

// The watched main layer goes into the split view at full opacity, whatever
// the bar said; the control returns to its tree.
void TestViewLayerControl::DirectButtonPastesIntoTheSplitView()
{
    TControlMap Map;
    Map.Load();
    auto *Direct = Map.Child<QPushButton>("Button_DirectSomething");
    Map.Click(QStringLiteral("Seasons"), QStringLiteral("Summer"));
    QVERIFY(!Direct->isHidden());
    QCOMPARE(Direct->text(), QStringLiteral("Paste direct in SplitView"));
    // Sets the opacity to 63, so that pure yellow in the split view can only come from the button
    // raising it to 255 before the picture is taken.
    Map.Child<QPushButton>("Button_Preset25")->click();
    Direct->click();
    QVERIFY(Map.View->SplitViewShown());
    QCOMPARE(Map.View->Image32_SplitView()->Layers().Background().Pixel(SeasonsPixel.x(), SeasonsPixel.y()), Yellow);
    QCOMPARE(Map.Overlay("Seasons").MasterAlpha(), 255);
    QVERIFY(TreeMode(Map));
    QCOMPARE(Watched(Map), QStringLiteral("-"));
}

// Boxes are drawn whatever "Draw Without Boxes" says; descriptions only
// with "Show Description".
void TestViewLayerControl::BoxesAndDescriptionsOfTheWatchedLayer()
{
    TControlMap Map;
    // Written before Load so that reading the map finds them. The numbers in the names are
    // positions: the pixel (40, 30) checked below belongs to Mill.
    Map.Sandbox.MakeDir(QStringLiteral("Map/layers/Seasons/Summer/pictures/40-30@Mill"));
    Map.Sandbox.WriteFile(QStringLiteral("Map/layers/Seasons/Summer/quickspot/30-10@Gate"));
    Map.Load();
    TGSMainlayer *Summer = Map.Mainlayer("Seasons", "Summer");
    // Loaded before the click, because the click paints the overlay, and the expected picture is
    // painted from the same main layer.
    Summer->LoadSpotPictures();
    Summer->LoadQuickSpotPictures();
    Map.View->SetDrawWithoutBoxes(true);
    Map.Click(QStringLiteral("Seasons"), QStringLiteral("Summer"));
    const QImage Watched = Map.Overlay("Seasons").Bitmap().Image();
    QCOMPARE(Watched, WatchedPicture(*Summer));
    // (40, 30) lies outside Summer's 20 x 20 square, so paint there must come from the box.
    // Without this check two pictures that both lack the box would pass as equal.
    QVERIFY(qAlpha(Watched.pixel(40, 30)) > 0);

    Map.Child<QPushButton>("Button_Clear")->click();
    Map.Child<QCheckBox>("CheckBox_ShowDescription")->setChecked(true);
    Map.Click(QStringLiteral("Seasons"), QStringLiteral("Summer"));
    // Built in the order the overlay is expected to use, with the descriptions last and therefore
    // on top of the boxes.
    TBitmap32 Described(MapSize.width(), MapSize.height());
    Summer->DrawToLayer_PNG(Described);
    DrawMarkersAndGraphics(Described, *Summer, true);
    Summer->DrawToLayer_DescribeStuff(Described);
    QCOMPARE(Map.Overlay("Seasons").Bitmap().Image(), Described.Image());
    // Makes sure that the descriptions did paint something, as the comparison above would also
    // hold if they drew nothing on either side.
    QVERIFY(Described.Image() != Watched);
}

// The layer editor's case: every quick-watch goes into the one layer given,
// the map view's overlays stay hidden, and there is no direct action.
void TestViewLayerControl::FixedLayerTakesEveryQuickWatch()
{
    TControlMap Map;
    Map.Load();
    // The stack owns the layer and the control only receives a pointer to it. Stack is declared
    // first and so outlives Control.
    TBitmapLayerStack Stack;
    Stack.SetBackground(MapSize, Grey);
    TBitmapLayer *Fixed = Stack.Add(std::make_unique<TBitmapLayer>(MapSize));
    TFrame_VisibleLayerControl Control(nullptr, Fixed);
    // The same groups are put in by hand here, after the reset, because no Draw of a map view
    // fills this control.
    Control.DoResetControl();
    Control.AddSelectAllDrawGroups(Map.Loading.Mgmt());
    QVERIFY(!Fixed->Visible());
    auto *Tree = Control.findChild<QTreeWidget *>(QStringLiteral("TreeView_MainLayer"));
    QCOMPARE(TreeText(*Tree), QStringLiteral("Seasons[Autumn*,Spring,Summer] Weather[Rain*,Sun]"));
    // One main layer from each group, to show that both end up in the same layer, the second
    // replacing the first.
    for (const auto &[Group, Caption] : { std::pair { "Seasons", "Spring" }, std::pair { "Weather", "Sun" } }) {
        const QTreeWidgetItem *GroupNode = Tree->findItems(QString::fromLatin1(Group), Qt::MatchExactly).value(0);
        QTreeWidgetItem *Node = nullptr;
        for (int M = 0; M < GroupNode->childCount(); ++M)
            if (GroupNode->child(M)->text(0) == QLatin1String(Caption))
                Node = GroupNode->child(M);
        Control.TreeView_MainLayerClick(Node);
        QVERIFY(Fixed->Visible());
        QCOMPARE(Fixed->MasterAlpha(), 220);
        QCOMPARE(Control.SelectedBitmapLayer(), Fixed);
        QCOMPARE(Fixed->Bitmap().Image(), WatchedPicture(*Map.Mainlayer(Group, Caption)));
        QVERIFY(Control.findChild<QPushButton *>(QStringLiteral("Button_DirectSomething"))->isHidden());
        QCOMPARE(Watched(Map), QStringLiteral("-"));
        QCOMPARE(Map.Visual(Group).LayerOverlayBlend_DrawedMainLayer, nullptr);
        // Ends the quick-watch and hides the layer, so that in the next pass its visibility can
        // only result from the new click.
        Control.test(1);
        QVERIFY(!Fixed->Visible());
    }
}

// Supplies main with a QApplication, which the widgets need. The moc file is included because the
// class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestViewLayerControl)
#include "tst_view_layercontrol.moc"
