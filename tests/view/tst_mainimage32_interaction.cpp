/*
 * Drives the map view with simulated mouse, wheel and button input and checks what it opens,
 * scrolls, stores or shows. Each test builds its own TInteractionMap, which records the reactions
 * to a click in Events. Clicks are given in control pixels but matched against spots in map
 * pixels, so the gauge has to be set before a click is sent. Scrolling and centring depend on
 * laid-out widget sizes, so those tests call Show first; where they also zoom, they set the scroll
 * bars after the gauge, because zooming moves them.
 */
#include "interactionmap.h"

#include "common/writefailures.h"

#include "model/bitmaplayer.h"
#include "model/dm.h"
#include "model/layergroup.h"
#include "model/layergroupmgmt.h"
#include "panel/hooks.h"
#include "view/frame_mainimage32.h"
#include "view/image32.h"

#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <cmath>

// The mouse and the keyboard on the map view: which spot a click opens,
// the coordinates read-out, dragging and scrolling, the compass images with
// their stored positions, choosing a position, and the zoom controls.
class TestMainImage32Interaction : public QObject
{
    Q_OBJECT

private slots:
    void ClickHitsSpotWithinItsBox_data();
    void ClickHitsSpotWithinItsBox();
    void HigherGroupWins_data();
    void HigherGroupWins();
    void LastMatchingSpotOfTheListWins();
    void HiddenGroupStillAnswersWithItsLastDrawing();
    void OverlayIsSearchedWhileShown_data();
    void OverlayIsSearchedWhileShown();
    void MoveShowsTheMapPosition();
    void CtrlRightButtonCopiesTheCoordinates_data();
    void CtrlRightButtonCopiesTheCoordinates();
    void RightButtonDragsTheMap_data();
    void RightButtonDragsTheMap();
    void CursorKeyScroll_data();
    void CursorKeyScroll();
    void CompassClickActsOnItsPosition_data();
    void CompassClickActsOnItsPosition();
    void SetClickCoordinatesStoresTheNextClick();
    void ClearClickCoordinatesForgetsThePosition();
    void ClearClickCoordinatesThatCannotBeStoredSaysWhy();
    void FailedStepKeepsTheClickCoordinates_data();
    void FailedStepKeepsTheClickCoordinates();
    void AbortEndsChoosing();
    void ChoosingFrameNamesWhatIsPlaced_data();
    void ChoosingFrameNamesWhatIsPlaced();
    void ZoomPosJumpsAndReturns();
    void CompassImagesAreCentred();
    void CtrlWheelZoomsAboutTheCursor_data();
    void CtrlWheelZoomsAboutTheCursor();
    void PlainWheelScrolls();
    void ZoomKeepsTheMiddleOfTheView_data();
    void ZoomKeepsTheMiddleOfTheView();
    void FitShowsTheWholeMap_data();
    void FitShowsTheWholeMap();
};

namespace {

// Builds the complete expected Events list, so comparing with it also proves that nothing else
// reacted to the click.
QStringList PictureGroup(const QString &Caption)
{
    return { "picture group " + Caption };
}

const QStringList FreePlace { QStringLiteral("free place") };

// The view signals the state of the coordinates by text colour, which is read back from the
// label's palette.
QColor LabelColour(const QLabel *Label)
{
    return Label->palette().color(QPalette::WindowText);
}

// Halves are kept as fractions, so a viewport of odd size adds no rounding error to the distance
// checks.
QPointF ViewportMiddle(const TInteractionMap &Map)
{
    const QSize Viewport = Map.Child<QScrollArea>("ScrollBox_MainImage")->viewport()->size();
    return QPointF(Viewport.width() / 2.0, Viewport.height() / 2.0);
}

// The map point (in map pixels, not rounded) at a point of the viewport.
QPointF MapPointAt(const TInteractionMap &Map, QPointF InViewport)
{
    // Same conversion as the comment above describes; the result stays fractional so that
    // ViewDistance can reverse it without loss.
    return (InViewport - Map.Control()->pos()) / Map.Control()->Scale();
}

// How far, in view pixels, the map point MapPoint now lies from InViewport.
double ViewDistance(const TInteractionMap &Map, QPointF MapPoint, QPointF InViewport)
{
    const QPointF Shown = MapPoint * Map.Control()->Scale() + Map.Control()->pos();
    // The larger of the two axis distances counts, so a limit of 1.0 holds for x and y separately.
    return std::max(std::abs(Shown.x() - InViewport.x()), std::abs(Shown.y() - InViewport.y()));
}

// A command of the zoom bar or "Zoom-Pos", run on the shown view.
void RunZoom(const TInteractionMap &Map, const QString &Command, int Value)
{
    // Value matters to the gauge alone; the two buttons ignore it.
    if (Command == QLatin1String("gauge"))
        Map.ScaleBar()->setValue(Value);
    else if (Command == QLatin1String("100%"))
        Map.Child<QPushButton>("Button_100Percent")->click();
    else if (Command == QLatin1String("Zoom-Pos"))
        Map.Child<QToolButton>("SpeedButton_PressZoom")->click();
    else
        QFAIL(qPrintable("unknown command " + Command));
}

} // namespace

// A picture group answers up to 10 map pixels from its position on either axis, a quick spot up to
// 5, edges included. At gauge -30 the scale is 0.501: control x 105 is map x 209.5, rounded to 210
// and a hit on Mill at 200, while 106 gives 211 and misses.
void TestMainImage32Interaction::ClickHitsSpotWithinItsBox_data()
{
    QTest::addColumn<int>("Gauge");
    QTest::addColumn<QPoint>("ControlPoint");
    QTest::addColumn<QStringList>("Events");
    const QStringList Gate { QStringLiteral("quick spot Gate") };
    QTest::newRow("group, 10 right") << 0 << QPoint(210, 80) << PictureGroup("Mill");
    QTest::newRow("group, 11 right") << 0 << QPoint(211, 80) << FreePlace;
    QTest::newRow("group, 10 left and up") << 0 << QPoint(190, 70) << PictureGroup("Mill");
    QTest::newRow("group, 11 up") << 0 << QPoint(200, 69) << FreePlace;
    QTest::newRow("quick spot, 5 right") << 0 << QPoint(305, 150) << Gate;
    QTest::newRow("quick spot, 6 right") << 0 << QPoint(306, 150) << FreePlace;
    QTest::newRow("quick spot, 5 down") << 0 << QPoint(300, 155) << Gate;
    QTest::newRow("quick spot, 6 down") << 0 << QPoint(300, 156) << FreePlace;
    // A click exactly on Post still counts as free place, because a quick spot without a picture
    // cannot be hit.
    QTest::newRow("quick spot without picture") << 0 << QPoint(400, 150) << FreePlace;
    QTest::newRow("50 %: (100, 40) is (200, 80)") << -30 << QPoint(100, 40) << PictureGroup("Mill");
    QTest::newRow("50 %: group, 10 right") << -30 << QPoint(105, 40) << PictureGroup("Mill");
    QTest::newRow("50 %: group, 11 right") << -30 << QPoint(106, 40) << FreePlace;
    // Control y 77 is map y 153.6, rounded to 154, and 78 is already 156. The edge at 155 cannot
    // be reached at this zoom, so the rows test 4 and 6.
    QTest::newRow("50 %: quick spot, 4 down") << -30 << QPoint(150, 77) << Gate;
    QTest::newRow("50 %: quick spot, 6 down") << -30 << QPoint(150, 78) << FreePlace;
}

void TestMainImage32Interaction::ClickHitsSpotWithinItsBox()
{
    QFETCH(int, Gauge);
    QFETCH(QPoint, ControlPoint);
    QFETCH(QStringList, Events);
    TInteractionMap Map;
    Map.ScaleBar()->setValue(Gauge);
    Map.Click(ControlPoint);
    QCOMPARE(Map.Events, Events);
}

// The group's rank decides, not the distance. At x 602 Low and High are 2 away and Global is 6
// away, yet Global wins. At 595 Global is 13 away and out of reach, so High wins; at 592 High is
// 12 away, which leaves Low.
void TestMainImage32Interaction::HigherGroupWins_data()
{
    QTest::addColumn<QPoint>("Pos");
    QTest::addColumn<QString>("Caption");
    QTest::newRow("global group over all") << QPoint(602, 400) << QStringLiteral("Global");
    QTest::newRow("upper group over lower") << QPoint(595, 400) << QStringLiteral("High");
    QTest::newRow("lower group alone") << QPoint(592, 400) << QStringLiteral("Low");
}

void TestMainImage32Interaction::HigherGroupWins()
{
    QFETCH(QPoint, Pos);
    QFETCH(QString, Caption);
    TInteractionMap Map;
    Map.Click(Pos);
    QCOMPARE(Map.Events, PictureGroup(Caption));
}

// The click at 504 is 4 pixels from both A at 500 and B at 508, so the position in the main
// layer's list has to decide.
void TestMainImage32Interaction::LastMatchingSpotOfTheListWins()
{
    TInteractionMap Map;
    const TGSMainlayer *Plain = Map.Map.Group("Base")->SelectedMainlayer();
    QString Later;
    // The expected caption is taken from the loaded list and not assumed, because the test does
    // not rely on the order in which A and B are loaded.
    for (int I = 0; I < Plain->PictureGroupCount(); ++I)
        if (Plain->GetPictureGroup(I)->Caption() == "A" || Plain->GetPictureGroup(I)->Caption() == "B")
            Later = Plain->GetPictureGroup(I)->Caption();
    Map.Click(QPoint(504, 300));
    QCOMPARE(Map.Events, PictureGroup(Later));
}

// Clicks are matched against the main layer a group was last drawn from, not against its
// selection. Deselecting hides the layer but keeps that record, so Mill still answers.
void TestMainImage32Interaction::HiddenGroupStillAnswersWithItsLastDrawing()
{
    TInteractionMap Map;
    Map.Map.Group("Base")->SetSelectedMainlayer(nullptr);
    Map.View().Draw();
    QVERIFY(!Map.Map.Group("Base")->LayerGroupVisualPresentation.VisualLayers.LayerBase->Visible());
    Map.Click(QPoint(200, 80));
    QCOMPARE(Map.Events, PictureGroup("Mill"));
}

// The overlay's spots take part only while its layer is visible; its drawn main layer is the same
// in both rows.
void TestMainImage32Interaction::OverlayIsSearchedWhileShown_data()
{
    QTest::addColumn<bool>("Shown");
    QTest::addColumn<QStringList>("Events");
    QTest::newRow("shown") << true << PictureGroup("Overlay");
    QTest::newRow("hidden") << false << FreePlace;
}

void TestMainImage32Interaction::OverlayIsSearchedWhileShown()
{
    QFETCH(bool, Shown);
    QFETCH(QStringList, Events);
    TInteractionMap Map;
    TLayerGroup *Top = Map.Map.Group("Top");
    TVisualLayers &Visual = Top->LayerGroupVisualPresentation.VisualLayers;
    // Sets the overlay's state directly, as though Hidden had been drawn into it, so no blending
    // has to be run.
    Visual.LayerOverlayBlend_DrawedMainLayer = FindMainlayer(Top, QStringLiteral("Hidden"));
    Visual.LayerOverlayBlend->SetVisible(Shown);
    Map.Click(QPoint(700, 500));
    QCOMPARE(Map.Events, Events);
}

void TestMainImage32Interaction::MoveShowsTheMapPosition()
{
    TInteractionMap Map;
    auto *Label = Map.Child<QLabel>("Label_ActualCoordinate");
    // Text before the mouse has moved over the map.
    QCOMPARE(Label->text(), QStringLiteral("0-0"));
    Map.ScaleBar()->setValue(-30);
    // Control point (100, 40) at scale 0.501 is map point (199.5, 79.8), and the read-out shows it
    // rounded.
    Map.Move(QPoint(100, 40));
    QCOMPARE(Label->text(), QStringLiteral("200-80"));
    QCOMPARE(LabelColour(Label), QGuiApplication::palette().color(QPalette::Highlight));
}

// Both rows press the right button at the same place, so the difference comes from the Ctrl key.
void TestMainImage32Interaction::CtrlRightButtonCopiesTheCoordinates_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("Modifiers");
    QTest::addColumn<QString>("Clipboard");
    QTest::newRow("with Ctrl") << Qt::KeyboardModifiers(Qt::ControlModifier) << QStringLiteral("200-80");
    QTest::newRow("without") << Qt::KeyboardModifiers() << QStringLiteral("before");
}

void TestMainImage32Interaction::CtrlRightButtonCopiesTheCoordinates()
{
    QFETCH(Qt::KeyboardModifiers, Modifiers);
    QFETCH(QString, Clipboard);
    TInteractionMap Map;
    // A known text lets the row without Ctrl prove that the clipboard was left alone.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    Map.ScaleBar()->setValue(-30);
    Map.Move(QPoint(100, 40));
    Map.Press(QPoint(100, 40), Qt::RightButton, Modifiers);
    QCOMPARE(QGuiApplication::clipboard()->text(), Clipboard);
    // Moving gives the label the highlight colour; copying turns it black, and without Ctrl it
    // stays highlighted.
    const QColor Expected = Modifiers ? QColor(Qt::black) : QGuiApplication::palette().color(QPalette::Highlight);
    QCOMPARE(LabelColour(Map.Child<QLabel>("Label_ActualCoordinate")), Expected);
    QVERIFY(Map.Events.isEmpty());
}

void TestMainImage32Interaction::RightButtonDragsTheMap_data()
{
    QTest::addColumn<bool>("ByLeaving");
    QTest::newRow("until released") << false;
    QTest::newRow("until the mouse leaves") << true;
}

// The press point stays fixed, so each move scrolls by its distance from it.
void TestMainImage32Interaction::RightButtonDragsTheMap()
{
    QFETCH(bool, ByLeaving);
    TInteractionMap Map;
    Map.Show();
    Map.HorizontalScroll()->setValue(100);
    Map.VerticalScroll()->setValue(100);
    Map.Press(QPoint(300, 300), Qt::RightButton);
    // The mouse is 10 left and 5 above the press point, so the map scrolls on by that much: 100 to
    // 110 and 100 to 105.
    Map.Move(QPoint(290, 295), Qt::RightButton);
    QCOMPARE(Map.HorizontalScroll()->value(), 110);
    QCOMPARE(Map.VerticalScroll()->value(), 105);
    if (ByLeaving) {
        // Leaving the control has to end the drag just as a release does, or the map would go on
        // following a mouse whose button may be up by then.
        QEvent Leave(QEvent::Leave);
        QApplication::sendEvent(Map.Control(), &Leave);
    } else {
        Map.Release(QPoint(290, 295), Qt::RightButton);
    }
    // This point is 50 away from the press point on both axes, so a drag still running would show
    // clearly in the scroll values.
    Map.Move(QPoint(250, 250));
    QCOMPARE(Map.HorizontalScroll()->value(), 110);
    QCOMPARE(Map.VerticalScroll()->value(), 105);
}

// The vertical step is the first argument. When both are non-zero the horizontal one wins and the
// vertical one is dropped, so (10, -10) moves from (100, 100) to (90, 100).
void TestMainImage32Interaction::CursorKeyScroll_data()
{
    QTest::addColumn<int>("Vert");
    QTest::addColumn<int>("Horz");
    QTest::addColumn<QPoint>("Scroll");
    QTest::newRow("right") << 0 << 10 << QPoint(110, 100);
    QTest::newRow("up") << -10 << 0 << QPoint(100, 90);
    QTest::newRow("both: horizontal only") << 10 << -10 << QPoint(90, 100);
    QTest::newRow("neither") << 0 << 0 << QPoint(100, 100);
}

void TestMainImage32Interaction::CursorKeyScroll()
{
    QFETCH(int, Vert);
    QFETCH(int, Horz);
    QFETCH(QPoint, Scroll);
    TInteractionMap Map;
    Map.Show();
    // Starting away from 0 leaves room for the steps to the left and up; at 0 the scroll bars
    // would clamp them.
    Map.HorizontalScroll()->setValue(100);
    Map.VerticalScroll()->setValue(100);
    Map.View().CursorKeyScroll(Vert, Horz);
    QCOMPARE(QPoint(Map.HorizontalScroll()->value(), Map.VerticalScroll()->value()), Scroll);
}

// A stored position is an "x-y" text in map pixels, so Compass at (120, 45) must open at 10 %, 100
// % and 158 % alike. A position with no spot still counts as a click on free place, whereas an
// empty one does nothing. Text that is not a number gives a message and no click.
void TestMainImage32Interaction::CompassClickActsOnItsPosition_data()
{
    QTest::addColumn<QString>("Stored");
    QTest::addColumn<int>("Gauge");
    QTest::addColumn<QStringList>("Events");
    QTest::addColumn<QStringList>("Messages");
    QTest::newRow("100 %") << QStringLiteral("120-45") << 0 << PictureGroup("Compass") << QStringList();
    QTest::newRow("10 %") << QStringLiteral("120-45") << -100 << PictureGroup("Compass") << QStringList();
    QTest::newRow("158 %") << QStringLiteral("120-45") << 20 << PictureGroup("Compass") << QStringList();
    QTest::newRow("free place") << QStringLiteral("700-20") << -30 << FreePlace << QStringList();
    QTest::newRow("nothing stored") << QString() << 0 << QStringList() << QStringList();
    QTest::newRow("bad position") << QStringLiteral("abc-45") << 0 << QStringList()
                                  << QStringList { QStringLiteral("Error Get XYCoordinates of 'abc-45'") };
}

void TestMainImage32Interaction::CompassClickActsOnItsPosition()
{
    QFETCH(QString, Stored);
    QFETCH(int, Gauge);
    QFETCH(QStringList, Events);
    QFETCH(QStringList, Messages);
    TInteractionMap Map;
    // Direction 4 belongs to the west image; the tests below use 2 for east and 3 for south.
    Map.Map.Mgmt->SetDirectionCoordXY(4, Stored);
    Map.ScaleBar()->setValue(Gauge);
    Map.Child<QToolButton>("Image_Comp_W")->click();
    QCOMPARE(Map.Events, Events);
    QCOMPARE(Map.Map.Dialogs.Texts(QStringLiteral("message")), Messages);
}

// Follows one choice from end to end: the menu command opens the choosing frame, moving shows the
// position, and the click stores it and closes the frame. The position must reach both the
// layer-group management and config.xml.
void TestMainImage32Interaction::SetClickCoordinatesStoresTheNextClick()
{
    TInteractionMap Map;
    Map.RunCompassMenu("Image_Comp_E", QStringLiteral("Set click-coordinates"));
    auto *Frame = Map.Child<QWidget>("Frame_ChoosePGPosition");
    // The view is not shown in this test, so isVisible would be false whatever the frame's state;
    // isHidden tells whether the frame itself was hidden.
    QVERIFY(!Frame->isHidden());
    QCOMPARE(Map.Child<QLabel>("Panel_Top")->text(), QStringLiteral("Neue Position:"));
    Map.Move(QPoint(200, 80));
    QCOMPARE(Map.Child<QLabel>("Label_XY")->text(), QStringLiteral("200 / 80"));
    Map.Click(QPoint(200, 80));
    // The click landed on Mill, but while choosing it is used up as the position and must open
    // nothing.
    QVERIFY(Map.Events.isEmpty());
    QVERIFY(Frame->isHidden());
    QCOMPARE(Map.Map.Mgmt->GetDirection_ClickCoordXY(2), QStringLiteral("200-80"));
    QVERIFY(FileContent(Map.Map.Fixture.LayersPath() + "/config.xml").contains("<dir2>200-80</dir2>"));
    // With choosing over, the east image acts on the new position, which is Mill's.
    Map.Child<QToolButton>("Image_Comp_E")->click();
    QCOMPARE(Map.Events, PictureGroup("Mill"));
}

// Clearing has to empty the position in memory and remove it from config.xml, after which the
// image reacts to no click.
void TestMainImage32Interaction::ClearClickCoordinatesForgetsThePosition()
{
    TInteractionMap Map;
    Map.Map.Mgmt->SetDirectionCoordXY(3, QStringLiteral("120-45"));
    Map.RunCompassMenu("Image_Comp_S", QStringLiteral("Clear click-coordinates"));
    QCOMPARE(Map.Map.Mgmt->GetDirection_ClickCoordXY(3), QString());
    QVERIFY(!FileContent(Map.Map.Fixture.LayersPath() + "/config.xml").contains("120-45"));
    Map.Child<QToolButton>("Image_Comp_S")->click();
    QVERIFY(Map.Events.isEmpty());
}

void TestMainImage32Interaction::ClearClickCoordinatesThatCannotBeStoredSaysWhy()
{
    TInteractionMap Map;
    Map.Map.Mgmt->SetDirectionCoordXY(3, QStringLiteral("120-45"));
    const QString Config = Map.Map.Fixture.LayersPath() + "/config.xml";
    QFile File(Config);
    // Malformed XML takes the place of the list after the map was loaded, so the failure strikes
    // when the command stores the change.
    QVERIFY(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
    File.write("<layers><unclosed>");
    // Closing flushes the text to disk before the command runs.
    File.close();
    Map.RunCompassMenu("Image_Comp_S", QStringLiteral("Clear click-coordinates"));
    // A change that cannot be stored must not be kept in memory either, or the view and the file
    // would disagree.
    QCOMPARE(Map.Map.Mgmt->GetDirection_ClickCoordXY(3), QStringLiteral("120-45"));
    const QStringList Errors = Map.Map.Dialogs.Texts(QStringLiteral("error"));
    QCOMPARE(Errors.size(), 1);
    QVERIFY2(Errors.front().contains(Config), qPrintable(Errors.front()));
}

void TestMainImage32Interaction::FailedStepKeepsTheClickCoordinates_data()
{
    AddWriteFailureRows();
}

// Whichever step of writing the layer-group list fails, it stays byte for
// byte, the error box names it and the reason, and the position stays set;
// the next command clears it.
void TestMainImage32Interaction::FailedStepKeepsTheClickCoordinates()
{
    QFETCH(TWriteFailure, Failure);
    TInteractionMap Map;
    Map.Map.Mgmt->SetDirectionCoordXY(3, QStringLiteral("120-45"));
    const QString Layers = Map.Map.Fixture.LayersPath();
    const QString Config = Layers + "/config.xml";
    // Read before the failure is set up, as the reference for the byte-by-byte comparison below.
    const QByteArray Before = FileContent(Config);
    const TFailingWrites Failing(Failure, Layers, QStringLiteral("layers/config.xml"));
    // Taken once Failing exists, so that anything its setup adds to the folder is not mistaken for
    // a leftover of the failed write.
    const QStringList Files = Tree(Layers);
    // The action folds its checks into one bool, since Run judges it by its result; a failed
    // QCOMPARE would by default return without a value.
    const TChildOutcome Outcome = Failing.Run([&] {
        Map.RunCompassMenu("Image_Comp_S", QStringLiteral("Clear click-coordinates"));
        return Map.Map.Dialogs.Texts(QStringLiteral("error")) == QStringList { Failing.Reason(Config) }
        && Map.Map.Mgmt->GetDirection_ClickCoordXY(3) == QStringLiteral("120-45");
    });
    // Has to come before the outcome is compared, so that a system on which the failure cannot be
    // produced skips the test and does not fail it.
    SKIP_WITHOUT_FAILING_WRITES(Outcome);
    QCOMPARE(Outcome, TChildOutcome::ActionTrue);
    QCOMPARE(FileContent(Config), Before);
    // An unchanged file list shows that the failed step left no temporary file behind and removed
    // none.
    QCOMPARE(Tree(Layers), Files);
    Map.RunCompassMenu("Image_Comp_S", QStringLiteral("Clear click-coordinates"));
    QCOMPARE(Map.Map.Mgmt->GetDirection_ClickCoordXY(3), QString());
    QVERIFY(!FileContent(Config).contains("120-45"));
}

void TestMainImage32Interaction::AbortEndsChoosing()
{
    TInteractionMap Map;
    QStringList Chosen;
    // Starts choosing through the hook, without a main layer or a spot. The text "7" is meant to
    // come back through the callback, which must not run here.
    DoStartChoosePGPosition(nullptr, TXYSpotType::xyspt_Other, QStringLiteral("7"), nullptr,
        [&Chosen](TGSMainlayer *, const QString &Name, TXYSpot *, const QString &Value) { Chosen << Name << Value; });
    Map.Child<QPushButton>("Button_Abort")->click();
    QVERIFY(Map.Child<QWidget>("Frame_ChoosePGPosition")->isHidden());
    // After the abort a click opens spots again, and the given callback stays unused.
    Map.Click(QPoint(200, 80));
    QCOMPARE(Map.Events, PictureGroup("Mill"));
    QVERIFY(Chosen.isEmpty());
}

// The first line names the kind of spot. The second depends on whether an existing spot is handed
// over: "Position:" for a moved one, "Neue Position:" for a new one.
void TestMainImage32Interaction::ChoosingFrameNamesWhatIsPlaced_data()
{
    QTest::addColumn<TXYSpotType>("Kind");
    QTest::addColumn<bool>("Moving");
    QTest::addColumn<QString>("KindLine");
    QTest::addColumn<QString>("PositionLine");
    QTest::newRow("new picture group") << TXYSpotType::xyspt_PictureGroup << false << "Picture-Group"
                                       << "Neue Position:";
    QTest::newRow("moved quick spot") << TXYSpotType::xyspt_QuickSpotPicture << true << "Quick-Spot-Picture"
                                      << "Position:";
    QTest::newRow("embedded graphic") << TXYSpotType::xyspt_EmbeddedGraphics << false << "Embedded Graph"
                                      << "Neue Position:";
    // This kind sets no text of its own, so the line left by the embedded graphic started before
    // it remains.
    QTest::newRow("other keeps the kind line") << TXYSpotType::xyspt_Other << false << "Embedded Graph"
                                               << "Neue Position:";
}

// Starts an embedded graphic first, then the row's kind.
void TestMainImage32Interaction::ChoosingFrameNamesWhatIsPlaced()
{
    QFETCH(TXYSpotType, Kind);
    QFETCH(bool, Moving);
    QFETCH(QString, KindLine);
    QFETCH(QString, PositionLine);
    TInteractionMap Map;
    TGSMainlayer *Plain = Map.Map.Group("Base")->SelectedMainlayer();
    // Passing an existing spot is what makes the choice a move; null stands for a new one.
    TXYSpot *Spot = Moving ? Plain->GetQuickSpotPicture(0) : nullptr;
    // Has an empty callback and is never finished. The start that follows must take its place,
    // which the click below shows by reaching the second callback.
    DoStartChoosePGPosition(Plain, TXYSpotType::xyspt_EmbeddedGraphics, QStringLiteral("arrow"), nullptr, {});
    QStringList Chosen;
    DoStartChoosePGPosition(Plain, Kind, QStringLiteral("v"), Spot,
        [&](TGSMainlayer *Mainlayer, const QString &Name, TXYSpot *Moved, const QString &Value) {
            // Name arrives as the chosen position in "x-y" form, while Value is the text given at
            // the start, unchanged.
            Chosen << Name << Value;
            QCOMPARE(Mainlayer, Plain);
            QCOMPARE(Moved, Spot);
        });
    QCOMPARE(Map.Child<QLabel>("Panel_TopTop")->text(), KindLine);
    QCOMPARE(Map.Child<QLabel>("Panel_Top")->text(), PositionLine);
    // The kinds left out are checked by their labels alone; for these two the callback receives
    // the click.
    if (Kind == TXYSpotType::xyspt_EmbeddedGraphics || Kind == TXYSpotType::xyspt_Other) {
        Map.Click(QPoint(300, 10));
        QCOMPARE(Chosen, (QStringList { QStringLiteral("300-10"), QStringLiteral("v") }));
    }
}

// The button switches between the normal zoom and a stored one. Pressed at 10 it goes to -40 and
// released back to 10. Moving the gauge to -20 while it is down changes the stored zoom, so the
// next release still returns to 10 and the next press goes to -20.
void TestMainImage32Interaction::ZoomPosJumpsAndReturns()
{
    TInteractionMap Map;
    // Created before DM is used, since the zoom of the button is kept in the program configuration
    // reached through DM.
    const TDM DataModule(Map.Map.Sandbox.Path());
    DM->FPrgConfig.presszoom = -40;
    auto *ZoomPos = Map.Child<QToolButton>("SpeedButton_PressZoom");
    Map.ScaleBar()->setValue(10);
    ZoomPos->click();
    QCOMPARE(Map.ScaleBar()->value(), -40);
    ZoomPos->click();
    QCOMPARE(Map.ScaleBar()->value(), 10);
    ZoomPos->click();
    Map.ScaleBar()->setValue(-20);
    // The new zoom is stored as soon as the gauge moves, not when the button is released.
    QCOMPARE(DM->FPrgConfig.presszoom, -20);
    ZoomPos->click();
    QCOMPARE(Map.ScaleBar()->value(), 10);
    QCOMPARE(DM->FPrgConfig.presszoom, -20);
    ZoomPos->click();
    QCOMPARE(Map.ScaleBar()->value(), -20);
}

void TestMainImage32Interaction::CompassImagesAreCentred()
{
    TInteractionMap Map;
    // The second size proves that the images are centred again on a resize and not just when first
    // shown.
    for (QSize Size : { QSize(900, 600), QSize(700, 500) }) {
        Map.Show(Size);
        for (const char *Name : { "Image_Comp_N", "Image_Comp_S" }) {
            auto *Image = Map.Child<QToolButton>(Name);
            // The images are 40 pixels wide. Halving in integers matches a position in whole
            // pixels: a parent 101 wide gives 61 / 2 = 30.
            QCOMPARE(Image->x(), (Image->parentWidget()->width() - 40) / 2);
        }
        for (const char *Name : { "Image_Comp_E", "Image_Comp_W" }) {
            auto *Image = Map.Child<QToolButton>(Name);
            QCOMPARE(Image->size(), QSize(40, 40));
            QCOMPARE(Image->y(), (Image->parentWidget()->height() - 40) / 2);
        }
    }
}

// A notch multiplies the scale by 1.1, which is 4.14 gauge steps. Three notches from -10 reach
// 2.42, shown as 2, and two notches out from 5 reach -3.28, shown as -3.
void TestMainImage32Interaction::CtrlWheelZoomsAboutTheCursor_data()
{
    QTest::addColumn<int>("Gauge");
    QTest::addColumn<QList<int>>("Deltas");
    QTest::addColumn<double>("Factor");
    QTest::addColumn<int>("NewGauge");
    QTest::newRow("one notch in") << 0 << QList<int> { 120 } << 1.1 << 4;
    QTest::newRow("three notches in") << -10 << QList<int> { 120, 120, 120 } << 1.331 << 2;
    // One event with a delta of 360 must do the same as three of 120, as Qt may report several
    // notches at once.
    QTest::newRow("one wheel event of three notches") << -10 << QList<int> { 360 } << 1.331 << 2;
    QTest::newRow("two notches out") << 5 << QList<int> { -120, -120 } << 1 / 1.21 << -3;
    // High-resolution wheels send less than 120 at a time, so the parts have to be added up and
    // not dropped.
    QTest::newRow("half notches add up") << 0 << QList<int> { 60, 60 } << 1.1 << 4;
    QTest::newRow("in and out again") << -50 << QList<int> { 120, 120, -120, -120 } << 1.0 << -50;
    QTest::newRow("top of the range") << 20 << QList<int> { 120 } << 1.0 << 20;
    // A full notch from 18 would reach 22, beyond the end of the gauge, so the scale stops at
    // 1.585, the value for 20.
    QTest::newRow("up to the top") << 18 << QList<int> { 120 } << 1.585 / 1.514 << 20;
    QTest::newRow("bottom of the range") << -100 << QList<int> { -120 } << 1.0 << -100;
}

// Each notch zooms by 10 %, however far the gauge is from 100 %; the map
// point under the mouse stays under it.
void TestMainImage32Interaction::CtrlWheelZoomsAboutTheCursor()
{
    QFETCH(int, Gauge);
    QFETCH(QList<int>, Deltas);
    QFETCH(double, Factor);
    QFETCH(int, NewGauge);
    TInteractionMap Map(QSize(1600, 1200));
    Map.Show();
    Map.ScaleBar()->setValue(Gauge);
    Map.HorizontalScroll()->setValue(Map.HorizontalScroll()->maximum() / 2);
    Map.VerticalScroll()->setValue(Map.VerticalScroll()->maximum() / 2);
    const QPointF InViewport(150, 120);
    const QPointF MapPoint = MapPointAt(Map, InViewport);
    const double Before = Map.Control()->Scale();
    // The control moves and grows with each zoom, so the control point under the fixed viewport
    // point is worked out anew for each event.
    for (int Delta : Deltas)
        Map.Wheel((InViewport - Map.Control()->pos()).toPoint(), Delta, Qt::ControlModifier);
    // The limit is tight enough to tell the exact scale from that of the nearest gauge step: one
    // notch is 1.1, while step 4 would be 1.0965.
    QVERIFY(std::abs(Map.Control()->Scale() / Before - Factor) < 1e-3);
    QCOMPARE(Map.ScaleBar()->value(), NewGauge);
    // The label has to show the control's exact scale, which can lie between two gauge steps.
    QCOMPARE(Map.Child<QLabel>("Label_ActualScale")->text(), TFrame_MainImage32::ScaleText(Map.Control()->Scale()));
    QVERIFY(ViewDistance(Map, MapPoint, InViewport) <= 1.0);
}

// The map control leaves the plain wheel unaccepted, so that Qt hands it on
// to the scroll box.
void TestMainImage32Interaction::PlainWheelScrolls()
{
    TInteractionMap Map;
    Map.Show();
    QCOMPARE(Map.Wheel(QPoint(300, 300), -120, {}), false);
    QCOMPARE(Map.Control()->Scale(), 1.0);
    // The same turn with Ctrl is taken by the map control, so the scroll box must not scroll as
    // well.
    QCOMPARE(Map.Wheel(QPoint(300, 300), -120, Qt::ControlModifier), true);
    QVERIFY(std::abs(Map.Control()->Scale() - 1 / 1.1) < 1e-6);
}

// Commands and Values run side by side, one value per command; entries for the buttons are 0
// because they are not used. The last row moves the gauge while Zoom-Pos is down, so it ends at -5
// and not at the stored 20.
void TestMainImage32Interaction::ZoomKeepsTheMiddleOfTheView_data()
{
    QTest::addColumn<int>("Gauge");
    QTest::addColumn<int>("PressZoom");
    QTest::addColumn<QStringList>("Commands");
    QTest::addColumn<QList<int>>("Values");
    QTest::addColumn<int>("NewGauge");
    const QStringList Gauge { QStringLiteral("gauge") };
    const QStringList ZoomPos { QStringLiteral("Zoom-Pos") };
    QTest::newRow("gauge in") << 0 << 0 << Gauge << QList<int> { 15 } << 15;
    QTest::newRow("gauge out") << 10 << 0 << Gauge << QList<int> { -15 } << -15;
    QTest::newRow("100%") << -18 << 0 << QStringList { QStringLiteral("100%") } << QList<int> { 0 } << 0;
    QTest::newRow("Zoom-Pos pressed") << 0 << 20 << ZoomPos << QList<int> { 0 } << 20;
    QTest::newRow("Zoom-Pos pressed and released") << -10 << 20 << ZoomPos + ZoomPos << QList<int> { 0, 0 } << -10;
    QTest::newRow("gauge while Zoom-Pos is down") << 0 << 20 << ZoomPos + Gauge << QList<int> { 0, -5 } << -5;
}

// Whatever the command, the map point in the middle of the view stays there
// (within a pixel of the new zoom), also when scroll bars come or go.
void TestMainImage32Interaction::ZoomKeepsTheMiddleOfTheView()
{
    QFETCH(int, Gauge);
    QFETCH(int, PressZoom);
    QFETCH(QStringList, Commands);
    QFETCH(QList<int>, Values);
    QFETCH(int, NewGauge);
    TInteractionMap Map(QSize(1600, 1200));
    const TDM DataModule(Map.Map.Sandbox.Path());
    DM->FPrgConfig.presszoom = PressZoom;
    Map.Show();
    Map.ScaleBar()->setValue(Gauge);
    // A third of the range keeps the view off the map's centre, so a zoom that merely centred the
    // map would fail.
    Map.HorizontalScroll()->setValue(Map.HorizontalScroll()->maximum() / 3);
    Map.VerticalScroll()->setValue(Map.VerticalScroll()->maximum() / 3);
    for (int I = 0; I < Commands.size(); ++I) {
        // Measured afresh before each command, so the rounding of one zoom is not charged to the
        // next.
        const QPointF MapPoint = MapPointAt(Map, ViewportMiddle(Map));
        RunZoom(Map, Commands.at(I), Values.at(I));
        // The middle is asked for again because scroll bars that come or go change the size of the
        // viewport.
        QVERIFY(ViewDistance(Map, MapPoint, ViewportMiddle(Map)) <= 1.0);
    }
    QCOMPARE(Map.ScaleBar()->value(), NewGauge);
    // These commands set whole gauge steps, so the scale must equal the step's value exactly,
    // unlike after the wheel.
    QCOMPARE(Map.Control()->Scale(), double(TFrame_MainImage32::ScaleOfPosition(NewGauge)));
}

// Covers the three ways a fit can end: a step within the range, the largest zoom for a map that
// stays small, and the smallest for a map that is still too large. At 10 % a map 3000 high needs
// 300 pixels, more than a view 230 high can offer.
void TestMainImage32Interaction::FitShowsTheWholeMap_data()
{
    QTest::addColumn<QSize>("Background");
    QTest::addColumn<QSize>("ViewSize");
    QTest::addColumn<bool>("Fits");
    QTest::newRow("large map") << QSize(800, 600) << QSize(900, 600) << true;
    QTest::newRow("small map: largest zoom") << QSize(80, 60) << QSize(900, 600) << true;
    QTest::newRow("too tall at 10 %") << QSize(200, 3000) << QSize(700, 230) << false;
}

// Fitting means no scrolling: every scroll bar's range is empty.
void TestMainImage32Interaction::FitShowsTheWholeMap()
{
    QFETCH(QSize, Background);
    QFETCH(QSize, ViewSize);
    QFETCH(bool, Fits);
    TInteractionMap Map(Background);
    Map.Show(ViewSize);
    // Scrolling to the corner first makes sure that a centred map is the work of the button.
    Map.HorizontalScroll()->setValue(0);
    Map.VerticalScroll()->setValue(0);
    Map.Child<QPushButton>("Button_Fit")->click();
    const int Position = Map.ScaleBar()->value();
    // This is the viewport's size without scroll bars, the room a fitting map really has; the
    // present viewport may be smaller.
    const QSize Room = Map.Child<QScrollArea>("ScrollBox_MainImage")->maximumViewportSize();
    const QPointF MapMiddle(Background.width() / 2.0, Background.height() / 2.0);
    // The map's middle must be in the middle of the view even when the map does not fit.
    QVERIFY(ViewDistance(Map, MapMiddle, ViewportMiddle(Map)) <= 1.0);
    QCOMPARE(Map.HorizontalScroll()->maximum() == 0 && Map.VerticalScroll()->maximum() == 0, Fits);
    if (!Fits) {
        QCOMPARE(Position, Map.ScaleBar()->minimum());
        return;
    }
    // At the end of the gauge there is no larger step to compare with.
    if (Position == Map.ScaleBar()->maximum())
        return;
    // The chosen step must be the largest that fits. In a room 600 wide, a map 800 wide takes 593
    // pixels at -13 and 607 at -12, so -13 would be right; overflowing on one axis is enough.
    const float Larger = TFrame_MainImage32::ScaleOfPosition(Position + 1);
    QVERIFY(qRound(Larger * Background.width()) > Room.width() || qRound(Larger * Background.height()) > Room.height());
}

// As the test class is defined in this source file, its moc output is included below, after the
// class is complete.
QTEST_MAIN(TestMainImage32Interaction)
#include "tst_mainimage32_interaction.moc"
