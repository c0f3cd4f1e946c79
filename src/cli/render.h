#pragma once

struct TMapRequest;
struct TRenderOptions;

// Runs "render": loads the map and applies the clicks (TCliSession), then
// writes the map composed as the map view shows it at full resolution
// (ComposeMap over the map's background) to the output file. Prints nothing
// on success. Throws ECliFailure when the map has no background, a group
// to hide or a click names a group or main layer that is not there, or the
// output cannot be written; EKivoError when the background or a PNG layer
// cannot be read.
void RunRender(const TMapRequest &Request, const TRenderOptions &Options);
