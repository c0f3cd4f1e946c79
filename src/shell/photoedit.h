#pragma once

class TForm_Photoshot;

// The picture viewer's "Edit Image": the shown picture in the layer editor
// without a background, and on OK the result saved as a JPEG of quality 80,
// over the shown file (after a question) or under a name the user chooses.
// The photo's metadata is kept; a write that fails says why and offers the
// save dialog again, so the edited picture is not lost.
void EditPhotoshotImage(TForm_Photoshot &Viewer);
