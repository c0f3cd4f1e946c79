#pragma once

#include "model/editpath.h"

#include <QObject>

#include <vector>

class QAction;
class QString;
class TFrame_GSLayer;
class TGSMainlayer;
class TQuickSpotPicture;
class TXYSpot;

// The commands of a layer-group frame's quick-spot menu: show the selected
// quick spot, open the main layer's "quickspot" folder, place new quick
// spots with or without a picture, and delete, move and rename the selected
// one. Renames never replace a file: a name taken already leaves both files
// as they were and says so.
class TQuickSpotMenu : public QObject
{
public:
    explicit TQuickSpotMenu(TFrame_GSLayer &Frame);

    // The user has chosen the new position and name of Spot, a quick spot
    // of Mainlayer: its file takes the name Name (its extension kept), and
    // Mainlayer's quick spots are read again, whichever main layer is
    // selected now.
    void PostQuickSpotMove(TGSMainlayer *Mainlayer, const QString &Name, TXYSpot *Spot);

private:
    using TCommand = void (TQuickSpotMenu::*)(TGSMainlayer &);
    using TSpotCommand = void (TQuickSpotMenu::*)(TGSMainlayer &, TQuickSpotPicture &);

    void AddCommands();
    QAction *Add(const char *Caption, TCommand Command);
    QAction *AddOnSpot(const char *Caption, TSpotCommand Command);
    void ApplyEnabling();
    TQuickSpotPicture *SelectedQuickSpot() const;

    void ShowQuickSpot(TGSMainlayer &Mainlayer, TQuickSpotPicture &Spot);
    void OpenQuickspotDirectory(TGSMainlayer &Mainlayer);
    void AddQuickSpot(TGSMainlayer &Mainlayer);
    void AddQuickSpotPicture(TGSMainlayer &Mainlayer);
    void DeleteQuickSpot(TGSMainlayer &Mainlayer, TQuickSpotPicture &Spot);
    void ChangePositionOrName(TGSMainlayer &Mainlayer, TQuickSpotPicture &Spot);
    void RenameQuickspotPicture(TGSMainlayer &Mainlayer, TQuickSpotPicture &Spot);
    void ReloadQuickSpotPictures(TGSMainlayer &Mainlayer);

    // Reads Mainlayer's quick spots again and, while it is the selected
    // one, refills the list; the list never keeps items of freed spots.
    void ReadQuickSpotsAgain(TGSMainlayer &Mainlayer);
    // Changes Mainlayer's quick-spot files through the edit path; the map
    // is redrawn only after Write succeeded.
    TWriteResult CommitQuickSpotChange(TGSMainlayer &Mainlayer, const TContentWrite &Write);

    TFrame_GSLayer &FFrame;
    // The items enabled only with a selected quick spot.
    std::vector<QAction *> FNeedItem;
    QAction *FAddPicture = nullptr;
};
