#pragma once

#include <functional>

class TForm_LayerEditor32;

// Runs Edit on the layer editor once it is shown modally, then leaves it
// with "OK" or "Cancel".
void WhenEditorShows(const std::function<void(TForm_LayerEditor32 &)> &Edit, bool Ok);

// "Clear the layer", its question answered by the first Yes queued: the
// edited picture becomes transparent.
void ClearTheLayer(TForm_LayerEditor32 &Editor);
