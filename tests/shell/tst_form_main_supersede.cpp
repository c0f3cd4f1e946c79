#include "mainprogram.h"

#include "common/queuedinput.h"
#include "model/bitmaplayer.h"
#include "model/dm.h"
#include "model/gsmainlayer.h"
#include "model/layergroup.h"
#include "model/layergroupmgmt.h"
#include "model/map.h"
#include "model/mapdocument.h"
#include "panel/frame_gslayers.h"
#include "shell/form_main.h"
#include "view/frame_mainimage32.h"
#include "view/image32.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <functional>
#include <utility>

// A map chosen while the main window draws another replaces it at once:
// the draw stops at its next word of progress, the map it drew goes
// entirely, and meanwhile no other input reaches the map.
class TestForm_MainSupersede : public QObject
{
    Q_OBJECT

private slots:
    void MapChosenWhileDrawingReplacesTheMap_data();
    void MapChosenWhileDrawingReplacesTheMap();
    void InputWhileDrawingReachesOnlyTheMapSelection_data();
    void InputWhileDrawingReachesOnlyTheMapSelection();
};

namespace {

constexpr QRgb OtherColour = 0xff00ff00;

// The draw during which the user acts: the first one of "Many", or the
// redraw of its group G1 after the key "1" selected the group's first main
// layer.
enum class TPhase { Loading, RedrawingGroup };
// How "Other" is chosen.
enum class TWay { TypedIntoTheMapBox, GoClicked, RefreshInTheViewMenu };

// "Many": five chained groups, a logo, notes and map pictures; once loaded,
// G1 shows no main layer and the others "A", so that the first draw draws
// five layer groups with the global one. G1's "A" has two PNG layers, so
// that its redraw tells its progress. "Other": one group over a larger
// background, with its notes.
void AddMaps(const TProgram &Program)
{
    Program.AddGroupsMap(QStringLiteral("Many"), 5);
    Program.Sandbox.WriteJpeg(QStringLiteral("maps/Many/logo.jpg"), 30, 20, Qt::red);
    Program.Sandbox.WriteFile(QStringLiteral("maps/Many/mapnotes.txt"), "notes of Many");
    Program.Sandbox.WriteJpeg(QStringLiteral("maps/Many/globalpics/street.jpg"), 8, 8, Qt::blue);
    const QString TwoLayers = QStringLiteral("maps/Many/layers/G1/A");
    Program.Sandbox.WriteFile(TwoLayers + QStringLiteral("/config.xml"),
        "<gslayer><caption>A</caption><conditions><condition>none</condition></conditions>"
        "<pnglayers><pnglayer>png</pnglayer><pnglayer>second</pnglayer></pnglayers></gslayer>");
    Program.Sandbox.WritePng(TwoLayers + QStringLiteral("/second.png"), 2, 2, QColor::fromRgba(BetaColour));
    Program.AddMap(QStringLiteral("Other"), OtherColour, false, QSize(80, 50));
    Program.Sandbox.WriteFile(QStringLiteral("maps/Other/mapnotes.txt"), "notes of Other");
}

// Each group of the loaded map with its selected main layer: "G1=A", or
// "G1=" without one.
QStringList Selections(const TForm_Main &Form)
{
    QStringList Selected;
    const TLayerGroupMgmt &Mgmt = *Form.LayerGroupMgmt();
    for (int I = 0; I < Mgmt.LayerGroupCount(); ++I) {
        const TLayerGroup *Group = Mgmt.GetLayerGroup(I);
        const TGSMainlayer *Mainlayer = Group->SelectedMainlayer();
        Selected << Group->LayerGroupDirName + QLatin1Char('=') + (Mainlayer ? Mainlayer->LayerDirName() : QString());
    }
    return Selected;
}

// What the window shows of the loaded map.
struct TShown
{
    QString MapName;
    QString Chosen;
    QImage Composed;
    QStringList Selections;
    int Frames = 0;
    QString Notes;
    bool LogoShown = false;
    bool MapPicsShown = false;
    QString CheckInfo;
    QString Title;
    bool ProgressShown = false;
};

TShown Shown(const TForm_Main &Form)
{
    const TBitmapLayerStack &Layers = Form.Frame_MainImage32()->Image32_Main()->Layers();
    return { Form.MapDocument()->Map().MapName(), Form.ComboBox_MapSelection->currentText(),
        Layers.ComposeRect(Layers.MapBounds()), Selections(Form), Form.Frame_GSLayers()->FrameCount(),
        Form.Memo_MapNotes->toPlainText(), !Form.Image_Logo->isHidden(),
        Form.MenuItem_MapPics->menuAction()->isVisible(), Form.Panel_FrameCheckInfo->text(), Form.windowTitle(),
        !Form.ProgressBar_Draw->isHidden() };
}

void CompareShown(const TShown &Actual, const TShown &Expected)
{
    QCOMPARE(Actual.MapName, Expected.MapName);
    QCOMPARE(Actual.Chosen, Expected.Chosen);
    QCOMPARE(Actual.Composed, Expected.Composed);
    QCOMPARE(Actual.Selections, Expected.Selections);
    QCOMPARE(Actual.Frames, Expected.Frames);
    QCOMPARE(Actual.Notes, Expected.Notes);
    QCOMPARE(Actual.LogoShown, Expected.LogoShown);
    QCOMPARE(Actual.MapPicsShown, Expected.MapPicsShown);
    QCOMPARE(Actual.CheckInfo, Expected.CheckInfo);
    QCOMPARE(Actual.Title, Expected.Title);
    QCOMPARE(Actual.ProgressShown, Expected.ProgressShown);
}

// A left click posted to the middle of Widget: it arrives when the program
// next handles its events.
void PostClick(QWidget *Widget)
{
    const QPointF Middle = QRectF(Widget->rect()).center();
    const QPointF Global = Widget->mapToGlobal(Middle);
    QCoreApplication::postEvent(Widget,
        new QMouseEvent(QEvent::MouseButtonPress, Middle, Global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(Widget,
        new QMouseEvent(QEvent::MouseButtonRelease, Middle, Global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

void ChooseOther(TForm_Main &Form, TWay Way)
{
    const int Other = Form.ComboBox_MapSelection->findText(QStringLiteral("Other"));
    switch (Way) {
    case TWay::TypedIntoTheMapBox:
        QueueKeyPress(Form.windowHandle(), Qt::Key_O, QStringLiteral("o"));
        QueueKeyPress(Form.windowHandle(), Qt::Key_Return, QStringLiteral("\r"));
        break;
    case TWay::GoClicked:
        Form.ComboBox_MapSelection->setCurrentIndex(Other);
        PostClick(Form.Button_MapLoad);
        break;
    case TWay::RefreshInTheViewMenu:
        Form.ComboBox_MapSelection->setCurrentIndex(Other);
        Form.Action_Refresh->trigger();
        break;
    }
}

// The map box is focused; for a redraw, "Many" is loaded.
void Prepare(TForm_Main &Form, TPhase Phase)
{
    Form.Frame_MainImage32()->SetDrawProgressDelay(0);
    if (Phase == TPhase::RedrawingGroup)
        QVERIFY(SelectAndLoad(Form, QStringLiteral("Many")));
    Form.ComboBox_MapSelection->setFocus();
}

// Whatever the draw left to the events is done before this returns.
void Draw(TForm_Main &Form, TPhase Phase)
{
    if (Phase == TPhase::Loading)
        SelectAndLoad(Form, QStringLiteral("Many"));
    else
        QTest::keyClick(Form.ComboBox_MapSelection, '1');
    QCoreApplication::processEvents();
}

// Runs Act once, at the first progress the window shows.
void AtFirstProgress(TForm_Main &Form, std::function<void()> Act)
{
    QObject::connect(Form.ProgressBar_Draw, &QProgressBar::valueChanged, Form.ProgressBar_Draw,
        [Act = std::move(Act), Done = false]() mutable {
            if (!std::exchange(Done, true))
                Act();
        });
}

// Counts the key presses that reach the widgets it watches during a draw
// and the mouse presses that reach them at all.
class TInputCounter : public QObject
{
public:
    explicit TInputCounter(const TFrame_MainImage32 &View)
        : FView(View)
    { }

    bool eventFilter(QObject *, QEvent *Event) override
    {
        if (Event->type() == QEvent::KeyPress)
            KeysWhileDrawing += FView.Drawing();
        Clicks += Event->type() == QEvent::MouseButtonPress;
        return false;
    }

    int KeysWhileDrawing = 0;
    int Clicks = 0;

private:
    const TFrame_MainImage32 &FView;
};

} // namespace

Q_DECLARE_METATYPE(TPhase)
Q_DECLARE_METATYPE(TWay)

void TestForm_MainSupersede::MapChosenWhileDrawingReplacesTheMap_data()
{
    QTest::addColumn<TPhase>("Phase");
    QTest::addColumn<TWay>("Way");
    const std::pair<TPhase, const char *> Phases[]
        = { { TPhase::Loading, "loading" }, { TPhase::RedrawingGroup, "redrawing a group" } };
    const std::pair<TWay, const char *> Ways[] = { { TWay::TypedIntoTheMapBox, "typed into the map box" },
        { TWay::GoClicked, "Go clicked" }, { TWay::RefreshInTheViewMenu, "View > Refresh" } };
    for (const auto &[Phase, PhaseName] : Phases)
        for (const auto &[Way, WayName] : Ways)
            QTest::addRow("%s, %s", PhaseName, WayName) << Phase << Way;
}

// "Other" is chosen at the first progress of a draw of "Many". The draw
// of "Many" does not go on to its end, and the window then shows "Other"
// exactly as when it loads "Other" once more: its picture, its one group,
// its notes, no logo and no map pictures.
void TestForm_MainSupersede::MapChosenWhileDrawingReplacesTheMap()
{
    QFETCH(TPhase, Phase);
    QFETCH(TWay, Way);
    TProgram Program;
    AddMaps(Program);
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    ShowActive(Form);
    Prepare(Form, Phase);
    QStringList Told;
    connect(Form.ProgressBar_Draw, &QProgressBar::valueChanged, Form.ProgressBar_Draw,
        [&Form, &Told] { Told << Form.ProgressBar_Draw->text(); });
    AtFirstProgress(Form, [&Form, Way] { ChooseOther(Form, Way); });
    Draw(Form, Phase);
    QVERIFY(!Told.isEmpty());
    QVERIFY(!Told.contains(QStringLiteral("Drawing the map: 5 of 5 layer groups")));

    const TShown Replaced = Shown(Form);
    QCOMPARE(Replaced.MapName, QStringLiteral("Other"));
    QCOMPARE(Replaced.Composed.size(), QSize(80, 50));
    QCOMPARE(ComposedPixel(Form, QPoint(2, 2)), OtherColour);
    QCOMPARE(Replaced.Notes, QStringLiteral("notes of Other"));
    QVERIFY(!Replaced.LogoShown);
    QVERIFY(Form.LoadSelectedMap());
    CompareShown(Replaced, Shown(Form));
    QVERIFY(Program.Dialogs.Shown.isEmpty());
}

void TestForm_MainSupersede::InputWhileDrawingReachesOnlyTheMapSelection_data()
{
    QTest::addColumn<TPhase>("Phase");
    QTest::addColumn<QStringList>("Selected");
    QTest::newRow("loading") << TPhase::Loading << QStringList { "G1=", "G2=A", "G3=A", "G4=A", "G5=A" };
    QTest::newRow("redrawing a group") << TPhase::RedrawingGroup
                                       << QStringList { "G1=A", "G2=A", "G3=A", "G4=A", "G5=A" };
}

// At the first progress of a draw of "Many", the user clicks a main layer
// "B" in the layer panel and the map, and types "2" into the map box, which
// would select G2's next main layer elsewhere. The key reaches the box during the draw
// and does nothing else; the clicks never arrive; the commands that load
// no map are disabled while the draw shows its progress.
void TestForm_MainSupersede::InputWhileDrawingReachesOnlyTheMapSelection()
{
    QFETCH(TPhase, Phase);
    QFETCH(QStringList, Selected);
    TProgram Program;
    AddMaps(Program);
    TDM Dm(Program.Sandbox.Path());
    TForm_Main Form;
    ShowActive(Form);
    Prepare(Form, Phase);
    TInputCounter MapBox(*Form.Frame_MainImage32());
    TInputCounter Map(*Form.Frame_MainImage32());
    Form.ComboBox_MapSelection->installEventFilter(&MapBox);
    bool HelpWhileDrawing = true;
    AtFirstProgress(Form, [&Form, &Map, &HelpWhileDrawing] {
        HelpWhileDrawing = Form.Action_Help->isEnabled();
        for (QWidget *Clicked : { static_cast<QWidget *>(Form.Frame_GSLayers()->findChildren<QRadioButton *>().last()),
                 static_cast<QWidget *>(Form.Frame_MainImage32()->Image32_Main()) }) {
            Clicked->installEventFilter(&Map);
            PostClick(Clicked);
        }
        QueueKeyPress(Form.windowHandle(), Qt::Key_2, QStringLiteral("2"));
    });
    Draw(Form, Phase);
    QCOMPARE(MapBox.KeysWhileDrawing, 1);
    QCOMPARE(Map.Clicks, 0);
    QCOMPARE(Selections(Form), Selected);
    QCOMPARE(Form.MapDocument()->Map().MapName(), QStringLiteral("Many"));
    QVERIFY(!HelpWhileDrawing);
    QVERIFY(Form.Action_Help->isEnabled());
    QVERIFY(Form.ProgressBar_Draw->isHidden());
}

QTEST_MAIN(TestForm_MainSupersede)
#include "tst_form_main_supersede.moc"
