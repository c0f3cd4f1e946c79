#pragma once

#include <QIcon>
#include <QPixmap>

// The small pictures of the layer-group frames, drawn by the program.

// The link picture: the built-in picture "LINKPNG" (Linked) or "UNLINKPNG"
// through ResourcePictureHook, or a chain drawn here when that gives none.
QPixmap ChainPicture(bool Linked);
// Free-mode button: a funnel while the conditions filter the list, an open
// list while every main layer is listed.
QIcon FreeModePicture(bool Filtered);
// Visibility button: an open eye while the group is drawn, a struck-out one
// while it is hidden.
QIcon VisiblePicture(bool Shown);
// Copy button: two overlapping sheets.
QIcon CopyPicture();
