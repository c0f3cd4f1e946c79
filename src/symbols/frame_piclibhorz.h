#pragma once

#include "piclibsettings.h"

#include "model/bitmap32.h"
#include "model/writeservice.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class QComboBox;
class QGroupBox;
class QImage;
class QLabel;
class QSlider;
class QToolButton;
class TClickLabel;
class TFrame_PicLibImages;

// Called after every symbol choice.
using TDoSelectSymbol = std::function<void()>;

// The symbol library along the bottom edge of the layer editor. The user
// picks a symbol (a PNG picture) from a category of the program folder's
// "png_objects" folder, or from the short list of the symbols picked last,
// turns and sizes it with two gauges, and the editor stamps the result,
// PreviewBitmap, onto its PNG layer.
//
// Across sessions the panel remembers the symbols picked last and the size
// last used for each symbol, in "piclibsettings.xml" of the program folder
// (piclibsettings.h), when that file exists: it is read at creation, the
// last picks are written by SaveLastSelectedPics and the sizes when the
// panel is destroyed.
class TFrame_PicLibHorz : public QWidget
{
    Q_OBJECT

public:
    TFrame_PicLibHorz(QWidget *AOwner, TDoSelectSymbol ADoSelectSymbol);
    // Remembers the size of the symbol on show and writes the sizes into
    // the settings file. Nothing escapes: a file that cannot be read or
    // written keeps the sizes of this session from being stored, no more.
    ~TFrame_PicLibHorz() override;

    // The chosen symbol turned and sized as the gauges say; empty before
    // the first pick and after a pick whose picture could not be decoded.
    // The editor draws it centred on the pointer position.
    const TBitmap32 &PreviewBitmap() const { return FPreviewBitmap; }

    // Writes the symbols picked last into the settings file; a missing or
    // damaged file is left alone (a success). The editor calls it when its
    // window closes.
    TWriteResult SaveLastSelectedPics() const;
    // Reads the symbols picked last from the settings file, dropping those
    // whose files are gone, and shows them in the last-selected grid.
    void LoadLastSelectedPics();
    // Puts the keyboard focus into the main grid's search field.
    void SetFocusSearch();

    // The id of the symbol on show, kept as the preview's hint; empty until
    // the first pick.
    QString SymbolOnShow() const;
    // The full paths of the symbols picked last, newest first.
    const QStringList &LastSelectedPics() const { return FLastSelectedPics; }
    // The remembered sizes, in file order, new ids appended.
    const std::vector<TPngItemSetting> &PngItemSettings() const { return FPngItemSettings; }

    QToolButton *SpeedButton_OpenFolderPG = nullptr;
    QComboBox *ComboBox_Category = nullptr;
    QGroupBox *GroupBox_PlaceSymbols = nullptr;
    QLabel *Image_PNGObject = nullptr;
    QWidget *Panel_PngRotate = nullptr;
    TClickLabel *Label_PngRotate = nullptr;
    QSlider *GaugeBar_Rotate = nullptr;
    QToolButton *SpeedButton_TurnLeft = nullptr;
    TClickLabel *Label_PngSize = nullptr;
    QSlider *GaugeBar_Scale = nullptr;
    QWidget *Panel_PicLibrary = nullptr;
    QGroupBox *GroupBox_LastSelected = nullptr;
    // The main grid (two rows, picks remembered as last) and the grid of the
    // symbols picked last (one column, without search and count).
    TFrame_PicLibImages *FFrame_PicLibImages = nullptr;
    TFrame_PicLibImages *FFrame_PicLibImagesLast = nullptr;

private:
    void CreateControls();
    QWidget *CreateLeftPart();
    QWidget *CreateCategoryStrip(QWidget *Parent);
    QWidget *CreateRotationRow(QWidget *Parent);
    QWidget *CreateSizeRow(QWidget *Parent);
    QWidget *CreateLastSelectedPart();
    void ConnectControls();

    void LoadCategories();
    void LoadCategoryImages();
    void CategoryChanged();
    void SelectSymbol(const QImage &SelectedBitmap, const QString &PathFileName, bool SaveAsLast);
    void RememberSymbolSize(const QString &Id);
    void RecallSymbolSize(const QString &Id);
    void UpdatePreview();
    void TurnLeft();
    void OpenFolder() const;
    void LoadPngSizes();
    TWriteResult SavePngSizes() const;
    void ShowLastSelectedPics();

    TBitmap32 FSelectedBitmap;
    TBitmap32 FPreviewBitmap;
    QStringList FPNGDirList;
    TDoSelectSymbol FDoSelectSymbol_in_Editor;
    std::vector<TPngItemSetting> FPngItemSettings;
    QStringList FLastSelectedPics;
};
