#pragma once

#include "model/editpath.h"

#include <QObject>
#include <QStringList>

#include <optional>
#include <vector>

class QAction;
class QListWidgetItem;
class TFrame_GSLayer;
class TGSMainlayer;

// Stores the main layer's PNG-layer list, rebuilt from its folder, in its
// config.xml, in the order of Order (full paths) when given; a file that
// cannot be read or written gives the reason.
TContentWrite RebuildPNGLayerList(TGSMainlayer &Mainlayer, const std::optional<QStringList> &Order = std::nullopt);

// The commands of a layer-group frame's PNG-layer menu: the selected PNG
// layer's folder and path, new PNG layers through the layer editor or as a
// blank file, deleting and editing a PNG layer, and reading the list again;
// and those of the PNG tab's buttons: moving a PNG layer up or down in the
// list and storing the list's order. Every change of the files refreshes
// the PNG list and reports the change; a failed write is shown in the error
// box and changes nothing else.
class TPNGLayerMenu : public QObject
{
public:
    explicit TPNGLayerMenu(TFrame_GSLayer &Frame);

    TPNGLayerMenu(const TPNGLayerMenu &) = delete;
    TPNGLayerMenu &operator=(const TPNGLayerMenu &) = delete;

private:
    using TMainlayerCommand = void (TPNGLayerMenu::*)(TGSMainlayer &);
    using TItemCommand = void (TPNGLayerMenu::*)(TGSMainlayer &, QListWidgetItem &);

    void AddCommands();
    void ConnectButtons();
    QAction *Add(const char *Caption, TMainlayerCommand Command);
    QAction *Add(const char *Caption, TItemCommand Command);
    void RunOnSelected(TMainlayerCommand Command);
    void RunOnSelectedItem(TItemCommand Command);
    QListWidgetItem *SelectedItem() const;
    void ApplyEnabling();

    void OpenPNGLayerDirectory(TGSMainlayer &Mainlayer, QListWidgetItem &Item);
    void CopyPathToClipboard(TGSMainlayer &Mainlayer, QListWidgetItem &Item);
    void NewPNGLayerEdit(TGSMainlayer &Mainlayer);
    void NewPNGLayerBlank(TGSMainlayer &Mainlayer);
    void DeletePNGLayer(TGSMainlayer &Mainlayer, QListWidgetItem &Item);
    void ReloadConfig(TGSMainlayer &Mainlayer);
    void EditPNGLayer(TGSMainlayer &Mainlayer, QListWidgetItem &Item);

    void MoveSelected(int Step);
    void SaveOrder(TGSMainlayer &Mainlayer);
    // Runs Write through the edit path; on success shows Announcement when
    // given, refills the PNG list and reports the change; a failed write
    // shows its reason.
    void Commit(TGSMainlayer &Mainlayer, const TContentWrite &Write, const QString &Announcement = {});

    TFrame_GSLayer &FFrame;
    // The items enabled only with a selected PNG item, and those enabled
    // with a checked radio item.
    std::vector<QAction *> FNeedItem;
    std::vector<QAction *> FNeedChecked;
};
