#pragma once

#include "frame_piclibimage.h"
#include "piclibfilter.h"

#include <QPoint>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QScrollArea;
class TPicLibTileArea;

// One symbol of the grid, with the tile that shows it.
struct TPicLibImage
{
    QString Filename; // file name with extension, without folder
    QString Caption; // file name without extension; shown and searched
    QString PathFileName; // full path of the PNG file
    std::unique_ptr<TFrame_PicLibImage> Frame_PicLibImage;
    QPoint Position; // tile position in the scroll area, set by the layout
    bool Visible = true; // passes the present search
    QString LowerCaption; // Caption lower-cased for the search
};

// A scrollable grid of PNG symbols with a search field: each symbol sits on
// a tile of 120 by 100 pixels with its name below it; clicking its picture
// flashes the tile and hands the picture to the owner. The owner gives the
// grid a folder or a list of files. Decoded pictures are kept between
// searches, so the search stays quick on thousands of symbols.
class TFrame_PicLibImages : public QWidget
{
    Q_OBJECT

public:
    // ColRows is the number of tiles per row with piclibVert, per column
    // with piclibHorz. Every click is passed to DoSelectPNGImageFromLib with
    // SaveAsLast.
    TFrame_PicLibImages(
        QWidget *AOwner, TDoSelectPic DoSelectPNGImageFromLib, TPLAlign PicLibAlign, int ColRows, bool SaveAsLast);
    ~TFrame_PicLibImages() override;

    // Shows the "*.png" files of PNGFilePath, sorted by name.
    void ReadOutImagesFromPath(const QString &PNGFilePath);
    // Replaces all symbols by ListOfFiles (full paths), in that order, and
    // shows them all: the search field is emptied.
    void LoadSpecificImages(const QStringList &ListOfFiles);

    int PicLibImageCount() const { return static_cast<int>(FPicLibImages.size()); }
    const TPicLibImage &GetPicLibImage(int Index) const { return *FPicLibImages[Index]; }

    // The strip along the top with the search field (and, with piclibHorz,
    // the count).
    QWidget *Panel_Search = nullptr;
    QLineEdit *Edit_Suche = nullptr;
    QScrollArea *ScrollBox_Main = nullptr;
    QLabel *Panel_PicCount = nullptr;
    // The widget inside the scroll area that paints the tiles.
    TPicLibTileArea *TileArea = nullptr;

private:
    void CreateControls();
    QWidget *CreateSearchStrip();
    void FilterImages(const QString &Text);
    void PlaceVisibleEntries();
    void SelectPic(const QImage &SelectedBitmap, const QString &PathFileName, bool SaveAsLast) const;

    int FColumns = 0;
    int FRows = 0;
    std::vector<std::unique_ptr<TPicLibImage>> FPicLibImages;
    TDoSelectPic FDoSelectPNGImageFromLib;
    TPLAlign FPicLibAlign;
    bool FSaveAsLast;
};
