#pragma once

#include "writeservice.h"

#include "freenotice.h"
#include "layerimg.h"
#include "rect.h"
#include "xyspot.h"

#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class QDomElement;
class TLayerConfig;

// A layer stored in a folder: caption, PNG layers, pictures, picture groups,
// quick spots, embedded-graphic markers and note, all read from the folder
// and its "config.xml". The layer owns every object of its lists. Index
// arguments are 0-based; an index out of range is the caller's error.
// Every layer the program loads is a main layer (TGSMainlayer).
class TGSLayer
{
public:
    virtual ~TGSLayer();

    TGSLayer(const TGSLayer &) = delete;
    TGSLayer &operator=(const TGSLayer &) = delete;

    int LayerID() const { return FLayerID; }
    const QString &LayerDir() const { return FLayerDir; }
    const QString &LayerDirName() const { return FLayerDirName; }
    const QString &Caption() const { return FCaption; }
    void SetCaption(const QString &Caption) { FCaption = Caption; }
    const QString &MainlayerPictureRelPathFileName() const { return FMainlayerPictureRelPathFileName; }
    const QString &configURL() const { return FconfigURL; }
    const QString &RTFNoticeFileNamePath() const { return FRTFNoticeFileNamePath; }
    void SetRTFNoticeFileNamePath(const QString &Path) { FRTFNoticeFileNamePath = Path; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool Visible) { FVisible = Visible; }
    const TRect &DefLayerSize() const { return FDefLayerSize; }
    const QString &ChangeTimeStamp() const { return FChangeTimeStamp; }
    // Called while the layer is freed.
    const TFreeNotice &FreeNotice() const { return FFreeNotice; }

    int LayerImgCount() const { return int(FTLayerImgs.size()); }
    TLayerImg *GetLayerImg(int Index) const { return FTLayerImgs.at(Index).get(); }
    int PictureGroupCount() const { return int(FPictureGroups.size()); }
    TPictureGroup *GetPictureGroup(int Index) const { return FPictureGroups.at(Index).get(); }
    int QuickSpotPictureCount() const { return int(FQuickSpotPictures.size()); }
    TQuickSpotPicture *GetQuickSpotPicture(int Index) const { return FQuickSpotPictures.at(Index).get(); }
    const QStringList &LayerPictures() const { return FLayerPictures; }
    int LayerPictureCount() const { return int(FLayerPictures.size()); }
    int EmbGraphsCount() const { return int(FEmbGraphs.size()); }
    const QString &GetEmbGraph(int Index) const { return FEmbGraphs.at(Index); }

    // Re-read the picture groups; the number of sub-folders of "pictures".
    // Their malformed names are one load's messages (loadmessages.h).
    int LoadSpotPictures();
    // Re-read the quick spots; the number of entries of "quickspot".
    int LoadQuickSpotPictures();
    // Re-read the names of the embedded-graphic markers; returns 0.
    int LoadEmbGraphs();
    // Re-read the JPEG files directly inside "pictures"; their number.
    int LoadLayerPictures();
    // Re-read the PNG-layer list from "config.xml"; the number of its entries.
    int LoadPNGLayers();

    // Brings the "pnglayers" list of "config.xml" in line with the folder's
    // PNG files (new files appended, gone ones removed), in the order of
    // PNGLayerList4Order (full paths) when given, writes the file and reloads
    // the PNG layers. Throws EKivoError when the file cannot be read or
    // written; the old file then stays as it was.
    void RebuildPNGLayerImages(const std::optional<QStringList> &PNGLayerList4Order = std::nullopt);
    // Writes a fully transparent PNG of the map's size to PNGFileName; the
    // result tells the caller whether it was written. The lists are not
    // changed.
    TWriteResult SaveNewPNGLayer(const QString &PNGFileName) const;
    // Stores the main-layer picture (relative to the program folder) in
    // "config.xml"; nothing happens without that file. Throws EKivoError
    // when the file cannot be read or written, and then changes nothing.
    void SetPicture(const QString &RelativJPEGPathFileName);
    // A new change time stamp: LayerID, "_", 14-digit local time, "_", a
    // random number below 1000.
    void SetChangeTimeStamp();

    // Sets the process-wide counter of created layers back to 0; the
    // layer-group management does so when it is created.
    static void ResetLayerCounter();

protected:
    // Loads the layer from LayerPath, reading its "config.xml" through Config,
    // which the main layer then reads on for its conditions.
    TGSLayer(const QString &LayerPath, const TRect &DefaultLayerSize, TLayerConfig &Config);

private:
    void ReadLayerConfig(TLayerConfig &Config);
    int LoadPNGLayers(TLayerConfig &Config);
    void CreateLayerImg(const QDomElement &Entry, const QString &Name);
    // The path of the fixed entry Name of the layer's folder, whatever the
    // letter case it has on disk.
    QString EntryPath(const QString &Name) const;
    // The PNG file a list entry names, as the rebuild compares it with the
    // folder's files; an entry that is not a plain name matches none.
    QString ListedPNGFile(const QString &Name) const;

    int FLayerID = 0;
    QString FLayerDir;
    QString FLayerDirName;
    QString FCaption;
    QString FMainlayerPictureRelPathFileName;
    QString FconfigURL;
    std::vector<std::unique_ptr<TLayerImg>> FTLayerImgs;
    QString FRTFNoticeFileNamePath;
    std::vector<std::unique_ptr<TPictureGroup>> FPictureGroups;
    QStringList FLayerPictures;
    std::vector<std::unique_ptr<TQuickSpotPicture>> FQuickSpotPictures;
    bool FVisible = false;
    TRect FDefLayerSize;
    QStringList FEmbGraphs;
    QString FChangeTimeStamp;
    TFreeNotice FFreeNotice;
};

// Shows "Exception message = " followed by Text in a message box (a load
// message, see loadmessages.h).
void ShowExceptionMessage(const QString &Text);
