#pragma once

#include "common/maploading.h"
#include "render_map.h"

class QRadioButton;
class TFrame_MainImage32;
class TMapDocument;

// A benchmark map of render_map.h, the shared one unless told, loaded as the main window loads a map:
// the management reads the layer groups, the layer-group panel reports
// every change to the map view's Draw, and the view is built. The map has
// no global group to select, so the user's first click, on the first
// group's "M", draws the map for the first time: every group; then the
// window's first paint composes what it shows. The view is
// not owned and outlives the session, as the main window's view outlives
// every map loaded into it.
class TBrowseSession
{
public:
    explicit TBrowseSession(TFrame_MainImage32 &View, const TRenderMap &Map = RenderMap::Default());

    // The radio item of the first group's main layer Index (0 "M", 1 "N"),
    // whose click() selects it as a user's click does.
    QRadioButton &FirstGroupItem(int Index) const;
    // The map loaded, as the view shows it.
    const TMapDocument &Document() const { return *FLoading.Document; }

private:
    TMapLoading FLoading;
};

// The main of a benchmark on the shared map with the real panel and view:
// offscreen, the map generated, the program folder's data module, then the
// benchmarks, ending with the ratio Measured / Reference.
int RunBrowseBenchmarks(int &Argc, char **Argv, const char *Measured, const char *Reference);
