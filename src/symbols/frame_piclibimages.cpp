/*
 * Builds a searchable grid of symbols and tells its owner which one was clicked. Loading a list of
 * files makes one entry with its own tile per file; then, as after each change of the search text,
 * the entries are matched and the visible ones packed into consecutive slots. The entries own the
 * tiles while the tile area gets plain pointers to the visible ones, so that list must be emptied
 * before entries are destroyed. A click travels from the tile through SelectPic to the owner's
 * callback.
 */
#include "frame_piclibimages.h"

#include "piclibtilearea.h"

#include "model/fileutils.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QColor CreamColor(255, 251, 240);
constexpr int SearchStripHeight = 25;
constexpr int CountPanelHeight = 22;
constexpr int CountPanelWidth = 100;

} // namespace

TFrame_PicLibImages::TFrame_PicLibImages(
    QWidget *AOwner, TDoSelectPic DoSelectPNGImageFromLib, TPLAlign PicLibAlign, int ColRows, bool SaveAsLast)
    : QWidget(AOwner)
    , FColumns(PicLibAlign == piclibVert ? ColRows : 0)
    , FRows(PicLibAlign == piclibHorz ? ColRows : 0)
    , FDoSelectPNGImageFromLib(std::move(DoSelectPNGImageFromLib))
    , FPicLibAlign(PicLibAlign)
    , FSaveAsLast(SaveAsLast)
{
    CreateControls();
    // There are no entries yet, so this run serves to make the label read "0 Symbol(s) found".
    FilterImages(QString());
}

// The entries are members and go before the QWidget base deletes its child widgets, so the area a
// tile points to outlives the tile.
TFrame_PicLibImages::~TFrame_PicLibImages() = default;

void TFrame_PicLibImages::CreateControls()
{
    auto *Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    // The strip has to be made first: it creates Edit_Suche and, with piclibHorz, the
    // Panel_PicCount that the lines below use in both directions.
    Layout->addWidget(CreateSearchStrip());
    ScrollBox_Main = new QScrollArea(this);
    TileArea = new TPicLibTileArea(FPicLibAlign, FPicLibAlign == piclibVert ? FColumns : FRows);
    ScrollBox_Main->setWidget(TileArea);
    Layout->addWidget(ScrollBox_Main, 1);
    if (FPicLibAlign == piclibVert) {
        Panel_PicCount = new QLabel(this);
        Panel_PicCount->setFixedHeight(CountPanelHeight);
        Layout->addWidget(Panel_PicCount);
    }
    Panel_PicCount->setAlignment(Qt::AlignCenter);
    Panel_PicCount->setFrameShape(QFrame::Panel);
    Panel_PicCount->setFrameShadow(QFrame::Raised);
    connect(Edit_Suche, &QLineEdit::textChanged, this, &TFrame_PicLibImages::FilterImages);
}

QWidget *TFrame_PicLibImages::CreateSearchStrip()
{
    auto *Strip = new QWidget(this);
    Panel_Search = Strip;
    Strip->setFixedHeight(SearchStripHeight);
    auto *Layout = new QHBoxLayout(Strip);
    Layout->setContentsMargins(4, 1, 0, 1);
    Layout->addWidget(new QLabel(tr("Search:"), Strip));
    Edit_Suche = new QLineEdit(Strip);
    QPalette Cream = Edit_Suche->palette();
    Cream.setColor(QPalette::Base, CreamColor);
    Edit_Suche->setPalette(Cream);
    Layout->addWidget(Edit_Suche, 1);
    if (FPicLibAlign == piclibHorz) {
        Panel_PicCount = new QLabel(Strip);
        // Wide enough for a four-digit count in the font in use.
        const int CountWidth = Panel_PicCount->fontMetrics().horizontalAdvance(QStringLiteral("0000 Symbol(s) found"));
        Panel_PicCount->setFixedWidth(std::max(CountPanelWidth, CountWidth + 8));
        Layout->addWidget(Panel_PicCount);
    }
    return Strip;
}

void TFrame_PicLibImages::ReadOutImagesFromPath(const QString &PNGFilePath)
{
    QStringList Files;
    ListFiles(PNGFilePath, QStringLiteral("*.png"), Files, lfmFullPath);
    LoadSpecificImages(Files);
}

void TFrame_PicLibImages::LoadSpecificImages(const QStringList &ListOfFiles)
{
    TileArea->SetShownTiles({});
    FPicLibImages.clear();
    // Without the blocker, emptying a filled field would run FilterImages on the still empty list;
    // the call at the end filters once, when all entries are there.
    const QSignalBlocker Quiet(Edit_Suche);
    Edit_Suche->clear();
    FPicLibImages.reserve(ListOfFiles.size());
    for (const QString &File : ListOfFiles) {
        auto Entry = std::make_unique<TPicLibImage>();
        const QFileInfo Info(File);
        Entry->PathFileName = File;
        Entry->Filename = Info.fileName();
        Entry->Caption = Info.completeBaseName();
        Entry->LowerCaption = LowerCaseAscii(Entry->Caption);
        // The count is read before the entry is appended, so the first tile gets index 0 and the
        // number matches the entry's place in FPicLibImages.
        Entry->Frame_PicLibImage = std::make_unique<TFrame_PicLibImage>(
            TileArea, PicLibImageCount(),
            [this](const QImage &Bitmap, const QString &Path, bool SaveAsLast) { SelectPic(Bitmap, Path, SaveAsLast); },
            FSaveAsLast);
        FPicLibImages.push_back(std::move(Entry));
    }
    FilterImages(QString());
}

void TFrame_PicLibImages::FilterImages(const QString &Text)
{
    const QString Search = LowerCaseAscii(Text);
    for (const auto &Entry : FPicLibImages)
        Entry->Visible = CaptionMatches(Entry->LowerCaption, Search);
    PlaceVisibleEntries();
}

// Gives each visible entry the next slot and its tile the picture and the
// name; hides the tiles of the others.
void TFrame_PicLibImages::PlaceVisibleEntries()
{
    std::vector<TFrame_PicLibImage *> Shown;
    for (const auto &Entry : FPicLibImages) {
        TFrame_PicLibImage &Tile = *Entry->Frame_PicLibImage;
        Tile.Shown = Entry->Visible;
        if (!Entry->Visible)
            continue;
        // The number of tiles placed so far is the slot, so hidden entries leave no hole: with
        // piclibVert and 3 columns, the fourth visible entry takes slot 3 and stands at (0, 101).
        Entry->Position = TileArea->Layout().Position(static_cast<int>(Shown.size()));
        // A picture is decoded when its entry is first visible; on later searches the tile finds
        // the same path and returns at once.
        Tile.LoadPNGImage(Entry->PathFileName);
        Tile.Edit_Name = Entry->Caption;
        Tile.Pos = Entry->Position;
        Shown.push_back(&Tile);
    }
    // Counted before the move, which may leave Shown empty.
    const int Found = static_cast<int>(Shown.size());
    TileArea->SetShownTiles(std::move(Shown));
    Panel_PicCount->setText(QString::number(Found) + QStringLiteral(" Symbol(s) found"));
}

void TFrame_PicLibImages::SelectPic(const QImage &SelectedBitmap, const QString &PathFileName, bool SaveAsLast) const
{
    if (FDoSelectPNGImageFromLib)
        FDoSelectPNGImageFromLib(SelectedBitmap, PathFileName, SaveAsLast);
}
