#include "frame_mainimage32.h"
#include "image32.h"

#include "panel/framewidgets.h"
#include "viewer/dragscroll.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

// The split view right of the live map: a snapshot of the composed map, at
// the live map's zoom, that scrolls with the live map while linked, so that
// the state of the layers at the snapshot can be compared with the present
// one. Only one snapshot is held; closing the split view lets go of it.

namespace {

QToolButton *ToolButton(QWidget *Bar, const char *Name, const QString &Text, bool Checkable)
{
    auto *Button = Named(new QToolButton(Bar), Name);
    Button->setText(Text);
    Button->setCheckable(Checkable);
    return Button;
}

// The viewport's size follows the scroll box's new size only once the
// pending layout requests are handled.
void SettleLayouts()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

} // namespace

QWidget *TFrame_MainImage32::CreateSplitView()
{
    Panel_SplitView = Named(new QWidget(this), "Panel_SplitView");
    auto *Layout = new QVBoxLayout(Panel_SplitView);
    Layout->setContentsMargins(0, 0, 0, 0);
    ScrollBox_SplitView = Named(new QScrollArea(Panel_SplitView), "ScrollBox_SplitView");
    ScrollBox_SplitView->setStyleSheet(QStringLiteral("QScrollArea { background: grey; }"));
    ScrollBox_SplitView->setAlignment(Qt::AlignCenter);
    FImage32_SplitView = Named(new TImage32(ScrollBox_SplitView), "Image32_SplitView");
    FImage32_SplitView->setToolTip(QStringLiteral("SplitView-Snapshot: "));
    ScrollBox_SplitView->setWidget(FImage32_SplitView);
    Layout->addWidget(CreateSplitViewTopBar());
    Layout->addWidget(ScrollBox_SplitView, 1);
    Layout->addWidget(CreateSplitViewBottomBar());
    Panel_SplitView->hide();
    return Panel_SplitView;
}

QWidget *TFrame_MainImage32::CreateSplitViewTopBar()
{
    auto *Bar = Named(new QWidget(Panel_SplitView), "Panel_SplitViewTop");
    auto *Layout = new QHBoxLayout(Bar);
    Layout->setContentsMargins(2, 2, 2, 2);
    SpeedButton_SplitView = ToolButton(Bar, "SpeedButton_SplitView", QStringLiteral("SplitView"), true);
    SpeedButton_DrawCrosshair = ToolButton(Bar, "SpeedButton_DrawCrosshair", QStringLiteral("Crosshair"), false);
    Layout->addWidget(SpeedButton_SplitView);
    Layout->addWidget(SpeedButton_DrawCrosshair);
    Layout->addWidget(new QLabel(QStringLiteral("SplitView (Snapshot)"), Bar));
    Layout->addStretch(1);
    return Bar;
}

QWidget *TFrame_MainImage32::CreateSplitViewBottomBar()
{
    auto *Bar = Named(new QWidget(Panel_SplitView), "Panel_SplitViewBottom");
    auto *Layout = new QHBoxLayout(Bar);
    Layout->setContentsMargins(2, 2, 2, 2);
    Button_GetScreenshot = Named(new QPushButton(QStringLiteral("Get Screenshot"), Bar), "Button_GetScreenshot");
    SpeedButton_ScrollBoxLinked = ToolButton(Bar, "SpeedButton_ScrollBoxLinked", QStringLiteral("Linked"), true);
    SpeedButton_ScrollBoxLinked->setChecked(true);
    Button_PosSync = Named(new QPushButton(QStringLiteral("Pos Sync"), Bar), "Button_PosSync");
    Layout->addWidget(Button_GetScreenshot);
    Layout->addWidget(SpeedButton_ScrollBoxLinked);
    Layout->addWidget(Button_PosSync);
    Layout->addStretch(1);
    return Bar;
}

void TFrame_MainImage32::ConnectSplitView()
{
    connect(SpeedButton_SplitView, &QToolButton::clicked, this, &TFrame_MainImage32::SpeedButton_SplitViewClick);
    connect(
        SpeedButton_DrawCrosshair, &QToolButton::clicked, this, &TFrame_MainImage32::SpeedButton_DrawCrosshairClick);
    connect(Button_GetScreenshot, &QPushButton::clicked, this, &TFrame_MainImage32::Button_GetScreenshotClick);
    connect(SpeedButton_ScrollBoxLinked, &QToolButton::clicked, this,
        &TFrame_MainImage32::SpeedButton_ScrollBoxLinkedClick);
    connect(Button_PosSync, &QPushButton::clicked, this, &TFrame_MainImage32::Button_PosSyncClick);
    connect(SpeedButton_TakeSnapshot, &QToolButton::clicked, this, &TFrame_MainImage32::SpeedButton_TakeSnapshotClick);
    connect(Splitter_SplitView, &QSplitter::splitterMoved, this, [this] {
        PlaceCompassImages();
        PosSyncWhenLinked();
    });
    FImage32_SplitView->installEventFilter(this);
    PageControl_Main->installEventFilter(this);
}

// The blend-layer control's direct action: its quick-watch, shown at full
// opacity, goes into the split view with the rest of the map.
void TFrame_MainImage32::PasteDirectInSplitView()
{
    if (!TakeSplitViewSnapshot())
        return;
    SpeedButton_SplitView->setChecked(true);
    SpeedButton_ScrollBoxLinked->setChecked(true);
    ShowOrHideSplitView();
}

void TFrame_MainImage32::Button_GetScreenshotClick()
{
    PasteDirectInSplitView();
    PosSyncWhenLinked();
}

// The previous snapshot goes before the next is composed, so that no more
// than one is held at any time; a snapshot that cannot be taken is told and
// closes the split view.
bool TFrame_MainImage32::TakeSplitViewSnapshot()
{
    if (!FDocument || FDrawing)
        return false;
    FImage32_SplitView->Layers().SetBackground(TBitmap32());
    std::optional<TBitmap32> Picture = Snapshot();
    if (!Picture) {
        ReleaseSplitView();
        return false;
    }
    FImage32_SplitView->Layers().SetBackground(*Picture);
    Picture.reset();
    SizeSplitViewControl();
    return true;
}

void TFrame_MainImage32::SpeedButton_SplitViewClick()
{
    ShowOrHideSplitView();
}

bool TFrame_MainImage32::SplitViewShown() const
{
    return SpeedButton_SplitView->isChecked();
}

// Shown, the split view takes half of the room between the compass
// columns; hidden, it lets go of its snapshot and the cross-hair goes.
void TFrame_MainImage32::ShowOrHideSplitView()
{
    const bool Shown = SplitViewShown();
    Panel_SplitView->setVisible(Shown);
    if (Shown) {
        const int Width = (Panel_MapArea->width() - Panel_CompE->width() - Panel_CompW->width()) / 2;
        const int Live = Splitter_SplitView->width() - Splitter_SplitView->handleWidth() - Width;
        Splitter_SplitView->setSizes({ std::max(Live, 0), Width });
        SettleLayouts();
        Button_PosSyncClick();
    } else {
        ClearCrosshair();
        FImage32_SplitView->Layers().SetBackground(TBitmap32());
    }
    PlaceCompassImages();
}

void TFrame_MainImage32::ReleaseSplitView()
{
    SpeedButton_SplitView->setChecked(false);
    ShowOrHideSplitView();
}

void TFrame_MainImage32::SpeedButton_ScrollBoxLinkedClick()
{
    PosSyncWhenLinked();
}

int TFrame_MainImage32::PosSyncHorizontal(int LiveBoxWidth, int SplitBoxWidth, int LivePosition)
{
    return (LiveBoxWidth - SplitBoxWidth) / 2 + LivePosition;
}

void TFrame_MainImage32::Button_PosSyncClick()
{
    const int Horizontal = PosSyncHorizontal(ScrollBox_MainImage->width(), ScrollBox_SplitView->width(),
        ScrollBox_MainImage->horizontalScrollBar()->value());
    ScrollBox_SplitView->horizontalScrollBar()->setValue(Horizontal);
    ScrollBox_SplitView->verticalScrollBar()->setValue(ScrollBox_MainImage->verticalScrollBar()->value());
}

void TFrame_MainImage32::PosSyncWhenLinked()
{
    if (SplitViewShown() && SpeedButton_ScrollBoxLinked->isChecked())
        Button_PosSyncClick();
}

// Dragging one picture scrolls the other along while both controls have
// the same size, which every zoom keeps.
bool TFrame_MainImage32::ScrollingLinked() const
{
    return SplitViewShown() && SpeedButton_ScrollBoxLinked->isChecked()
        && FImage32_SplitView->size() == FImage32_Main->size();
}

void TFrame_MainImage32::CopyScrollPositions(QScrollArea *From, QScrollArea *To) const
{
    To->horizontalScrollBar()->setValue(From->horizontalScrollBar()->value());
    To->verticalScrollBar()->setValue(From->verticalScrollBar()->value());
}

// The split view's picture at the live map's zoom and of its control's size.
void TFrame_MainImage32::SizeSplitViewControl()
{
    FImage32_SplitView->SetScale(FScale);
    FImage32_SplitView->resize(FImage32_Main->size());
}

// The right button drags the split view as it drags the live map; the
// drag state is the live map's.
bool TFrame_MainImage32::Image32_SplitViewEvent(QEvent *Event)
{
    switch (Event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent *>(Event)->button() == Qt::RightButton) {
            OldMousePos = static_cast<QMouseEvent *>(Event)->position().toPoint();
            MouseDragging = true;
        }
        return true;
    case QEvent::MouseMove:
        Image32_SplitViewMouseMove(static_cast<QMouseEvent *>(Event));
        return true;
    case QEvent::MouseButtonRelease:
        MouseDragging = false;
        return true;
    case QEvent::Leave:
        MouseDragging = false;
        return false;
    default:
        return false;
    }
}

void TFrame_MainImage32::Image32_SplitViewMouseMove(QMouseEvent *Event)
{
    if (!MouseDragging)
        return;
    DragScroll(*ScrollBox_SplitView, OldMousePos, Event->position().toPoint());
    if (ScrollingLinked())
        CopyScrollPositions(ScrollBox_SplitView, ScrollBox_MainImage);
}
