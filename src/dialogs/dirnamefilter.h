#pragma once

#include <QString>

// The characters a main layer's folder name may hold: "-", "_", digits,
// the letters A to Z and a to z, and U+00C0 to U+00FF. A blank becomes "_".

// Text with every blank turned into "_" and every other character that a
// folder name may not hold dropped.
QString FilteredDirName(const QString &Text);

// The folder name that follows a new main layer's caption: Prefix and
// Caption filtered, then A to Z lowered (other letters stay as they are).
// "su019_" and "Old Mill (1900)" give "su019_old_mill_1900".
QString AutomaticDirName(const QString &Prefix, const QString &Caption);
