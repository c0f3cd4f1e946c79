#include "common/mapfixture.h"
#include "common/maploading.h"
#include "common/scripteddialogs.h"
#include "panel/frameprobe.h"

#include "model/bitmaplayer.h"
#include "model/layergroup.h"
#include "panel/frame_gslayer.h"
#include "panel/frame_gslayers.h"
#include "view/frame_mainimage32.h"
#include "view/image32.h"

#include <QPaintEvent>
#include <QToolButton>
#include <QtTest>

#include <memory>

// A group that its frame's visibility button hides stays hidden through the
// redraws that clicks in other groups cause, until the button shows it; the
// map shows every click of the button at once.
class TestViewDrawHidden : public QObject
{
    Q_OBJECT

private slots:
    void HiddenGroupStaysHidden_data();
    void HiddenGroupStaysHidden();
    void VisibleButtonRepaintsAtOnce();
};

namespace {

constexpr QRgb Red = 0xffff0000;
constexpr QRgb Blue = 0xff0000ff;
constexpr QPoint OnlyUnder(30, 30); // covered by group Under alone

// The panel and the map view of one map, wired as the main window wires
// them: every change in a frame redraws the view. Lowest first:
//   Under: U1, U2 (red 40 x 40 at the top-left corner)
//   Over:  O1, O2 (blue 20 x 20), both always offered
class TPanelView
{
public:
    explicit TPanelView(const QString &UnderVisibleDef)
        : Fixture(Sandbox)
    {
        Sandbox.WriteJpeg(QStringLiteral("Map/background.jpg"), 80, 60, Qt::gray);
        Fixture.WriteLayerGroupList(
            { QStringLiteral("<g draworder=\"1\" visibledef=\"%1\">Under</g>").arg(UnderVisibleDef),
                QStringLiteral("<g draworder=\"2\">Over</g>") });
        Fixture.AddGroup(QStringLiteral("Under"));
        Fixture.AddGroup(QStringLiteral("Over"));
        for (const char *Dir : { "U1", "U2" })
            AddMainlayer("Under", Dir, 40, Red);
        for (const char *Dir : { "O1", "O2" })
            AddMainlayer("Over", Dir, 20, Blue);
    }

    // As the main window loads a map: panel, view, visibility indication.
    void Load()
    {
        Loading.ReadMap(Fixture.MapPath());
        Loading.LoadAsMainWindow();
    }

    TFrame_GSLayer &Under() const { return *Panel->Frame(0); }
    TFrame_GSLayer &Over() const { return *Panel->Frame(1); }

    TBitmapLayer &UnderLayer() const
    {
        return *Under().LayerGroup()->LayerGroupVisualPresentation.VisualLayers.LayerBase;
    }

    QRgb ComposedPixel(QPoint Pos) const
    {
        return View->Image32_Main()->Layers().ComposeRect(QRect(Pos, QSize(1, 1))).pixel(0, 0);
    }

    QRgb BackgroundPixel(QPoint Pos) const
    {
        return View->Image32_Main()->Layers().Background().Pixel(Pos.x(), Pos.y()) | 0xff000000;
    }

    bool UnderButtonPressed() const
    {
        return Under().findChild<QToolButton *>(QStringLiteral("SpeedButton_Visible"))->isChecked();
    }

    TSandbox Sandbox;
    TMapFixture Fixture;
    TScriptedDialogs Dialogs;
    TMapLoading Loading;
    TFrame_MainImage32 *&View = Loading.View;
    std::unique_ptr<TFrame_GSLayers> &Panel = Loading.Panel;

private:
    void AddMainlayer(const QString &Group, const QString &Dir, int Size, QRgb Colour) const
    {
        Fixture.AddMainlayer(Group, Dir, Dir, { QStringLiteral("none") }, { QStringLiteral("png") });
        Sandbox.WritePng(
            QStringLiteral("Map/layers/%1/%2/png.png").arg(Group, Dir), Size, Size, QColor::fromRgba(Colour));
    }
};

// The areas a widget paints, in its own pixels.
class TPaintSpy : public QObject
{
public:
    explicit TPaintSpy(QWidget *Widget) { Widget->installEventFilter(this); }

    QRegion Painted;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        if (Event->type() == QEvent::Paint)
            Painted += static_cast<QPaintEvent *>(Event)->region();
        return QObject::eventFilter(Watched, Event);
    }
};

} // namespace

void TestViewDrawHidden::HiddenGroupStaysHidden_data()
{
    QTest::addColumn<QString>("VisibleDef");
    QTest::addColumn<bool>("ClickToHide");
    QTest::newRow("hidden by its button") << QStringLiteral("1") << true;
    QTest::newRow("hidden by visibledef 0") << QStringLiteral("0") << false;
}

void TestViewDrawHidden::HiddenGroupStaysHidden()
{
    QFETCH(QString, VisibleDef);
    QFETCH(bool, ClickToHide);
    TPanelView Map(VisibleDef);
    Map.Load();
    ClickRadio(Map.Under(), "U1");
    ClickRadio(Map.Over(), "O1");
    if (ClickToHide)
        ClickButton(Map.Under(), "SpeedButton_Visible");
    QVERIFY(Map.UnderButtonPressed());
    QVERIFY(!Map.UnderLayer().Visible());

    ClickRadio(Map.Over(), "O2");
    QVERIFY(!Map.UnderLayer().Visible());
    QVERIFY(Map.UnderButtonPressed());
    QCOMPARE(Map.ComposedPixel(OnlyUnder), Map.View->Image32_Main()->Layers().Background().Pixel(30, 30) | 0xff000000);

    ClickButton(Map.Under(), "SpeedButton_Visible");
    QVERIFY(Map.UnderLayer().Visible());
    ClickRadio(Map.Over(), "O1");
    QVERIFY(Map.UnderLayer().Visible());
    QCOMPARE(Map.ComposedPixel(OnlyUnder), Red);
    QCOMPARE(Map.ComposedPixel(QPoint(5, 5)), Blue);
}

// The button changes no selection and asks for no redraw: the map control
// itself repaints the group's area when the next events are handled.
void TestViewDrawHidden::VisibleButtonRepaintsAtOnce()
{
    TPanelView Map(QStringLiteral("1"));
    Map.Load();
    Map.View->resize(500, 400);
    Map.View->show();
    QVERIFY(QTest::qWaitForWindowExposed(Map.View));
    ClickRadio(Map.Under(), "U1");
    QCoreApplication::processEvents();
    const QRegion UnderArea(QRect(0, 0, 40, 40));
    for (const QRgb Shown : { Map.BackgroundPixel(OnlyUnder), Red }) {
        TPaintSpy Spy(Map.View->Image32_Main());
        ClickButton(Map.Under(), "SpeedButton_Visible");
        QCoreApplication::processEvents();
        QVERIFY((UnderArea - Spy.Painted).isEmpty());
        QCOMPARE(Map.ComposedPixel(OnlyUnder), Shown);
        QCOMPARE(Map.View->Image32_Main()->grab().toImage().pixel(OnlyUnder), Shown);
    }
}

QTEST_MAIN(TestViewDrawHidden)
#include "tst_view_draw_hidden.moc"
