/*
 * Builds the perspective page once and makes its view anew for each opening. A click on the tool
 * button frees any old view, takes a snapshot, hands it to a new view and brings the page to the
 * front; "Close View" goes back to the main page and frees the view. FPerspectiveView is null
 * whenever no view exists.
 */
#include "frame_mainimage32.h"
#include "frame_perspectiveview.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

// The page "Perspective View": its title bar with "Close View" over the
// perspective view of the map as it was composed when the view was opened.

void TFrame_MainImage32::CreatePerspectivePage()
{
    // The click handler later adds the view to this layout, below the title.
    auto *Layout = new QVBoxLayout(TabSheet_PerspectiveView);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    auto *Title = new QWidget(TabSheet_PerspectiveView);
    Title->setObjectName(QStringLiteral("Panel_PerspectiveTitle"));
    // The selector names the title alone, so its label and button don't inherit the magenta.
    Title->setStyleSheet(QStringLiteral("#Panel_PerspectiveTitle { background: magenta; }"));
    Title->setAttribute(Qt::WA_StyledBackground);
    auto *TitleLayout = new QHBoxLayout(Title);
    TitleLayout->setContentsMargins(4, 2, 4, 2);
    TitleLayout->addWidget(new QLabel(QStringLiteral("Perspective View"), Title));
    TitleLayout->addStretch(1);
    Button_ClosePerspectiveView = new QPushButton(QStringLiteral("Close View"), Title);
    Button_ClosePerspectiveView->setObjectName(QStringLiteral("Button_ClosePerspectiveView"));
    TitleLayout->addWidget(Button_ClosePerspectiveView);
    Layout->addWidget(Title);
    connect(Button_ClosePerspectiveView, &QPushButton::clicked, this, &TFrame_MainImage32::ClosePerspectiveView);
}

QToolButton *TFrame_MainImage32::CreatePerspectiveButton(QWidget *Bar)
{
    SpeedButton_PerspectiveView = new QToolButton(Bar);
    SpeedButton_PerspectiveView->setObjectName(QStringLiteral("SpeedButton_PerspectiveView"));
    SpeedButton_PerspectiveView->setText(QStringLiteral("Perspective"));
    SpeedButton_PerspectiveView->setToolTip(QStringLiteral("Perspective View"));
    connect(SpeedButton_PerspectiveView, &QToolButton::clicked, this,
        &TFrame_MainImage32::SpeedButton_PerspectiveViewClick);
    return SpeedButton_PerspectiveView;
}

// A new view of the map's snapshot (the composed map at full resolution,
// from the layers the view holds); one left from before goes first.
void TFrame_MainImage32::SpeedButton_PerspectiveViewClick()
{
    // No view is opened without a document or while a draw is running.
    if (!FDocument || FDrawing)
        return;
    // Freed before the snapshot is composed, so the old view doesn't take up memory beside the new
    // picture.
    FreePerspectiveView();
    std::optional<TBitmap32> Picture = Snapshot();
    if (!Picture)
        return;
    FPerspectiveView = new TFrame_PerspectiveView(TabSheet_PerspectiveView);
    TabSheet_PerspectiveView->layout()->addWidget(FPerspectiveView);
    // Moved, not copied: Picture must not be used after this.
    FPerspectiveView->SetMainPicture(std::move(*Picture));
    PageControl_Main->setCurrentWidget(TabSheet_PerspectiveView);
    FPerspectiveView->Build();
    FPerspectiveView->DoLeftClickOnImage = [this] {
        if (FDoClickOnImagesFreePlace)
            FDoClickOnImagesFreePlace();
    };
    // Comes last, once the view is built and its page is the current one.
    FPerspectiveView->SetScrollBoxCenter();
}

// The button belongs to the title, not to the view, so the view can be deleted inside the button's
// own click.
void TFrame_MainImage32::ClosePerspectiveView()
{
    PageControl_Main->setCurrentWidget(TabSheet_MainView);
    FreePerspectiveView();
}

void TFrame_MainImage32::FreePerspectiveView()
{
    // Deleting null does nothing, and a deleted widget leaves its layout by itself.
    delete FPerspectiveView;
    FPerspectiveView = nullptr;
}
