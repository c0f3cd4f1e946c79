#include "frameprobe.h"
#include "panelmap.h"

#include "model/dm.h"
#include "model/gsmainlayer.h"
#include "model/layergroupmgmt.h"
#include "model/typedname.h"
#include "panel/frame_gslayer.h"
#include "panel/frame_gslayers.h"
#include "panel/hookbinder.h"
#include "panel/hooks.h"
#include "symbols/form_selectemeddedgraphic.h"
#include "symbols/frame_piclibimages.h"
#include "symbols/piclibtilearea.h"
#include "view/frame_mainimage32.h"
#include "view/image32.h"

#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>

// The embedded-graphic menu of a layer-group frame, opened by a right click
// on the embedded list: a graphic picked in the program's picker is placed
// by a click on the map as an empty marker file in the main layer's
// "embgraph" folder, and a listed marker is deleted without a question.
class TestFrame_EmbMenu : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void Items();
    void SetGraphic_data();
    void SetGraphic();
    void WithoutPickerNothingHappens();
    void MarkerGoesToTheMainlayerChoosingWasStartedFor();
    void PostEmbeddedGraphicChecksWhatItIsGiven_data();
    void PostEmbeddedGraphicChecksWhatItIsGiven();
    void DeleteGraphic_data();
    void DeleteGraphic();
};

namespace {

const QString CoastMarkers = QStringLiteral("Map/layers/Trails/coast/embgraph/");

// One group "Trails" with the main layers Alpine (without "embgraph") and
// Coast with the marker "hut@30-30"; the program folder's "embgraph" holds
// the graphics the picker offers. Loaded with the map view, whose position
// chooser the menu uses.
class TEmbMap : public TPanelMap
{
public:
    TEmbMap()
    {
        Sandbox.WriteFile(QStringLiteral("config.xml"),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<kivo>\n <config>\n  <mapfolder>maps</mapfolder>\n"
            "  <showmylogo>1</showmylogo>\n  <timewarning>30</timewarning>\n  <presszoom>4</presszoom>\n"
            " </config>\n <layereditor/>\n</kivo>\n");
        Dm = std::make_unique<TDM>(Sandbox.Path());
        for (const char *Graphic : { "flag_blue", "arrow.red", "post@box", "hut" })
            Sandbox.WritePng(QStringLiteral("embgraph/%1.png").arg(QLatin1String(Graphic)), 8, 8, Qt::darkRed);
        Fixture.WriteLayerGroupList({ "<g>Trails</g>" });
        Fixture.AddGroup("Trails", "Trails");
        Fixture.AddMainlayer("Trails", "alpine", "Alpine", { "always" });
        Fixture.AddMainlayer("Trails", "coast", "Coast", { "always" });
        Sandbox.WriteFile(CoastMarkers + "hut@30-30");
    }

    // With Picker, the program's picker exists.
    void LoadWithView(bool Picker = true)
    {
        Load();
        Loading.BuildView();
        if (Picker)
            CreatePicker();
    }
    void CreatePicker() { FPicker = std::make_unique<TForm_SelectEmeddedGraphic>(); }
    TFrame_GSLayer &Trails() const { return Frame(0); }
    QListWidget *List() const { return Trails().findChild<QListWidget *>(QStringLiteral("ListBox_EmbeddedGraph")); }
    QStringList Listed() const { return ListTexts(Trails(), "ListBox_EmbeddedGraph"); }
    void SelectItem(const QString &Text) const
    {
        const QList<QListWidgetItem *> Found = List()->findItems(Text, Qt::MatchExactly);
        QVERIFY(!Found.isEmpty());
        List()->setCurrentItem(Found.constFirst());
    }
    // Once the picker shows, clicks the tile of Graphic, or "Abort" when
    // Graphic is empty.
    void PickOnceShown(const QString &Graphic) const
    {
        TForm_SelectEmeddedGraphic *Picker = FPicker.get();
        QTimer::singleShot(0, Picker, [Picker, Graphic] {
            if (Graphic.isEmpty())
                return Picker->Button_Abort->click();
            TFrame_PicLibImages *Grid = Picker->FFrame_PicLibImages;
            for (int I = 0; I < Grid->PicLibImageCount(); ++I)
                if (Grid->GetPicLibImage(I).Caption == Graphic)
                    QTest::mouseClick(
                        Grid->TileArea, Qt::LeftButton, {}, Grid->GetPicLibImage(I).Position + QPoint(60, 40));
        });
    }
    void ClickMap(QPoint Pos) const { QTest::mouseClick(Loading.View->Image32_Main(), Qt::LeftButton, {}, Pos); }
    bool Choosing() const
    {
        return !Loading.View->findChild<QWidget *>(QStringLiteral("Frame_ChoosePGPosition"))->isHidden();
    }

private:
    std::unique_ptr<TDM> Dm;
    std::unique_ptr<TForm_SelectEmeddedGraphic> FPicker;
};

// Right-clicks the embedded list and returns the menu that opened.
QMenu *OpenEmbMenu(const TEmbMap &Map)
{
    return OpenListMenu(Map.Trails(), "ListBox_EmbeddedGraph");
}

QStringList Markers(const TEmbMap &Map, const QString &Mainlayer)
{
    return Tree(Map.Sandbox.Path("Map/layers/Trails/" + Mainlayer + "/embgraph"));
}

} // namespace

// Deleted markers go to a trash inside the test's own folder.
void TestFrame_EmbMenu::init()
{
    static QTemporaryDir TrashHome;
    qputenv("XDG_DATA_HOME", TrashHome.path().toLocal8Bit());
}

void TestFrame_EmbMenu::Items()
{
    TEmbMap Map;
    Map.Load();
    QMenu *Menu = OpenEmbMenu(Map);
    QVERIFY(Menu);
    QCOMPARE(ItemStates(*Menu), QStringList({ "Set Graphic", "Delete Graphic" }));
    Menu->hide();
}

void TestFrame_EmbMenu::SetGraphic_data()
{
    QTest::addColumn<QString>("Selected");
    QTest::addColumn<QString>("Graphic"); // the picked tile; empty: the picker is cancelled
    QTest::addColumn<QStringList>("Markers"); // of the main layer afterwards
    QTest::addColumn<QStringList>("Messages");

    const QString Refused = QStringLiteral("The graphic %1 cannot be placed: the name of its file must not contain "
                                           "\".\" or \"@\" before \".png\".");
    QTest::newRow("placed") << "Coast"
                            << "flag_blue" << QStringList { "flag_blue@120-45", "hut@30-30" } << QStringList();
    QTest::newRow("embgraph folder created") << "Alpine"
                                             << "flag_blue" << QStringList { "flag_blue@120-45" } << QStringList();
    QTest::newRow("dot in the file name")
        << "Coast"
        << "arrow.red" << QStringList { "hut@30-30" } << QStringList { Refused.arg("'arrow.red'") };
    QTest::newRow("at in the file name") << "Coast"
                                         << "post@box" << QStringList { "hut@30-30" }
                                         << QStringList { Refused.arg("'post@box'") };
    QTest::newRow("picker cancelled") << "Coast"
                                      << "" << QStringList { "hut@30-30" } << QStringList();
}

// A graphic whose name would give a marker that is never drawn is refused
// before choosing starts.
void TestFrame_EmbMenu::SetGraphic()
{
    QFETCH(QString, Selected);
    QFETCH(QString, Graphic);
    QFETCH(QStringList, Markers);
    QFETCH(QStringList, Messages);
    TEmbMap Map;
    Map.LoadWithView();
    ClickRadio(Map.Trails(), Selected);
    const bool Placed = Markers.contains("flag_blue@120-45");
    Map.PickOnceShown(Graphic);
    RunCommand(OpenEmbMenu(Map), "Set Graphic");
    QCOMPARE(Map.Dialogs.Texts("message"), Messages);
    QCOMPARE(Map.Choosing(), Placed);
    Map.HookCalls = 0;
    Map.ClickMap(QPoint(120, 45));
    QCOMPARE(::Markers(Map, Selected.toLower()), Markers);
    QCOMPARE(Map.Listed(), Markers);
    QCOMPARE(Map.Mainlayer(Selected)->EmbGraphsCount(), Markers.size());
    QCOMPARE(Map.HookCalls > 0, Placed);
    QCOMPARE(Map.Dialogs.Texts("error"), QStringList());
}

void TestFrame_EmbMenu::WithoutPickerNothingHappens()
{
    TEmbMap Map;
    Map.LoadWithView(false);
    ClickRadio(Map.Trails(), "Coast");
    RunCommand(OpenEmbMenu(Map), "Set Graphic");
    QVERIFY(!Map.Choosing());
    QVERIFY(Map.Dialogs.Shown.isEmpty());
}

// The user selects Alpine before clicking the map; the marker goes to
// Coast, an existing one of that name is emptied, and the list keeps
// showing Alpine's markers.
void TestFrame_EmbMenu::MarkerGoesToTheMainlayerChoosingWasStartedFor()
{
    TEmbMap Map;
    Map.Sandbox.WriteFile(CoastMarkers + "flag_blue@120-45", "left over");
    Map.Sandbox.WriteFile("Map/layers/Trails/alpine/embgraph/hut@5-5");
    Map.LoadWithView();
    ClickRadio(Map.Trails(), "Coast");
    Map.PickOnceShown("flag_blue");
    RunCommand(OpenEmbMenu(Map), "Set Graphic");
    ClickRadio(Map.Trails(), "Alpine");
    const QString AlpineStamp = Map.Mainlayer("Alpine")->ChangeTimeStamp();
    QVERIFY(Map.Choosing());
    Map.ClickMap(QPoint(120, 45));
    QCOMPARE(Markers(Map, "coast"), QStringList({ "flag_blue@120-45", "hut@30-30" }));
    QCOMPARE(FileContent(Map.Sandbox.Path(CoastMarkers + "flag_blue@120-45")), QByteArray());
    QCOMPARE(Map.Mainlayer("Coast")->EmbGraphsCount(), 2);
    QCOMPARE(Map.Listed(), QStringList { "hut@5-5" });
    QCOMPARE(Map.Mainlayer("Alpine")->ChangeTimeStamp(), AlpineStamp);
}

void TestFrame_EmbMenu::PostEmbeddedGraphicChecksWhatItIsGiven_data()
{
    QTest::addColumn<QString>("Value");
    QTest::addColumn<QString>("Name");
    QTest::addColumn<QString>("Error");
    QTest::newRow("dot in the graphic") << "arrow.red"
                                        << "120-45" << MarkerGraphicRefusal("arrow.red");
    QTest::newRow("slash in the graphic") << "../hut"
                                          << "120-45" << MarkerGraphicRefusal("../hut");
    QTest::newRow("slash in the position") << "hut"
                                           << "1/2" << PlainNameRefusal("hut@1/2");
}

// The callback is public: what another chooser than the map's hands to it
// is checked again, and nothing is written or reloaded.
void TestFrame_EmbMenu::PostEmbeddedGraphicChecksWhatItIsGiven()
{
    QFETCH(QString, Value);
    QFETCH(QString, Name);
    QFETCH(QString, Error);
    TEmbMap Map;
    Map.Load();
    Map.CreatePicker();
    ClickRadio(Map.Trails(), "Coast");
    TDoPostSetXYPosition Post;
    const THookBinder<TDoStartChoosePGPosition> ChooserBinding(DoStartChoosePGPosition,
        [&Post](TGSMainlayer *, TXYSpotType, const QString &, TXYSpot *, TDoPostSetXYPosition Callback) {
            Post = std::move(Callback);
        });
    Map.PickOnceShown("flag_blue");
    RunCommand(OpenEmbMenu(Map), "Set Graphic");
    QVERIFY(Post);
    const QStringList Before = Tree(Map.Sandbox.Path());
    Map.HookCalls = 0;
    Post(Map.Mainlayer("Coast"), Name, nullptr, Value);
    QCOMPARE(Tree(Map.Sandbox.Path()), Before);
    QCOMPARE(Map.Dialogs.Texts("error"), QStringList { Error });
    QCOMPARE(Map.HookCalls, 0);
}

void TestFrame_EmbMenu::DeleteGraphic_data()
{
    QTest::addColumn<QString>("Item");
    QTest::addColumn<bool>("GoneBefore"); // the file is deleted by the file manager before the command
    QTest::addColumn<QStringList>("Markers"); // of Coast afterwards
    QTest::addColumn<QStringList>("Messages");
    const QStringList Left { "a\\b@1-2", "flag_blue@1-2" };
    QTest::newRow("deleted") << "hut@30-30" << false << Left << QStringList();
    QTest::newRow("gone already") << "hut@30-30" << true << Left << QStringList();
    QTest::newRow("not a plain name") << "a\\b@1-2" << false << QStringList { "a\\b@1-2", "flag_blue@1-2", "hut@30-30" }
                                      << QStringList { PlainNameRefusal("a\\b@1-2") };
}

// No question is asked; the list is read again.
void TestFrame_EmbMenu::DeleteGraphic()
{
    QFETCH(QString, Item);
    QFETCH(bool, GoneBefore);
    QFETCH(QStringList, Markers);
    QFETCH(QStringList, Messages);
    TEmbMap Map;
    Map.Sandbox.WriteFile(CoastMarkers + "flag_blue@1-2");
    Map.Sandbox.WriteFile(CoastMarkers + "a\\b@1-2");
    Map.Load();
    ClickRadio(Map.Trails(), "Coast");
    Map.SelectItem(Item);
    if (GoneBefore)
        QVERIFY(QFile::remove(Map.Sandbox.Path(CoastMarkers + Item)));
    Map.HookCalls = 0;
    RunCommand(OpenEmbMenu(Map), "Delete Graphic");
    QCOMPARE(Map.Dialogs.Texts("dialog"), QStringList());
    QCOMPARE(Map.Dialogs.Texts("message"), Messages);
    QCOMPARE(::Markers(Map, "coast"), Markers);
    QCOMPARE(Map.Listed(), Markers);
    QCOMPARE(Map.HookCalls > 0, Messages.isEmpty());
}

QTEST_MAIN(TestFrame_EmbMenu)
#include "tst_frame_embmenu.moc"
