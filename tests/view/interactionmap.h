#pragma once

#include "viewmap.h"

#include "view/frame_mainimage32.h"

#include <QPoint>
#include <QStringList>

class QScrollBar;
class QSlider;
class TImage32;

// The view map on a larger background, with spots to click on. Main
// layers and their spots (map positions):
//   Base/Plain: picture groups Mill (200, 80), A (500, 300), B (508, 300),
//     Low (600, 400), Compass (120, 45); quick spots Gate (300, 150) with
//     a picture and Post (400, 150) without
//   Top/Spots: picture group High (604, 400)
//   Top/Hidden (not selected): picture group Overlay (700, 500)
//   the global group's Frame: picture group Global (608, 400)
// Loaded and drawn; every reaction of the view to a click is recorded in
// Events.
class TInteractionMap
{
public:
    explicit TInteractionMap(QSize BackgroundSize = QSize(800, 600));

    TFrame_MainImage32 &View() const { return *Map.View; }
    TImage32 *Control() const;
    QSlider *ScaleBar() const;
    QScrollBar *HorizontalScroll() const;
    QScrollBar *VerticalScroll() const;
    template <typename T> T *Child(const char *Name) const { return View().findChild<T *>(QString::fromLatin1(Name)); }

    // Shows the view at Size and waits until it is on screen.
    void Show(QSize Size = QSize(900, 600));
    // Mouse events on the map control at a control point.
    void Press(QPoint Pos, Qt::MouseButton Button = Qt::LeftButton, Qt::KeyboardModifiers Modifiers = {}) const;
    void Release(QPoint Pos, Qt::MouseButton Button) const;
    void Click(QPoint Pos) const;
    void Move(QPoint Pos, Qt::MouseButtons Buttons = Qt::NoButton) const;
    // True when the view accepted the wheel event.
    bool Wheel(QPoint Pos, int Delta, Qt::KeyboardModifiers Modifiers) const;
    // Runs a command of the compass menu as opened on the compass image Name.
    void RunCompassMenu(const char *Name, const QString &Command) const;

    TViewMap Map;
    // "picture group <caption>", "quick spot <caption>", "free place".
    QStringList Events;

private:
    THookBinder<TDoShowQuickSpotPicture> FQuickSpotBinding { DoShowQuickSpotPicture };

    void WriteSpots() const;
    void LoadSpots() const;
};
