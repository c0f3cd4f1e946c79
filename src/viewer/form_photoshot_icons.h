#pragma once

#include <QPixmap>

// The viewer's 16 × 16 pictures, drawn by the program: 0 is an arrow
// pointing up (the button panel is folded away; a click unfolds it), 1 an
// arrow pointing down (the panel is shown; a click folds it). Any other
// index gives a null pixmap.
QPixmap PhotoshotImageList16(int Index);
