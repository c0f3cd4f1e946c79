/*
 * Lays out the perspective view: the result picture in a scroll box on the left, and the compass,
 * the preview with its band and two bars in a fixed column on the right. A change of the band or
 * of a bar calls RunPipeline directly, while mouse events on the result and the compass come in
 * through eventFilter, which passes them to their handlers. MouseDragging and OldMousePos carry a
 * drag from the press to the moves that follow. The constructor creates the right column before it
 * calls ShowCompass, which writes to the compass label.
 */
#include "frame_perspectiveview.h"

#include "perspectivescope.h"
#include "pictureview.h"

#include "model/perspectivepipeline.h"
#include "viewer/dragscroll.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

// The frame's controls and the mouse on the result picture; building and
// rebuilding the result is in frame_perspectiveview_build.cpp.

namespace {

// The column's margins of 4 on either side leave 177 - 4 - 4 = 169, exactly the width of
// ScopeSize, so the two values have to change together.
constexpr int RightColumnWidth = 177;
constexpr QSize CompassSize(155, 150);
constexpr QSize ScopeSize(169, 121);

// Hands back the same pointer with its own type, so that a widget is created, named and stored in
// one expression.
template <typename T> T *Named(T *Widget, const char *Name)
{
    Widget->setObjectName(QString::fromLatin1(Name));
    return Widget;
}

} // namespace

TFrame_PerspectiveView::TFrame_PerspectiveView(QWidget *AOwner)
    : QFrame(AOwner)
    , FPictureMemoryLimit(PerspectiveMemoryLimit())
{
    setObjectName(QStringLiteral("Frame_PerspectiveView"));
    auto *Layout = new QHBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    ScrollBox_Dest = Named(new QScrollArea(this), "ScrollBox_Dest");
    ScrollBox_Dest->setBackgroundRole(QPalette::Dark);
    Image_Dest = Named(new TPictureView(ScrollBox_Dest), "Image_Dest");
    ScrollBox_Dest->setWidget(Image_Dest);
    // Dragging and left clicks on the result depend on this filter, as eventFilter is where they
    // are picked up.
    Image_Dest->installEventFilter(this);
    Layout->addWidget(ScrollBox_Dest, 1);
    Layout->addWidget(CreateRightColumn());
    ShowCompass();
}

TFrame_PerspectiveView::~TFrame_PerspectiveView() = default;

QWidget *TFrame_PerspectiveView::CreateRightColumn()
{
    auto *Column = Named(new QWidget(this), "Panel_Right");
    Column->setFixedWidth(RightColumnWidth);
    auto *Layout = new QVBoxLayout(Column);
    Layout->setContentsMargins(4, 4, 4, 4);
    Image32_Compass = Named(new QLabel(Column), "Image32_Compass");
    Image32_Compass->setFixedSize(CompassSize);
    Image32_Compass->setAlignment(Qt::AlignCenter);
    Image32_Compass->installEventFilter(this);
    Image32_Scope = Named(new TPerspectiveScope(Column), "Image32_Scope");
    Image32_Scope->setFixedSize(ScopeSize);
    Image32_Scope->OnChanged = [this] { RunPipeline(); };
    auto *Bars = new QHBoxLayout;
    ScrollBar_Height = CreateBar(Column, "ScrollBar_Height", 0, 99, 65, 5);
    ScrollBar_ScaleImage = CreateBar(Column, "ScrollBar_ScaleImage", 50, 200, 180, 10);
    for (const auto &[Caption, Bar] : { std::pair { "Persp.", ScrollBar_Height }, { "Scale", ScrollBar_ScaleImage } }) {
        auto *BarColumn = new QVBoxLayout;
        BarColumn->addWidget(new QLabel(QString::fromLatin1(Caption), Column), 0, Qt::AlignHCenter);
        BarColumn->addWidget(Bar, 1, Qt::AlignHCenter);
        Bars->addLayout(BarColumn);
    }
    Memo_Log = Named(new QPlainTextEdit(Column), "Memo_Log");
    Memo_Log->setReadOnly(true);
    // Hidden, but still in use: RunPipeline writes the log into it and LogLines reads it back from
    // there.
    Memo_Log->setVisible(false);
    Layout->addWidget(Image32_Compass, 0, Qt::AlignHCenter);
    Layout->addWidget(Image32_Scope, 0, Qt::AlignHCenter);
    Layout->addLayout(Bars, 1);
    Layout->addWidget(Memo_Log);
    return Column;
}

// Page step and single step are the same, so a click beside the slider moves it as far as a click
// on an arrow.
QScrollBar *TFrame_PerspectiveView::CreateBar(QWidget *Column, const char *Name, int Min, int Max, int Start, int Step)
{
    auto *Bar = Named(new QScrollBar(Qt::Vertical, Column), Name);
    Bar->setRange(Min, Max);
    Bar->setSingleStep(Step);
    Bar->setPageStep(Step);
    Bar->setValue(Start);
    // Connected after the start value is set, so that creating the bar does not run the pipeline.
    connect(Bar, &QScrollBar::valueChanged, this, [this] { RunPipeline(); });
    return Bar;
}

QStringList TFrame_PerspectiveView::LogLines() const
{
    const QString Text = Memo_Log->toPlainText();
    // Splitting an empty text would give a list with one empty line, not an empty list.
    return Text.isEmpty() ? QStringList() : Text.split(QLatin1Char('\n'));
}

// For a picture 1000 wide in a box 400 wide the position is 500 - 200 = 300. A picture smaller
// than the box gives a negative value, which the scroll bar raises to its minimum.
void TFrame_PerspectiveView::SetScrollBoxCenter()
{
    QScrollBar *Horizontal = ScrollBox_Dest->horizontalScrollBar();
    QScrollBar *Vertical = ScrollBox_Dest->verticalScrollBar();
    Horizontal->setValue(int(Image_Dest->width() / 2.0 - ScrollBox_Dest->width() / 2.0));
    Vertical->setValue(int(Image_Dest->height() / 2.0 - ScrollBox_Dest->height() / 2.0));
}

bool TFrame_PerspectiveView::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == Image_Dest)
        return Image_DestEvent(Event);
    // A press of any button on the compass is consumed, but only the left one turns it. The
    // position is relative to the label, as CompassTurn expects.
    if (Watched == Image32_Compass && Event->type() == QEvent::MouseButtonPress) {
        const auto *Mouse = static_cast<QMouseEvent *>(Event);
        if (Mouse->button() == Qt::LeftButton)
            Image32_CompassClick(Mouse->position().toPoint().x(), Mouse->position().toPoint().y());
        return true;
    }
    return QFrame::eventFilter(Watched, Event);
}

// A right-button drag scrolls the result as the map view's does; releasing
// the button or leaving the picture ends it.
bool TFrame_PerspectiveView::Image_DestEvent(QEvent *Event)
{
    switch (Event->type()) {
    case QEvent::MouseButtonPress:
        Image_DestMouseDown(static_cast<QMouseEvent *>(Event));
        return true;
    case QEvent::MouseMove:
        Image_DestMouseMove(static_cast<QMouseEvent *>(Event));
        return true;
    case QEvent::MouseButtonRelease:
    case QEvent::Leave:
        // The button is not checked, so the release of any button ends the drag. False lets the
        // event go on to the picture itself.
        MouseDragging = false;
        return false;
    default:
        return false;
    }
}

void TFrame_PerspectiveView::Image_DestMouseDown(QMouseEvent *Event)
{
    if (Event->button() == Qt::RightButton) {
        OldMousePos = Event->position().toPoint();
        MouseDragging = true;
    } else if (Event->button() == Qt::LeftButton && DoLeftClickOnImage) {
        // Tested for being set in the condition above, since calling an empty std::function
        // throws.
        DoLeftClickOnImage();
    }
}

void TFrame_PerspectiveView::Image_DestMouseMove(QMouseEvent *Event)
{
    if (!MouseDragging)
        return;
    // Both points are in the coordinates of the picture, which itself moves as the box scrolls,
    // not in those of the viewport.
    DragScroll(*ScrollBox_Dest, OldMousePos, Event->position().toPoint());
}
