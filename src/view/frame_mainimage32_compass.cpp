#include "frame_mainimage32.h"

#include "model/dialogseam.h"
#include "model/layergroupmgmt.h"
#include "panel/hooks.h"

#include <QImage>
#include <QMenu>
#include <QToolButton>

#include <array>

// The four compass images around the map. Each direction may store a map
// position; a click on its image then acts as a left click there.

namespace {

constexpr int CompassSize = 40;

// The compass image list: 0 north, 1 south, 2 west, 3 east, from the
// program's built-in pictures.
constexpr std::array<const char *, 4> CompassPictures { "COMPN", "COMPS", "COMPW", "COMPE" };

QPixmap CompassPicture(const char *Name)
{
    if (!ResourcePictureHook)
        return {};
    const QImage Picture = ResourcePictureHook(QString::fromLatin1(Name));
    if (Picture.isNull())
        return {};
    return QPixmap::fromImage(Picture.scaled(CompassSize, CompassSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// The index in the compass image list and the hint of each direction 1 to 4.
constexpr std::array<int, 4> PictureOfDirection { 0, 3, 1, 2 };
constexpr std::array<const char *, 4> HintOfDirection { "north", "east", "south", "west" };

} // namespace

QToolButton *TFrame_MainImage32::CreateCompassImage(QWidget *Bar, const char *Name, int Direction)
{
    auto *Image = new QToolButton(Bar);
    Image->setObjectName(QString::fromLatin1(Name));
    Image->setFixedSize(CompassSize, CompassSize);
    Image->setIconSize(QSize(CompassSize, CompassSize));
    Image->setAutoRaise(true);
    Image->setToolTip(QString::fromLatin1(HintOfDirection.at(Direction - 1)));
    Image->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Image, &QToolButton::clicked, this, [this, Direction] { Image_CompClick(Direction); });
    connect(Image, &QWidget::customContextMenuRequested, this, [this, Image, Direction](QPoint Pos) {
        FPopupDirection = Direction;
        PopupMenu_Directions->popup(Image->mapToGlobal(Pos));
    });
    return Image;
}

void TFrame_MainImage32::CreateDirectionsMenu()
{
    PopupMenu_Directions = new QMenu(this);
    PopupMenu_Directions->setObjectName(QStringLiteral("PopupMenu_Directions"));
    PopupMenu_Directions->addAction(
        QStringLiteral("Set click-coordinates"), this, &TFrame_MainImage32::MenuItem_SetClickCoordinatesClick);
    PopupMenu_Directions->addAction(
        QStringLiteral("Clear click-coordinates"), this, &TFrame_MainImage32::MenuItem_ClearClickCoordinatesClick);
}

void TFrame_MainImage32::LoadCompassIcons()
{
    const std::array<QToolButton *, 4> Images { Image_Comp_N, Image_Comp_E, Image_Comp_S, Image_Comp_W };
    for (int I = 0; I < 4; ++I)
        Images.at(I)->setIcon(CompassPicture(CompassPictures.at(PictureOfDirection.at(I))));
}

// North and south sit in the middle of their bars, or at their right ends
// while the split view is shown; east and west in the middle of their
// columns.
void TFrame_MainImage32::PlaceCompassImages()
{
    for (QToolButton *Image : { Image_Comp_N, Image_Comp_S }) {
        const int Room = Image->parentWidget()->width() - Image->width();
        Image->move(SplitViewShown() ? Room : Room / 2, 0);
    }
    for (QToolButton *Image : { Image_Comp_E, Image_Comp_W })
        Image->move(0, (Image->parentWidget()->height() - Image->height()) / 2);
}

void TFrame_MainImage32::Image_CompClick(int Direction)
{
    if (!FMgmt)
        return;
    const QString Position = FMgmt->GetDirection_ClickCoordXY(Direction);
    int X = -1;
    int Y = -1;
    if (!Position.isEmpty() && GetXYCoordinates(Position, X, Y))
        LeftClickAt(X, Y);
}

// The next left click on the map becomes the direction's position.
void TFrame_MainImage32::MenuItem_SetClickCoordinatesClick()
{
    if (!DoStartChoosePGPosition)
        return;
    DoStartChoosePGPosition(nullptr, TXYSpotType::xyspt_Other, QString::number(FPopupDirection), nullptr,
        [this](TGSMainlayer *, const QString &Position, TXYSpot *, const QString &Direction) {
            StoreDirection(Direction.toInt(), Position);
        });
}

void TFrame_MainImage32::MenuItem_ClearClickCoordinatesClick()
{
    StoreDirection(FPopupDirection, QString());
}

void TFrame_MainImage32::StoreDirection(int Direction, const QString &Position)
{
    if (!FMgmt)
        return;
    const TWriteResult Result = FMgmt->SetDirectionCoordXY(Direction, Position);
    if (!Result.Ok())
        Dialogs().ShowError(Result.Reason());
    LoadCompassIcons();
}
