#pragma once

struct TDrawRequest;

// Runs "draw": onto a transparent picture of the given size, or onto the
// picture read from the --onto file, draws each shape as the layer editor
// does: one DrawStyledLine (for a path one DrawLineBetween a segment) into a
// cleared working layer of the picture's size, which is then drawn onto the
// picture by the blend rule. A line and a path are open; a circle is the
// ellipse outline of its rectangle, a rectangle the rounded rectangle of the
// rectangle tool, both closed and with their corners in any order. The draw
// colours are the colour values with their alpha replaced by the alpha
// gauge's. The pattern style takes the --pattern file, or the first pattern
// of the program folder as the editor does when it opens. Writes the
// picture with its alpha to the output file as PNG; prints nothing on
// success. Throws ECliFailure when the --onto picture or the pattern cannot
// be read, or the output cannot be made or written.
void RunDraw(const TDrawRequest &Request);
