#pragma once

class QWidget;

// Gives AForm the configured colours of the data module (Color_Panel and
// Color_Label of DM->FPrgConfig; a data module must exist):
// - the window itself, its panels (plain QFrame or QWidget containers), scroll
//   areas, group boxes and splitters get Color_Panel as background; panels
//   paint it themselves from then on and keep their own text colour;
// - labels get Color_Label as text and Color_Panel as background.
// Only the window's own controls change: the walk stops at embedded panels
// (classes named "TFrame_..."), which colour their controls themselves, and
// at other windows parented to AForm. Other controls keep their colours.
void FitColor(QWidget *AForm);
