#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QTimer>

#include <functional>

class QWidget;

// Where a click on a symbol goes: the symbol's picture (32-bit with alpha),
// its full file path and the SaveAsLast flag of the grid it was shown in.
using TDoSelectPic = std::function<void(const QImage &SelectedBitmap, const QString &PathFileName, bool SaveAsLast)>;

// One tile of the symbol grid: the picture above its name on a panel whose
// colour flashes red for a moment when the picture is clicked. The grid's
// tile area paints it at its place; the tile itself holds what it shows.
class TFrame_PicLibImage : public QObject
{
    Q_OBJECT

public:
    // Area is the widget that paints the tile, told to paint it again when
    // its face changes.
    TFrame_PicLibImage(QWidget *Area, int PicLibImagesIndex, TDoSelectPic DoSelectPic, bool SaveAsLast);

    // Remembers the path and decodes the PNG with its alpha channel. The
    // picture is kept: asked again for the same path, the tile shows what it
    // decoded before. A file that cannot be decoded leaves the picture empty.
    void LoadPNGImage(const QString &PathFileName);
    // The picture shown; null when none could be decoded.
    const QImage &Picture() const { return FPicture; }

    // Flashes the tile and hands its picture, path and SaveAsLast on.
    void Click();
    // The panel's colour: the face colour, red while flashing.
    QColor PanelColor() const;
    bool Flashing() const { return FTimer.isActive(); }

    // The tile's place in the tile area and whether it is shown there.
    QPoint Pos;
    bool Shown = false;
    // The text of the name field below the picture.
    QString Edit_Name;

    QString FPathFileName;
    int PicLibImagesIndex;
    TDoSelectPic DoSelectPic;
    bool SaveAsLast;

private:
    void TimerTick();
    void Repaint() const;

    QWidget *FArea;
    QImage FPicture;
    bool FPictureLoaded = false;
    QTimer FTimer;
    int FCounter = 0;
};
