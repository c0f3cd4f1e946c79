/*
 * Builds a small map on disk with picture groups and quick spots, loads and draws it, and lets a
 * test act on the main image with synthetic mouse, wheel and menu events. The view's callbacks
 * append a line of text to Events, so a test can read there which spot or free place was hit, and
 * in what order.
 */
#include "interactionmap.h"

#include "model/layergroup.h"
#include "model/layergroupmgmt.h"
#include "panel/hooks.h"
#include "view/frame_mainimage32.h"
#include "view/image32.h"

#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>
#include <QtTest>

TInteractionMap::TInteractionMap(QSize BackgroundSize)
    : Map(BackgroundSize)
{
    // The folders have to exist before the map is loaded, and the spots have to be loaded before
    // Draw can show them.
    WriteSpots();
    Map.Load();
    LoadSpots();
    View().Draw();
    // The callbacks capture this, so the object must stay at its address as long as they can be
    // called.
    View().SetDoFillPictureStrip([this](TPictureGroup &Group) { Events << "picture group " + Group.Caption(); });
    View().SetDoClickOnImagesFreePlace([this] { Events << QStringLiteral("free place"); });
    FQuickSpotBinding.Bind([this](TQuickSpotPicture *Spot) { Events << "quick spot " + Spot->Caption(); });
}

void TInteractionMap::WriteSpots() const
{
    const TSandbox &Box = Map.Sandbox;
    for (const char *Group : { "200-80@Mill", "500-300@A", "508-300@B", "600-400@Low", "120-45@Compass" })
        Box.MakeDir(QStringLiteral("Map/layers/Base/Plain/pictures/") + QLatin1String(Group));
    Box.WriteJpeg(QStringLiteral("Map/layers/Base/Plain/quickspot/300-150@Gate.jpg"), 4, 4);
    Box.WriteFile(QStringLiteral("Map/layers/Base/Plain/quickspot/400-150@Post"));
    Box.MakeDir(QStringLiteral("Map/layers/Top/Spots/pictures/604-400@High"));
    Map.Fixture.AddMainlayer(QStringLiteral("Top"), QStringLiteral("Hidden"), QStringLiteral("Hidden"));
    Box.MakeDir(QStringLiteral("Map/layers/Top/Hidden/pictures/700-500@Overlay"));
    Box.MakeDir(QStringLiteral("Map/MainLayerGroup/Frame/pictures/608-400@Global"));
}

// The global group's frame loads its spots itself.
void TInteractionMap::LoadSpots() const
{
    for (TGSMainlayer *Mainlayer : { Map.Group("Base")->SelectedMainlayer(), Map.Group("Top")->SelectedMainlayer(),
             FindMainlayer(Map.Group("Top"), QStringLiteral("Hidden")) }) {
        Mainlayer->LoadSpotPictures();
        Mainlayer->LoadQuickSpotPictures();
    }
}

TImage32 *TInteractionMap::Control() const
{
    return View().Image32_Main();
}

QSlider *TInteractionMap::ScaleBar() const
{
    return Child<QSlider>("ScaleBar");
}

QScrollBar *TInteractionMap::HorizontalScroll() const
{
    return Child<QScrollArea>("ScrollBox_MainImage")->horizontalScrollBar();
}

QScrollBar *TInteractionMap::VerticalScroll() const
{
    return Child<QScrollArea>("ScrollBox_MainImage")->verticalScrollBar();
}

void TInteractionMap::Show(QSize Size)
{
    View().resize(Size);
    View().show();
    // QVERIFY returns from this function only: a window not exposed in time marks the test as
    // failed, but the caller goes on.
    QVERIFY(QTest::qWaitForWindowExposed(&View()));
}

void TInteractionMap::Press(QPoint Pos, Qt::MouseButton Button, Qt::KeyboardModifiers Modifiers) const
{
    QTest::mousePress(Control(), Button, Modifiers, Pos);
}

void TInteractionMap::Release(QPoint Pos, Qt::MouseButton Button) const
{
    QTest::mouseRelease(Control(), Button, {}, Pos);
}

void TInteractionMap::Click(QPoint Pos) const
{
    QTest::mouseClick(Control(), Qt::LeftButton, {}, Pos);
}

void TInteractionMap::Move(QPoint Pos, Qt::MouseButtons Buttons) const
{
    // Built by hand so that the held buttons can be passed, as a drag needs; the causing button is
    // NoButton because a move is neither a press nor a release.
    QMouseEvent Event(QEvent::MouseMove, Pos, Control()->mapToGlobal(Pos), Qt::NoButton, Buttons, {});
    QApplication::sendEvent(Control(), &Event);
}

bool TInteractionMap::Wheel(QPoint Pos, int Delta, Qt::KeyboardModifiers Modifiers) const
{
    // Only the vertical angle delta is set; Qt counts it in eighths of a degree, so 120 is one
    // notch of a usual wheel.
    QWheelEvent Event(Pos, Control()->mapToGlobal(Pos), QPoint(), QPoint(0, Delta), Qt::NoButton, Modifiers,
        Qt::NoScrollPhase, false);
    QApplication::sendEvent(Control(), &Event);
    return Event.isAccepted();
}

void TInteractionMap::RunCompassMenu(const char *Name, const QString &Command) const
{
    auto *Image = Child<QToolButton>(Name);
    QContextMenuEvent Event(QContextMenuEvent::Mouse, QPoint(5, 5), Image->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(Image, &Event);
    auto *Menu = Child<QMenu>("PopupMenu_Directions");
    // Checked as soon as sendEvent returns, so the menu has to open without blocking.
    QVERIFY(Menu->isVisible());
    Menu->close();
    for (QAction *Action : Menu->actions())
        if (Action->text() == Command)
            return Action->trigger();
    // Reached only if no action has exactly this text, as a match returns from inside the loop.
    QFAIL("no such command");
}
