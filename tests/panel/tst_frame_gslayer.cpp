/*
 * Checks a layer-group frame from the files of a map through to what its controls show. A test
 * writes groups, main layers and their contents into the sandbox, calls Load, and then works the
 * controls or the panel. It compares the widget texts with the state of the layer groups and often
 * with the number of hook calls, which Load sets back to 0. What the map is to contain is written
 * before Load, since that is when it is read.
 */
#include "frameprobe.h"
#include "panelmap.h"

#include "model/bitmaplayer.h"
#include "model/layergroupmgmt.h"
#include "panel/frame_gslayer.h"
#include "panel/frame_gslayers.h"
#include "panel/hookbinder.h"
#include "panel/hooks.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

// One layer-group frame: its radio list and the lists of the selected main
// layer, selection by click, free mode, the link control and the visibility
// button.
class TestFrame_GSLayer : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot ending in _data with the test of the same name and runs that test once
    // for each row.
    void RadioListOrderAndMarks_data();
    void RadioListOrderAndMarks();
    void TitleBarAndStartState();
    void ListsOfTheSelectedMainlayer();
    void PNGTabWithoutLayers();
    void ClickCascadesAndRefillsEveryFrame();
    void MouseClickOnShownPanel();
    void FreeModeListsHiddenAndDoesNotCascade();
    void LeavingFreeModeCascades();
    void LinkControl();
    void SetSelectMLUp_data();
    void SetSelectMLUp();
    void VisibilityButton();
    void DirectEditWithoutSelection();
    void DirectEditWithoutLayerEditorSaysSo();
    void NoteButton();
    void RefillBringsBackTheSelectionTab();
};

namespace {

// Searches by folder name, not by caption as TPanelMap::Mainlayer does, and in whichever group is
// given. Null when no folder matches.
TGSMainlayer *Mainlayer(TLayerGroupBase *Group, const QString &Dir)
{
    for (int I = 0; I < Group->MainlayersCount(); ++I)
        if (Group->GetMainlayers(I)->DirName() == Dir)
            return Group->GetMainlayers(I);
    return nullptr;
}

// Selects without a click: the model is changed first, then the panel refills its frames from it.
// The other order would show the old selection.
void Select(TPanelMap &Map, int Group, const QString &Dir)
{
    TLayerGroup *LayerGroup = Map.Mgmt->GetLayerGroup(Group);
    LayerGroup->SetSelectedMainlayer(Mainlayer(LayerGroup, Dir));
    Map.Panel->PropagateFrameChange(LayerGroup, true);
}

} // namespace

// An entry is "folder:caption"; a star at its end asks for a picture in that main layer.
void TestFrame_GSLayer::RadioListOrderAndMarks_data()
{
    QTest::addColumn<QStringList>("DirsAndCaptions");
    QTest::addColumn<QStringList>("Texts");
    // Sorting by folder would put x before z and give B, A; sorting by caption gives A, B.
    QTest::newRow("by caption, not by folder") << QStringList { "x:B", "z:A" } << QStringList { "A", "B" };
    // Two main layers that share a caption both stay in the list.
    QTest::newRow("same caption by folder")
        << QStringList { "m2:Lake", "m1:Lake", "m0:Hill" } << QStringList { "Hill", "Lake", "Lake" };
    // The order follows character codes: B is 66, Z is 90 and a is 97, so alpine comes last, where
    // an order blind to case would put it first.
    QTest::newRow("lower case after upper case")
        << QStringList { "a:alpine", "b:Zinc", "c:Beach" } << QStringList { "Beach", "Zinc", "alpine" };
    QTest::newRow("layer pictures mark") << QStringList { "p:Photos*", "n:None" } << QStringList { "None", "Photos❏" };
}

void TestFrame_GSLayer::RadioListOrderAndMarks()
{
    QFETCH(QStringList, DirsAndCaptions);
    QFETCH(QStringList, Texts);
    TPanelMap Map;
    Map.Fixture.WriteLayerGroupList({ "<g>G</g>" });
    for (const QString &Entry : DirsAndCaptions) {
        const QString Dir = Entry.section(':', 0, 0);
        // Takes everything after the first colon: "p:Photos*" gives the folder p and the caption
        // "Photos*", whose star is cut off below before the main layer is written.
        QString Caption = Entry.section(':', 1);
        if (Caption.endsWith('*')) {
            Caption.chop(1);
            Map.Sandbox.WriteJpeg("Map/layers/G/" + Dir + "/pictures/view.jpg", 4, 4);
        }
        Map.Fixture.AddMainlayer("G", Dir, Caption);
    }
    Map.Load();
    QCOMPARE(RadioTexts(Map.Frame(0)), Texts);
}

// Loads without the refill, so the frame is seen just as the panel creates it.
void TestFrame_GSLayer::TitleBarAndStartState()
{
    TPanelMap Map;
    WriteChain(Map.Fixture);
    Map.Load(false);
    const TFrame_GSLayer &Frame = Map.Frame(1);
    const QWidget *Title = Frame.findChild<QWidget *>("Panel_LayerGroup");
    // The count covers the whole group, Hike, Ski and Walk, although only Walk is listed.
    QCOMPARE(Title->toolTip(), QStringLiteral("3 Mainlayer(s)"));
    QCOMPARE(Title->findChild<QLabel *>()->text(), QStringLiteral("Route"));
    QCOMPARE(CheckedText(Frame), QStringLiteral("-"));
    // No season is selected, so Hike and Ski do not fit. Walk has no condition and is listed, but
    // not checked.
    QCOMPARE(RadioTexts(Frame), QStringList { "Walk" });
    QVERIFY(Shown(Frame, "Panel_PleaseChoose"));
    QVERIFY(!Shown(Frame, "SpeedButton_Note"));
    const auto *FreeMode = Frame.findChild<QAbstractButton *>("SpeedButton_FreeMode");
    // Checked is the state outside free mode; FreeModeListsHiddenAndDoesNotCascade turns free mode
    // on with one click on this button.
    QVERIFY(FreeMode->isChecked());
    QCOMPARE(FreeMode->toolTip(), QStringLiteral("Show/ not show all mainlayers"));
}

// Gives one main layer contents of four kinds and follows the file names to the list texts.
// "5-6@Tower" with two pictures becomes "Tower (5/6) 2", while the empty folder "100-200@Bridge"
// shows no number and keeps the space after the bracket.
void TestFrame_GSLayer::ListsOfTheSelectedMainlayer()
{
    TPanelMap Map;
    Map.Fixture.WriteLayerGroupList({ "<g>G</g>" });
    Map.Fixture.AddMainlayer("G", "M", "M", {}, { "roads", "rivers", "paths" });
    for (const char *Png : { "roads", "rivers", "paths" })
        Map.Sandbox.WritePng(QStringLiteral("Map/layers/G/M/%1.png").arg(Png), 2, 2);
    Map.Sandbox.MakeDir("Map/layers/G/M/pictures/100-200@Bridge");
    Map.Sandbox.WriteJpeg("Map/layers/G/M/pictures/5-6@Tower/a.jpg", 4, 4);
    Map.Sandbox.WriteJpeg("Map/layers/G/M/pictures/5-6@Tower/b.jpg", 4, 4);
    // The spaces around the name are dropped in the list, and the x position 0 brings the [NOXY!!]
    // mark instead of coordinates.
    Map.Sandbox.WriteFile("Map/layers/G/M/quickspot/0-120@ Well ");
    // Nothing stands between "@" and the extension, so the item shows only its position, (15/30).
    Map.Sandbox.WriteJpeg("Map/layers/G/M/quickspot/15-30@.jpg", 4, 4);
    Map.Sandbox.WriteFile("Map/layers/G/M/embgraph/flag@10-20");
    Map.Load();
    ClickRadio(Map.Frame(0), "M");
    const TFrame_GSLayer &Frame = Map.Frame(0);
    // The images keep the order in which the main layer names them; by name, paths would come
    // first.
    QCOMPARE(ListTexts(Frame, "ListBox_LayerImgs"), (QStringList { "roads", "rivers", "paths" }));
    QStringList Pics = ListTexts(Frame, "ListBox_Pics");
    // Sorted here, so the test does not depend on the order in which the picture folders are
    // listed.
    Pics.sort();
    QCOMPARE(Pics, (QStringList { "Bridge (100/200) ", "Tower (5/6) 2" }));
    QCOMPARE(ListTexts(Frame, "FQuickSpotPicsListBox"), (QStringList { "(15/30) ⊠", "Well [NOXY!!] ▪" }));
    QCOMPARE(ListTexts(Frame, "ListBox_EmbeddedGraph"), QStringList { "flag@10-20" });
    QVERIFY(Hidden(Frame, "Panel_NewPNGFirst"));
    Map.Panel->ApplyReducedMode(false);
    // The captions are the lengths of the four lists: 3 images, 2 picture folders, 2 quick spots
    // and 1 embedded graphic.
    QCOMPARE(TabCaptions(Frame), (QStringList { "3", "2", "2", "1" }));
}

void TestFrame_GSLayer::PNGTabWithoutLayers()
{
    TPanelMap Map;
    Map.Fixture.WriteLayerGroupList({ "<g>G</g>" });
    Map.Fixture.AddMainlayer("G", "M", "M");
    Map.Load();
    ClickRadio(Map.Frame(0), "M");
    Map.Panel->ApplyReducedMode(false);
    // An empty list gives an empty caption, not "0"; a hidden tab would read "-".
    QCOMPARE(TabCaptions(Map.Frame(0)), (QStringList { "", "", "", "" }));
    // Hidden reads the panel's own flag, so the answer does not depend on which tab is current.
    QVERIFY(!Hidden(Map.Frame(0), "Panel_NewPNGFirst"));
}

void TestFrame_GSLayer::ClickCascadesAndRefillsEveryFrame()
{
    TPanelMap Map;
    WriteChain(Map.Fixture);
    Map.Load();
    ClickRadio(Map.Frame(0), "Summer");
    // One click makes one hook call, however many frames are refilled by it.
    QCOMPARE(Map.HookCalls, 1);
    // Hike needs Summer and Walk needs nothing; Ski needs Winter and drops out.
    QCOMPARE(RadioTexts(Map.Frame(1)), (QStringList { "Hike", "Walk" }));
    QCOMPARE(CheckedText(Map.Frame(1)), QStringLiteral("Walk"));
    ClickRadio(Map.Frame(1), "Hike");
    QCOMPARE(Map.HookCalls, 2);
    // Lifts needs Ski and Benches needs Walk, so only Huts remains after Hike. It becomes the
    // selection without a click, in the model as well as in the radio list.
    QCOMPARE(RadioTexts(Map.Frame(2)), QStringList { "Huts" });
    QCOMPARE(CheckedText(Map.Frame(2)), QStringLiteral("Huts"));
    QCOMPARE(Map.Mgmt->GetLayerGroup(2)->SelectedMainlayer()->DirName(), QStringLiteral("Huts"));
    QVERIFY(!Shown(Map.Frame(2), "Panel_PleaseChoose"));
}

// Sends a real mouse event, which needs a shown and laid-out window, where ClickRadio calls the
// button directly.
void TestFrame_GSLayer::MouseClickOnShownPanel()
{
    TPanelMap Map;
    WriteChain(Map.Fixture);
    Map.Load();
    Map.Panel->resize(900, 400);
    Map.Panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(Map.Panel.get()));
    // The buttons come in list order, Summer before Winter, so index 1 is Winter.
    const QList<QRadioButton *> Buttons = Map.Frame(0).findChildren<QRadioButton *>();
    // Aims near the left edge, at the radio indicator. A QRadioButton takes clicks only on its
    // indicator and text, and the middle of a wide button may lie beyond both.
    QTest::mouseClick(Buttons.at(1), Qt::LeftButton, {}, QPoint(5, Buttons.at(1)->height() / 2));
    QCOMPARE(CheckedText(Map.Frame(0)), QStringLiteral("Winter"));
    QCOMPARE(RadioTexts(Map.Frame(1)), (QStringList { "Ski", "Walk" }));
    QCOMPARE(Map.HookCalls, 1);
}

void TestFrame_GSLayer::FreeModeListsHiddenAndDoesNotCascade()
{
    TPanelMap Map;
    WriteChain(Map.Fixture);
    Map.Load();
    ClickRadio(Map.Frame(0), "Summer");
    ClickButton(Map.Frame(1), "SpeedButton_FreeMode");
    QVERIFY(Map.Mgmt->GetLayerGroup(1)->FreeMode());
    // Free mode lists Ski although it needs Winter and Summer is selected.
    QCOMPARE(RadioTexts(Map.Frame(1)), (QStringList { "Hike", "Ski", "Walk" }));
    QCOMPARE(CheckedText(Map.Frame(1)), QStringLiteral("Walk"));
    ClickRadio(Map.Frame(1), "Ski");
    // Benches needs Walk, yet it stays after the change to Ski: a selection made in free mode does
    // not reach the next group.
    QCOMPARE(RadioTexts(Map.Frame(2)), QStringList { "Benches" });
    QCOMPARE(CheckedText(Map.Frame(2)), QStringLiteral("Benches"));
    // The condition joins the selections in group order, each as folder@group, even though the
    // chain alone would not allow this combination.
    QCOMPARE(Map.Mgmt->FActualLayerCondition.ConditionStringFull(),
        QStringLiteral("Summer@Seasons+Ski@Routes+Benches@Points"));
}

void TestFrame_GSLayer::LeavingFreeModeCascades()
{
    TPanelMap Map;
    WriteChain(Map.Fixture);
    Map.Load();
    ClickRadio(Map.Frame(0), "Summer");
    ClickButton(Map.Frame(1), "SpeedButton_FreeMode");
    ClickRadio(Map.Frame(1), "Ski");
    // The second click ends free mode, and the cascade held back so far now runs.
    ClickButton(Map.Frame(1), "SpeedButton_FreeMode");
    QVERIFY(!Map.Mgmt->GetLayerGroup(1)->FreeMode());
    QCOMPARE(RadioTexts(Map.Frame(1)), (QStringList { "Hike", "Walk" }));
    // Ski does not fit Summer, so its item is gone and no listed item is checked.
    QCOMPARE(CheckedText(Map.Frame(1)), QStringLiteral("-"));
    // Lifts needs Ski, so Ski still decides the points although its own item is no longer listed.
    QCOMPARE(RadioTexts(Map.Frame(2)), QStringList { "Lifts" });
    QCOMPARE(CheckedText(Map.Frame(2)), QStringLiteral("Lifts"));
}

void TestFrame_GSLayer::LinkControl()
{
    TPanelMap Map;
    WriteChain(Map.Fixture);
    Map.Load();
    // The first group has no group before it that it could follow, so it shows no link control and
    // is not linked.
    QVERIFY(!Shown(Map.Frame(0), "Panel_Left"));
    QVERIFY(!Map.Mgmt->GetLayerGroup(0)->Linked);
    QVERIFY(Shown(Map.Frame(2), "Panel_Left"));
    QVERIFY(Map.Mgmt->GetLayerGroup(2)->Linked);
    ClickButton(Map.Frame(2), "Image_Chain");
    QVERIFY(!Map.Mgmt->GetLayerGroup(2)->Linked);
    // Unlinked, the frame lists its main layers without regard to the selected route, in caption
    // order.
    QCOMPARE(RadioTexts(Map.Frame(2)), (QStringList { "Benches", "Huts", "Lifts" }));
    QCOMPARE(Map.HookCalls, 1);
    ClickButton(Map.Frame(2), "Image_Chain");
    QVERIFY(Map.Mgmt->GetLayerGroup(2)->Linked);
    // Linked again, only Benches fits, because Walk is the selected route without any click on it.
    QCOMPARE(RadioTexts(Map.Frame(2)), QStringList { "Benches" });
}

void TestFrame_GSLayer::SetSelectMLUp_data()
{
    QTest::addColumn<QString>("Checked");
    QTest::addColumn<QString>("Expected");
    // An empty Checked leaves the group without a selection.
    QTest::newRow("none checked gives the first") << ""
                                                  << "A";
    QTest::newRow("first gives the second") << "A"
                                            << "B";
    // The step wraps round: after C, the last of A, B and C, comes A.
    QTest::newRow("third of three gives the first") << "C"
                                                    << "A";
}

void TestFrame_GSLayer::SetSelectMLUp()
{
    QFETCH(QString, Checked);
    QFETCH(QString, Expected);
    TPanelMap Map;
    Map.Fixture.WriteLayerGroupList({ "<g>G</g>" });
    for (const char *Dir : { "A", "B", "C" })
        Map.Fixture.AddMainlayer("G", Dir, Dir);
    Map.Load();
    if (!Checked.isEmpty())
        Select(Map, 0, Checked);
    // Clears the count again, so that the refill in Select cannot add to what is compared below.
    Map.HookCalls = 0;
    // Groups are numbered from 1 here: 1 works on Frame(0), while the 2 used below names no group
    // of this map and must leave the hook uncalled.
    Map.Panel->SetSelectMLUp(1);
    QCOMPARE(CheckedText(Map.Frame(0)), Expected);
    QCOMPARE(Map.Mgmt->GetLayerGroup(0)->SelectedMainlayer()->DirName(), Expected);
    QCOMPARE(Map.HookCalls, 1);
    Map.Panel->SetSelectMLUp(2);
    QCOMPARE(Map.HookCalls, 1);
}

void TestFrame_GSLayer::VisibilityButton()
{
    TPanelMap Map;
    Map.Fixture.WriteLayerGroupList({ "<g visibledef=\"1\">Shown</g>", "<g visibledef=\"0\">Hidden</g>" });
    Map.Fixture.AddGroup("Shown");
    Map.Fixture.AddGroup("Hidden");
    Map.Load();
    // No view is built in this test, so each group is handed a layer whose visibility can be read
    // directly.
    TBitmapLayer ShownLayer, HiddenLayer;
    Map.Mgmt->GetLayerGroup(0)->LayerGroupVisualPresentation.VisualLayers.LayerBase = &ShownLayer;
    Map.Mgmt->GetLayerGroup(1)->LayerGroupVisualPresentation.VisualLayers.LayerBase = &HiddenLayer;
    // Carries the groups' visibledef values over to the layers: 1 shows the first, 0 hides the
    // second.
    Map.Panel->SetVisibleIndication();
    QVERIFY(ShownLayer.Visible());
    QVERIFY(!HiddenLayer.Visible());
    ClickButton(Map.Frame(0), "SpeedButton_Visible");
    ClickButton(Map.Frame(1), "SpeedButton_Visible");
    QVERIFY(!ShownLayer.Visible());
    QVERIFY(HiddenLayer.Visible());
    // The button switches the layer itself; the main window's hook is not called for it.
    QCOMPARE(Map.HookCalls, 0);
}

// Loads without the refill, so that the group named by pngdirectedit has no selected main layer
// when the edit is asked for.
void TestFrame_GSLayer::DirectEditWithoutSelection()
{
    TPanelMap Map;
    Map.Fixture.WriteLayerGroupList({ "<g>G</g>", "<g>Draw</g>" }, "<pngdirectedit>Draw</pngdirectedit>");
    Map.Fixture.AddGroup("G");
    Map.Fixture.AddGroup("Draw", "Drawing");
    Map.Load(false);
    QVERIFY(bool(DoDirectEdit));
    DoDirectEdit();
    // The message names the group by its caption, Drawing, not by its folder, Draw.
    QCOMPARE(Map.Dialogs.Texts("message"), QStringList { "Please choose a Layer in the Layergroup Drawing!" });
    // DoDirectEdit and FrameChangeHook are global and outlive the panel, so destroying it must
    // empty both; a later call would otherwise reach a panel that is gone.
    Map.Panel.reset();
    QVERIFY(!DoDirectEdit);
    QVERIFY(!FrameChangeHook);
}

void TestFrame_GSLayer::DirectEditWithoutLayerEditorSaysSo()
{
    TPanelMap Map;
    Map.Fixture.WriteLayerGroupList({ "<g>Draw</g>" }, "<pngdirectedit>Draw</pngdirectedit>");
    Map.Fixture.AddMainlayer("Draw", "M", "M");
    Map.Load();
    ClickRadio(Map.Frame(0), "M");
    DoDirectEdit();
    QCOMPARE(Map.Dialogs.Texts("message"), QStringList { "The layer editor is not available yet." });
    // Once an editor is bound, the same command goes to it and adds no message: Edits becomes 1
    // and the message count stays 1.
    int Edits = 0;
    DoEditPNGLayer
        = [&Edits](TLayerGroupBase *, TGSMainlayer *, TLayerImg *, TDoPostLayerEdit, TFrame_GSLayer *) { ++Edits; };
    DoDirectEdit();
    // Emptied before the comparisons, because a failing QCOMPARE leaves the function at once and
    // the global hook would keep a reference to the local Edits.
    DoEditPNGLayer = nullptr;
    QCOMPARE(Edits, 1);
    QCOMPARE(Map.Dialogs.Texts("message").size(), 1);
}

void TestFrame_GSLayer::NoteButton()
{
    TPanelMap Map;
    Map.Fixture.WriteLayerGroupList({ "<g>G</g>" });
    Map.Fixture.AddMainlayer("G", "Plain", "Plain");
    const QString Noted = Map.Fixture.AddMainlayer("G", "Noted", "Noted");
    // The presence of this file is the only difference in content between the two main layers, and
    // it decides whether the button is shown.
    Map.Sandbox.WriteFile("Map/layers/G/Noted/notice.rtf", "{\\rtf1 Note}");
    Map.Load();
    ClickRadio(Map.Frame(0), "Plain");
    QVERIFY(Hidden(Map.Frame(0), "SpeedButton_Note"));
    ClickRadio(Map.Frame(0), "Noted");
    QVERIFY(!Hidden(Map.Frame(0), "SpeedButton_Note"));
    QString Opened;
    {
        // The binding lives only within this block and so ends before Opened, which its lambda
        // refers to.
        const THookBinder<TDoShowNotes> Notes(DoShowNotes, [&Opened](const QString &Path) { Opened = Path; });
        ClickButton(Map.Frame(0), "SpeedButton_Note");
    }
    // Noted is the folder path returned by AddMainlayer; the hook must get the path of the note
    // inside it.
    QCOMPARE(Opened, Noted + "/notice.rtf");
}

void TestFrame_GSLayer::RefillBringsBackTheSelectionTab()
{
    TPanelMap Map;
    Map.Fixture.WriteLayerGroupList({ "<g>G</g>" });
    Map.Fixture.AddMainlayer("G", "M", "M");
    Map.Load();
    ClickRadio(Map.Frame(0), "M");
    Map.Panel->ApplyReducedMode(false);
    auto *Tabs = Map.Frame(0).findChild<QTabWidget *>("PageControl_Main");
    Tabs->setCurrentIndex(3);
    // The selection is unchanged, yet the refill alone moves the frame from tab 3 back to tab 0.
    Map.Panel->PropagateFrameChange(Map.Mgmt->GetLayerGroup(0), true);
    QCOMPARE(Tabs->currentIndex(), 0);
}

// The Q_OBJECT class is defined in a source file, so its generated .moc file has to be included
// after it.
QTEST_MAIN(TestFrame_GSLayer)
#include "tst_frame_gslayer.moc"
