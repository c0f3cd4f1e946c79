/*
 * Carries a symbol from the picture grids to the preview that the editor stamps. A category choice
 * gathers its PNG files into the main grid, and a pick from either grid passes through
 * SelectSymbol, which swaps the remembered sizes, redraws the preview and tells the editor. The
 * preview's tool tip holds the id of the symbol on show, and the size gauge holds that symbol's
 * size until it is stored. Sizes and last picks share one settings file but are saved at different
 * moments.
 */
#include "frame_piclibhorz.h"

#include "clicklabel.h"
#include "frame_piclibimages.h"
#include "piclibmemory.h"
#include "piclibpreview.h"

#include "model/dm.h"
#include "model/fileutils.h"
#include "model/openinshell.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QSlider>

#include <algorithm>

namespace {

const QString AllCategories = QStringLiteral("All");

// The path of Name inside the program folder.
QString ProgramFile(const QString &Name)
{
    // Without DM the folder of the executable stands in for the program folder.
    if (DM)
        return DM->PrgFile(Name);
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + Name;
}

QString SettingsFile()
{
    return ProgramFile(QStringLiteral("piclibsettings.xml"));
}

QString SymbolFolder()
{
    return ProgramFile(QStringLiteral("png_objects"));
}

} // namespace

TFrame_PicLibHorz::TFrame_PicLibHorz(QWidget *AOwner, TDoSelectSymbol ADoSelectSymbol)
    : QWidget(AOwner)
    , FDoSelectSymbol_in_Editor(std::move(ADoSelectSymbol))
{
    // CreateControls must precede the two loads after it, which fill its combo box and grids.
    LoadPngSizes();
    CreateControls();
    LoadCategories();
    ConnectControls();
    LoadLastSelectedPics();
}

TFrame_PicLibHorz::~TFrame_PicLibHorz()
{
    try {
        // The gauges can still be read here: Qt deletes child widgets after this body has run.
        RememberSymbolSize(SymbolOnShow());
        SavePngSizes();
    } catch (...) {
        // A destructor has no caller to tell; the sizes of this session are
        // then not stored.
    }
}

QString TFrame_PicLibHorz::SymbolOnShow() const
{
    return Image_PNGObject->toolTip();
}

void TFrame_PicLibHorz::SetFocusSearch()
{
    FFrame_PicLibImages->Edit_Suche->setFocus();
}

void TFrame_PicLibHorz::LoadCategories()
{
    // The index changes below send no signal, so the grid is filled once, by the call at the end.
    const QSignalBlocker Quiet(ComboBox_Category);
    ComboBox_Category->clear();
    ComboBox_Category->addItem(AllCategories);
    // Entry 0 of the box is "All", so folder i of FPNGDirList stands at index i + 1;
    // LoadCategoryImages relies on this shift.
    ListSubFolders(SymbolFolder(), FPNGDirList);
    for (const QString &Folder : std::as_const(FPNGDirList))
        ComboBox_Category->addItem(LastPathComponent(Folder));
    ComboBox_Category->setCurrentIndex(0);
    LoadCategoryImages();
}

// PNG files lying in "png_objects" itself belong to no category and are
// never shown.
void TFrame_PicLibHorz::LoadCategoryImages()
{
    const int Category = ComboBox_Category->currentIndex();
    // Index 0, or -1 for no selection, takes every folder; index 3 takes FPNGDirList[2].
    const QStringList Folders = Category <= 0 ? FPNGDirList : QStringList { FPNGDirList.value(Category - 1) };
    QStringList Files;
    for (const QString &Folder : Folders) {
        QStringList InFolder;
        ListFiles(Folder, QStringLiteral("*.png"), InFolder, lfmFullPath);
        Files << InFolder;
    }
    // Whole paths are compared without regard to case, so under "All" the files are ordered by
    // folder first and by name within it.
    std::stable_sort(Files.begin(), Files.end(),
        [](const QString &A, const QString &B) { return A.compare(B, Qt::CaseInsensitive) < 0; });
    FFrame_PicLibImages->LoadSpecificImages(Files);
}

void TFrame_PicLibHorz::CategoryChanged()
{
    LoadCategoryImages();
    SetFocusSearch();
}

void TFrame_PicLibHorz::SelectSymbol(const QImage &SelectedBitmap, const QString &PathFileName, bool SaveAsLast)
{
    // The tile that handed the path on may go when the grid is filled again.
    const QString Path = PathFileName;
    // Must come before the tool tip changes, because the gauge still shows the size of the symbol
    // named there.
    RememberSymbolSize(SymbolOnShow());
    // The id drops the folder and the last suffix: "trees/oak.old.png" gives "oak.old". Files of
    // the same name in two categories therefore share one size.
    const QString Id = QFileInfo(Path).completeBaseName();
    Image_PNGObject->setToolTip(Id);
    {
        // Moving the gauges would redraw the preview with a half-changed state, such as the old
        // picture at the new size. The blockers end with this scope, and UpdatePreview then runs
        // once.
        const QSignalBlocker QuietSize(GaugeBar_Scale);
        const QSignalBlocker QuietRotate(GaugeBar_Rotate);
        RecallSymbolSize(Id);
        if (SaveAsLast) {
            PutFirstOfLastPics(FLastSelectedPics, Path);
            ShowLastSelectedPics();
        }
        FSelectedBitmap.Assign(SelectedBitmap);
        GaugeBar_Rotate->setValue(0);
    }
    UpdatePreview();
    if (FDoSelectSymbol_in_Editor)
        FDoSelectSymbol_in_Editor();
}

void TFrame_PicLibHorz::RememberSymbolSize(const QString &Id)
{
    StoreSymbolSize(FPngItemSettings, Id, GaugeBar_Scale->value());
}

void TFrame_PicLibHorz::RecallSymbolSize(const QString &Id)
{
    // A symbol without a stored size keeps the gauge where the previous symbol left it.
    if (const std::optional<int> Zoom = StoredSymbolSize(FPngItemSettings, Id))
        GaugeBar_Scale->setValue(*Zoom);
}

// A pick whose picture could not be decoded leaves the preview empty, so
// that the editor never stamps the symbol picked before it.
void TFrame_PicLibHorz::UpdatePreview()
{
    Label_PngRotate->setText(QStringLiteral("Rotate (%1):").arg(GaugeBar_Rotate->value()));
    Label_PngSize->setText(QStringLiteral("Size (%1):").arg(GaugeBar_Scale->value()));
    FPreviewBitmap = FSelectedBitmap.Empty()
        ? TBitmap32()
        : RenderPreview(FSelectedBitmap, GaugeBar_Rotate->value(), GaugeBar_Scale->value());
    if (FPreviewBitmap.Empty())
        Image_PNGObject->clear();
    else
        Image_PNGObject->setPixmap(QPixmap::fromImage(FPreviewBitmap.Image()));
}

void TFrame_PicLibHorz::TurnLeft()
{
    // The preview follows through the gauge's valueChanged signal.
    GaugeBar_Rotate->setValue(TurnLeftPosition(GaugeBar_Rotate->value()));
}

void TFrame_PicLibHorz::OpenFolder() const
{
    OpenInShell(SymbolFolder());
}

void TFrame_PicLibHorz::ShowLastSelectedPics()
{
    FFrame_PicLibImagesLast->LoadSpecificImages(FLastSelectedPics);
}

void TFrame_PicLibHorz::LoadLastSelectedPics()
{
    const std::optional<QDomDocument> Document = ReadPicLibSettings(SettingsFile());
    if (!Document)
        return;
    // A settings file without a list of last picks leaves the present list and grid as they are.
    if (std::optional<QStringList> Pics = LastUsedPics(*Document)) {
        FLastSelectedPics = std::move(*Pics);
        ShowLastSelectedPics();
    }
}

TWriteResult TFrame_PicLibHorz::SaveLastSelectedPics() const
{
    // Hands over an edit of the document rather than a new document, as SavePngSizes does for the
    // sizes.
    return UpdatePicLibSettings(
        SettingsFile(), [this](QDomDocument &Document) { PutLastUsedPics(Document, FLastSelectedPics); });
}

void TFrame_PicLibHorz::LoadPngSizes()
{
    // Cleared first, so an unreadable file leaves no sizes behind.
    FPngItemSettings.clear();
    if (const std::optional<QDomDocument> Document = ReadPicLibSettings(SettingsFile()))
        FPngItemSettings = PngSizes(*Document);
}

TWriteResult TFrame_PicLibHorz::SavePngSizes() const
{
    return UpdatePicLibSettings(
        SettingsFile(), [this](QDomDocument &Document) { PutPngSizes(Document, FPngItemSettings); });
}
