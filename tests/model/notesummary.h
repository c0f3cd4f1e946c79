#pragma once

#include <QString>

class QTextDocument;

// A note's paragraphs and runs in one line each, from its JSON form, so
// that a test states them briefly: "center:[Hello ]{b}[world]{i,s14,#ff0000,Courier New}".
// A paragraph's alignment leads unless it is left; each run is its text in
// brackets and, in braces, what differs from 12-point automatic-colour
// DefaultFont: b, i, u, sN (points), the colour, the font. Paragraphs are
// joined by "\n".
QString NoteSummary(const QTextDocument &Document, const QString &DefaultFont = QStringLiteral("Arial"));
