/*
 * Builds a small map on disk through TPanelMap, loads it and compares what the layer-group panel
 * shows or answers with fixed texts. The group list and the folders are written before Load,
 * because the panel is filled from them. Most selections are made by clicking a radio, so the
 * change passes through frame, model and panel before the footer is read. FrameChangeHook is
 * shared by all panels in the process, so some tests also count the calls that reach it.
 */
#include "frameprobe.h"
#include "panelmap.h"

#include "model/layergroupmgmt.h"
#include "panel/frame_gslayer.h"
#include "panel/frame_gslayers.h"
#include "panel/hooks.h"

#include <QClipboard>
#include <QLineEdit>
#include <QtTest>

// The layer-group panel: frames side by side, reduced mode, the condition
// string footer and the questions the main window asks it.
class TestFrame_GSLayers : public QObject
{
    Q_OBJECT

private slots:
    void FramesSideBySide();
    void ConditionStringFooter();
    void CopyToClipboard();
    void ChangeWithoutRefreshOnlyCallsTheHook();
    void GetCustomizeConditionString_data();
    void GetCustomizeConditionString();
    void GetCheckInfo_data();
    void GetCheckInfo();
    void MapWithoutGroups();
    void ReducedModeHidesTabsAndFooter();
    void NewPanelTakesTheHooks();
};

namespace {

QString ConditionText(const TFrame_GSLayers &Panel)
{
    return Panel.findChild<QLineEdit *>("Edit_ConditionStr")->text();
}

} // namespace

void TestFrame_GSLayers::FramesSideBySide()
{
    TPanelMap Map;
    // Group C names no width, so that the width a frame gets by default is tested as well.
    Map.Fixture.WriteLayerGroupList({ "<g grpwidth=\"200\">A</g>", "<g grpwidth=\"150\">B</g>", "<g>C</g>" });
    for (const char *Group : { "A", "B", "C" })
        Map.Fixture.AddGroup(Group);
    Map.Load();
    QCOMPARE(Map.Panel->FrameCount(), 3);
    Map.Panel->resize(1000, 400);
    Map.Panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(Map.Panel.get()));
    // The first frame comes out narrower than its grpwidth by the link strip, 200 -
    // LinkStripWidth, while B keeps its full 150.
    QCOMPARE(Map.Frame(0).width(), 200 - TFrame_GSLayer::LinkStripWidth);
    QCOMPARE(Map.Frame(1).width(), 150);
    QCOMPARE(Map.Frame(2).width(), 240);
    QCOMPARE(Map.Frame(1).x(), Map.Frame(0).x() + Map.Frame(0).width());
    QCOMPARE(Map.Frame(2).x(), Map.Frame(1).x() + 150);
}

void TestFrame_GSLayers::ConditionStringFooter()
{
    TPanelMap Map;
    WriteChain(Map.Fixture);
    Map.Load();
    QCOMPARE(ConditionText(*Map.Panel), QStringLiteral("Walk@Routes+Benches@Points"));
    ClickRadio(Map.Frame(0), "Winter");
    QCOMPARE(ConditionText(*Map.Panel), QStringLiteral("Winter@Seasons+Walk@Routes+Benches@Points"));
    // A click in Routes also changes Points: with Ski in place of Walk, the last term goes from
    // Benches to Lifts.
    ClickRadio(Map.Frame(1), "Ski");
    QCOMPARE(ConditionText(*Map.Panel), QStringLiteral("Winter@Seasons+Ski@Routes+Lifts@Points"));
}

void TestFrame_GSLayers::CopyToClipboard()
{
    TPanelMap Map;
    WriteChain(Map.Fixture);
    Map.Load();
    ClickButton(*Map.Panel, "SpeedButton_CopyToClipboard");
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Walk@Routes+Benches@Points"));
    QCOMPARE(Map.Dialogs.Texts("message"), QStringList { "Condition-string in clipboard!" });
}

void TestFrame_GSLayers::ChangeWithoutRefreshOnlyCallsTheHook()
{
    TPanelMap Map;
    WriteChain(Map.Fixture);
    Map.Load();
    TLayerGroup *Seasons = Map.Mgmt->GetLayerGroup(0);
    // The model is changed directly, without a radio click. Passing false then calls the hook once
    // but leaves the frame at "-" and the footer at its old text.
    Seasons->SetSelectedMainlayer(Seasons->GetMainlayers(0));
    Map.Panel->PropagateFrameChange(Seasons, false);
    QCOMPARE(Map.HookCalls, 1);
    QCOMPARE(CheckedText(Map.Frame(0)), QStringLiteral("-"));
    QCOMPARE(ConditionText(*Map.Panel), QStringLiteral("Walk@Routes+Benches@Points"));
}

void TestFrame_GSLayers::GetCustomizeConditionString_data()
{
    QTest::addColumn<QStringList>("Terms"); // "!" marks a term that does not count
    QTest::addColumn<QString>("Trigger");
    QTest::addColumn<QString>("Expected");
    const QStringList All { "a@A", "b@B", "c@C" };
    QTest::newRow("third group") << All << "C"
                                 << "a@A+b@B";
    QTest::newRow("first group") << All << "A"
                                 << "";
    QTest::newRow("second group") << All << "B"
                                  << "a@A";
    // b@B is passed over without ending the walk, so c@C behind it is still taken.
    QTest::newRow("part that does not count is skipped") << QStringList { "a@A", "!b@B", "c@C" } << "D"
                                                         << "a@A+c@C";
    // c@C stands at the trigger C and stops the walk, so b@B is left out although B comes before C
    // in the group list.
    QTest::newRow("first part at the trigger ends the walk") << QStringList { "a@A", "c@C", "b@B" } << "C"
                                                             << "a@A";
    QTest::newRow("unknown group counts as before") << QStringList { "x@X", "a@A" } << "B"
                                                    << "x@X+a@A";
    QTest::newRow("group not in the list") << All << "Global"
                                           << "";
}

void TestFrame_GSLayers::GetCustomizeConditionString()
{
    QFETCH(QStringList, Terms);
    QFETCH(QString, Trigger);
    QFETCH(QString, Expected);
    TPanelMap Map;
    Map.Fixture.WriteLayerGroupList({ "<g>A</g>", "<g>B</g>", "<g>C</g>", "<g>D</g>" });
    for (const char *Group : { "A", "B", "C", "D" })
        Map.Fixture.AddGroup(Group);
    Map.Load();
    // The condition starts empty, so the row's terms are its whole content, in the order given.
    Map.Mgmt->FActualLayerCondition.Reset();
    for (const QString &Term : Terms)
        Map.Mgmt->FActualLayerCondition.AddConditionPart(
            Term.startsWith('!') ? Term.mid(1) : Term, !Term.startsWith('!'));
    // The trigger is a separate object, not one of the loaded groups, so its place in the list
    // can't be found by its address; it carries the folder name from the row.
    TLayerGroupBase TriggerGroup(Map.Sandbox.MakeDir(Trigger), TRect { 0, 0, 200, 150 }, false);
    TriggerGroup.LayerGroupDirName = Trigger;
    QCOMPARE(Map.Panel->GetCustomizeConditionString(TriggerGroup), Expected);
}

void TestFrame_GSLayers::GetCheckInfo_data()
{
    QTest::addColumn<bool>("Refresh");
    QTest::addColumn<QString>("Expected");
    QTest::newRow("nothing checked") << false << "";
    QTest::newRow("first and third group checked") << true << "Alpha   ✪   Gamma❏";
}

void TestFrame_GSLayers::GetCheckInfo()
{
    QFETCH(bool, Refresh);
    QFETCH(QString, Expected);
    TPanelMap Map;
    Map.Fixture.WriteLayerGroupList({ "<g>A</g>", "<g>B</g>", "<g>C</g>" });
    Map.Fixture.AddMainlayer("A", "Alpha", "Alpha");
    Map.Fixture.AddMainlayer("B", "Beta", "Beta", { "Nowhere@X" });
    Map.Fixture.AddMainlayer("C", "Gamma", "Gamma", { "none" });
    Map.Sandbox.WriteJpeg("Map/layers/C/Gamma/pictures/view.jpg", 4, 4);
    // After this load nothing is checked. The click on Alpha brings in Gamma too, marked with ❏
    // for its picture, while Beta stays out because its condition names a group the map does not
    // have. The result leaves no gap for B.
    Map.Load(false);
    if (Refresh)
        ClickRadio(Map.Frame(0), "Alpha");
    QCOMPARE(Map.Panel->GetCheckInfo(), Expected);
}

void TestFrame_GSLayers::MapWithoutGroups()
{
    TPanelMap Map;
    Map.Fixture.WriteLayerGroupList({});
    Map.Load();
    QCOMPARE(Map.Panel->FrameCount(), 0);
    QCOMPARE(Map.Panel->GetCheckInfo(), QString());
    // With no frames there is nothing to select, so the call must pass without reaching the hook.
    Map.Panel->SetSelectMLUp(1);
    QCOMPARE(Map.HookCalls, 0);
    QVERIFY(bool(FrameChangeHook));
}

void TestFrame_GSLayers::ReducedModeHidesTabsAndFooter()
{
    TPanelMap Map;
    WriteChain(Map.Fixture);
    Map.Load();
    const QStringList Hidden { "-", "-", "-", "-" };
    QVERIFY(!Shown(*Map.Panel, "Panel_Bottom"));
    QVERIFY(!Shown(Map.Frame(1), "Panel_LayerCaptAuswahl"));
    QCOMPARE(TabCaptions(Map.Frame(1)), Hidden);
    ClickButton(*Map.Panel, "CheckBox_ReducedMode");
    QVERIFY(Shown(*Map.Panel, "Panel_Bottom"));
    QVERIFY(Shown(Map.Frame(0), "Panel_LayerCaptAuswahl"));
    // Leaving reduced mode brings back the first frame's caption panel but not its tabs, while the
    // second frame gets its tabs too.
    QCOMPARE(TabCaptions(Map.Frame(0)), Hidden);
    QCOMPARE(TabCaptions(Map.Frame(1)), (QStringList { "", "", "", "" }));
    ClickButton(*Map.Panel, "CheckBox_ReducedMode");
    QVERIFY(!Shown(*Map.Panel, "Panel_Bottom"));
    QCOMPARE(TabCaptions(Map.Frame(1)), Hidden);
}

void TestFrame_GSLayers::NewPanelTakesTheHooks()
{
    TPanelMap Old;
    WriteChain(Old.Fixture);
    Old.Load();
    TPanelMap New;
    WriteChain(New.Fixture);
    New.Load();
    // Both panels bound the same hook and the later one holds it, so the call reaches New alone.
    FrameChangeHook(nullptr, false);
    QCOMPARE(New.HookCalls, 1);
    QCOMPARE(Old.HookCalls, 0);
    // Destroying the older panel must not clear a hook that the newer one has taken over.
    Old.Panel.reset();
    QVERIFY(bool(FrameChangeHook));
}

QTEST_MAIN(TestFrame_GSLayers)
#include "tst_frame_gslayers.moc"
