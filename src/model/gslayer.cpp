/*
 * Loads a map layer from its folder and writes changes back to the layer's config file. The
 * constructor reads the caption, the main picture and the PNG layer list from one shared
 * TLayerConfig, then scans the sub-folders for graphs and pictures. Entries that cannot be used
 * are left out, some with a message, so that the rest of the layer still loads. Changes go to the
 * XML file first and then to the fields, and RebuildPNGLayerImages reloads its list from the saved
 * file.
 */
#include "gslayer.h"

#include "bitmap32.h"
#include "bitmapio.h"
#include "fileaccess.h"
#include "fileutils.h"
#include "kivoerror.h"
#include "layerconfig.h"
#include "loaderrorlist.h"
#include "loadmessages.h"
#include "textutils.h"
#include "typedname.h"
#include "xmlutils.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

namespace {

// The number last given to a layer. The constructor counts it up first, so the first layer after a
// reset gets 1.
int LayerCounter = 0;

// The extension of a name: from its last "." on; empty without one.
QString ExtensionOf(const QString &Name)
{
    // Only the last "." counts: "a.b.jpg" gives ".jpg".
    const qsizetype Dot = Name.lastIndexOf(QLatin1Char('.'));
    return Dot < 0 ? QString() : Name.mid(Dot);
}

} // namespace

void ShowExceptionMessage(const QString &Text)
{
    ShowLoadMessage(QStringLiteral("Exception message = ") + Text);
}

TGSLayer::TGSLayer(const QString &LayerPath, const TRect &DefaultLayerSize, TLayerConfig &Config)
    : FLayerDir(LayerPath)
    , FLayerDirName(LastPathComponent(LayerPath))
    , FconfigURL(FindEntryIgnoringCase(LayerPath, QStringLiteral("config.xml")))
    , FRTFNoticeFileNamePath(FindEntryIgnoringCase(LayerPath, QStringLiteral("notice.rtf")))
    , FDefLayerSize(DefaultLayerSize)
{
    // An empty path stands for a layer without a notice file.
    if (!QFileInfo(FRTFNoticeFileNamePath).isFile())
        FRTFNoticeFileNamePath.clear();
    ReadLayerConfig(Config);
    LoadEmbGraphs();
    LoadPNGLayers(Config);
    LoadQuickSpotPictures();
    LoadSpotPictures();
    LoadLayerPictures();
    // Must come before SetChangeTimeStamp, which builds the number into the stamp.
    FLayerID = ++LayerCounter;
    SetChangeTimeStamp();
}

TGSLayer::~TGSLayer() = default;

void TGSLayer::ResetLayerCounter()
{
    LayerCounter = 0;
}

void TGSLayer::ReadLayerConfig(TLayerConfig &Config)
{
    // An EKivoError is shown here and goes no further, so the constructor carries on with the
    // folder scans. An element that is absent leaves its field as it was.
    try {
        const QDomElement Root = Config.Root();
        const QDomElement CaptionElement = Root.firstChildElement(QStringLiteral("caption"));
        if (!CaptionElement.isNull())
            FCaption = CaptionElement.text();
        const QDomElement Picture = Root.firstChildElement(QStringLiteral("mainlayerpic"));
        if (!Picture.isNull())
            FMainlayerPictureRelPathFileName = Picture.text();
    } catch (const EKivoError &Error) {
        ShowExceptionMessage(Error.Message());
    }
}

int TGSLayer::LoadPNGLayers()
{
    TLayerConfig Config(FconfigURL);
    return LoadPNGLayers(Config);
}

// Returns the number of entries in the list, not of layers loaded: with three entries, one of them
// lacking its file, the result is 3 while FTLayerImgs holds 2.
int TGSLayer::LoadPNGLayers(TLayerConfig &Config)
{
    FTLayerImgs.clear();
    int Result = 0;
    try {
        const QDomElement List = Config.Root().firstChildElement(QStringLiteral("pnglayers"));
        if (List.isNull())
            return 0;
        const QDomNodeList Entries = List.childNodes();
        Result = int(Entries.count());
        for (int I = 0; I < Entries.count(); ++I) {
            const QString Name = NodeText(Entries.at(I)).trimmed();
            if (!Name.isEmpty())
                CreateLayerImg(Entries.at(I).toElement(), Name);
        }
    } catch (const EKivoError &Error) {
        ShowExceptionMessage(Error.Message());
    }
    return Result;
}

void TGSLayer::CreateLayerImg(const QDomElement &Entry, const QString &Name)
{
    // The name becomes part of a path, so it is checked before any path is built from it.
    const QString Refusal = PlainNameRefusal(Name);
    if (!Refusal.isEmpty()) {
        AddToLoadErrorList(
            QStringLiteral("PNG layer %1 of %2 is left out: %3").arg(QuotedStr(Name), QuotedStr(FconfigURL), Refusal));
        return;
    }
    const QString Path = FindEntryIgnoringCase(FLayerDir, Name + QStringLiteral(".png"));
    const QString Problem = ReadProblemText(Path, TEntryKind::File,
        QStringLiteral("Auslesen png-Layer aus xml: ") + QuotedStr(Path) + QStringLiteral(" nicht gefunden!"));
    if (!Problem.isEmpty()) {
        AddToLoadErrorList(Problem);
        return;
    }
    auto Img = std::make_unique<TLayerImg>();
    Img->PNGImageFileNamePath = Path;
    // A caption attribute that is present but empty still wins over the name.
    Img->Caption = Entry.hasAttribute(QStringLiteral("caption")) ? Entry.attribute(QStringLiteral("caption")) : Name;
    Img->Visible = true;
    FTLayerImgs.push_back(std::move(Img));
    // Nr counts from 1 and NrIndex from 0, over accepted entries only: when the second of three is
    // left out, the third gets Nr 2 and NrIndex 1.
    FTLayerImgs.back()->Nr = int(FTLayerImgs.size());
    FTLayerImgs.back()->NrIndex = FTLayerImgs.back()->Nr - 1;
}

int TGSLayer::LoadSpotPictures()
{
    TLoadMessageScope Loading;
    FPictureGroups.clear();
    QStringList Folders;
    // Counts every sub-folder, also those whose group proves invalid and is not kept.
    const int Count = ListSubFolders(EntryPath(QStringLiteral("pictures")), Folders);
    for (const QString &Folder : Folders) {
        auto Group = std::make_unique<TPictureGroup>(Folder);
        if (Group->IsValid())
            FPictureGroups.push_back(std::move(Group));
    }
    Loading.ShowCollected();
    return Count;
}

int TGSLayer::LoadQuickSpotPictures()
{
    FQuickSpotPictures.clear();
    QStringList Entries;
    ListFiles(EntryPath(QStringLiteral("quickspot")), QStringLiteral("*"), Entries, lfmFullPath);
    for (const QString &Entry : Entries) {
        const QString Extension = ExtensionOf(LastPathComponent(Entry));
        // Names without any extension pass as well as ".jpg" in any letter case; the second
        // constructor argument below tells the two apart. The returned count includes the entries
        // skipped here.
        if (!Extension.isEmpty() && Extension.toLower() != QLatin1String(".jpg"))
            continue;
        FQuickSpotPictures.push_back(std::make_unique<TQuickSpotPicture>(Entry, Extension.isEmpty()));
    }
    return int(Entries.size());
}

int TGSLayer::LoadEmbGraphs()
{
    FEmbGraphs.clear();
    QStringList Names;
    ListFiles(EntryPath(QStringLiteral("embgraph")), QStringLiteral("*."), Names, lfmName);
    FEmbGraphs = Names;
    return 0;
}

int TGSLayer::LoadLayerPictures()
{
    ListFiles(EntryPath(QStringLiteral("pictures")), QStringLiteral("*.jpg"), FLayerPictures, lfmFullPath);
    return int(FLayerPictures.size());
}

// Rewrites the list of PNG layers to match the files in the folder. Entries already listed keep
// their order, unlisted files follow by name, and entries without a file are dropped. A given
// order then moves its paths to the front.
void TGSLayer::RebuildPNGLayerImages(const std::optional<QStringList> &PNGLayerList4Order)
{
    QDomDocument Document
        = QFileInfo(FconfigURL).isFile() ? LoadXmlDocument(FconfigURL) : NewXmlDocument(QStringLiteral("gslayer"));
    QDomElement List = ChildOrAppend(Document.documentElement(), QStringLiteral("pnglayers"));

    QStringList Wanted;
    // The old names must be collected before SetElementText empties the list below.
    for (QDomNode Entry = List.firstChild(); !Entry.isNull(); Entry = Entry.nextSibling())
        Wanted.append(ListedPNGFile(NodeText(Entry)));
    SetElementText(List, {});

    QStringList Files;
    ListFiles(FLayerDir, QStringLiteral("*.png"), Files, lfmFullPath);
    const QStringList Listed = Wanted;
    for (const QString &File : Files)
        if (!Listed.contains(File))
            Wanted.append(File);
    // Compares whole paths as text, which works because ListedPNGFile spells a file as ListFiles
    // does.
    Wanted.removeIf([&Files](const QString &Path) { return !Files.contains(Path); });

    if (PNGLayerList4Order) {
        QStringList Rest = Wanted;
        Wanted.clear();
        for (const QString &Path : *PNGLayerList4Order) {
            const qsizetype At = Rest.indexOf(Path);
            if (At >= 0) {
                Wanted.append(Path);
                // Marks the path as placed, so that the loop below adds just the remaining ones:
                // A, B, C with the order C, A becomes C, A, B.
                Rest[At].clear();
            }
        }
        for (const QString &Path : Rest)
            if (!Path.isEmpty())
                Wanted.append(Path);
    }

    for (const QString &Path : Wanted) {
        QDomElement Entry = Document.createElement(QStringLiteral("pnglayer"));
        // Strips only the last extension: "a.b.png" is stored as "a.b", to which CreateLayerImg
        // adds ".png" again.
        SetElementText(Entry, QFileInfo(Path).completeBaseName());
        List.appendChild(Entry);
    }
    // The document has to be on disk before LoadPNGLayers, which opens FconfigURL anew.
    ThrowOnFailure(SaveXmlDocument(Document, FconfigURL));
    LoadPNGLayers();
}

QString TGSLayer::EntryPath(const QString &Name) const
{
    return FindEntryIgnoringCase(FLayerDir, Name);
}

QString TGSLayer::ListedPNGFile(const QString &Name) const
{
    const QString File = Name + QStringLiteral(".png");
    // An accepted name takes the spelling found on disk, so "Trail" finds "trail.PNG". A refused
    // one is not looked up; its path is merely joined together.
    return PlainNameRefusal(Name).isEmpty() ? EntryPath(File) : FLayerDir + QLatin1Char('/') + File;
}

TWriteResult TGSLayer::SaveNewPNGLayer(const QString &PNGFileName) const
{
    // Right and Bottom serve as width and height, which fits a rectangle that starts at 0, 0.
    return SavePNGFromBitmap(TBitmap32(FDefLayerSize.Right, FDefLayerSize.Bottom), PNGFileName);
}

void TGSLayer::SetPicture(const QString &RelativJPEGPathFileName)
{
    // Without a config file nothing is written, and the field keeps its old value too.
    if (!QFileInfo(FconfigURL).isFile())
        return;
    QDomDocument Document = LoadXmlDocument(FconfigURL);
    SetElementText(ChildOrAppend(Document.documentElement(), QStringLiteral("mainlayerpic")), RelativJPEGPathFileName);
    ThrowOnFailure(SaveXmlDocument(Document, FconfigURL));
    // Set last, so that an exception while loading or saving leaves the old value in place.
    FMainlayerPictureRelPathFileName = RelativJPEGPathFileName;
}

void TGSLayer::SetChangeTimeStamp()
{
    // Two changes within one second would collide once in a thousand and
    // the map view would skip the redraw: the random part is drawn again.
    const QString Old = FChangeTimeStamp;
    // Layer 7 gets a stamp such as "7_20190313142501_42"; the number in front keeps layers with
    // different numbers apart.
    const QString Stem = QString::number(FLayerID) + QLatin1Char('_') + TimeStampText() + QLatin1Char('_');
    do
        FChangeTimeStamp = Stem + QString::number(QRandomGenerator::global()->bounded(1000));
    while (FChangeTimeStamp == Old);
}
