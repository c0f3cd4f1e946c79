#pragma once

#include <functional>
#include <memory>

class QString;
class TFrame_GSLayers;
class TFrame_MainImage32;
class TLayerGroup;
class TLayerGroupMgmt;
class TMap;
class TMapDocument;

// A map loaded as the main window loads one: the document reads the map
// folder, the layer-group panel reports every change, the map view is built
// for the document and the panel then shows which groups its frames hide.
// A test leaves out the steps it does not need. Owns what it creates and
// frees it in reverse: the view it made, the panel, the document.
class TMapLoading
{
public:
    TMapLoading();
    ~TMapLoading();

    TMapLoading(const TMapLoading &) = delete;
    TMapLoading &operator=(const TMapLoading &) = delete;

    // Reads the map folder into the document; the folder must have "layers".
    void ReadMap(const QString &MapFolderPath);
    // The panel of the document's groups; every change it reports runs OnChange.
    void CreatePanel(std::function<void()> OnChange);
    // Builds View for the document, or a view of its own when View is null,
    // and lets the panel, if any, show which groups are hidden.
    void BuildView(TFrame_MainImage32 *View = nullptr);
    // The whole load: a panel whose changes redraw the view, then the view.
    void LoadAsMainWindow(TFrame_MainImage32 *View = nullptr);

    const TMap &Map() const;
    TLayerGroupMgmt &Mgmt() const;
    // The group stored in folder Dir ("MainLayerGroup" for the global group
    // once a view was built), or null.
    TLayerGroup *Group(const QString &Dir) const;

    std::unique_ptr<TMapDocument> Document;
    std::unique_ptr<TFrame_GSLayers> Panel;
    TFrame_MainImage32 *View = nullptr;

private:
    std::unique_ptr<TFrame_MainImage32> FOwnedView;
};
