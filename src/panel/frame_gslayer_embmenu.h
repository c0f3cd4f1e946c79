#pragma once

#include <QObject>

class TFrame_GSLayer;
class TGSMainlayer;
class TXYSpot;

// The commands of a layer-group frame's embedded-graphic menu: place a
// graphic of the program's symbol folder on the map, and delete a placed
// one. A placed graphic is an empty marker file "graphic@x-y" in the main
// layer's "embgraph" folder; the map draws the graphic at that position.
class TEmbeddedGraphicMenu : public QObject
{
public:
    explicit TEmbeddedGraphicMenu(TFrame_GSLayer &Frame);

    // Writes the empty marker Value "@" Name (Value the graphic's name, Name
    // the position "x-y") into Mainlayer's "embgraph" folder, created when
    // missing, and reads Mainlayer's markers again. An existing marker is
    // emptied; a graphic name that cannot start a marker writes nothing.
    void PostEmbeddedGraphic(TGSMainlayer *Mainlayer, const QString &Name, TXYSpot *Spot, const QString &Value);
    // Touches Mainlayer, reads its markers again and reports the change.
    void ReloadEmbeddedGraphs(TGSMainlayer &Mainlayer);

private:
    void SetGraphic();
    void DeleteGraphic();
    // Reads Mainlayer's markers again and refills the list when it is the
    // selected main layer.
    void RereadMarkers(TGSMainlayer &Mainlayer);
    void DeleteMarker(const QString &Marker);

    TFrame_GSLayer &FFrame;
};
