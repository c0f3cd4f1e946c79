#pragma once

#include <QJsonObject>

class QTextDocument;

// A note as JSON for scripts, kept stable:
// {"paragraphs": [{"text", "align": "left"|"center"|"right"|"justify",
//   "runs": [{"text", "bold", "italic", "underline", "size" (points),
//             "color" ("#rrggbb", null for the automatic colour), "font"}]}]}.
// A soft line break is U+2028 in the text, a tab U+0009. Neighbouring
// characters of equal formatting form one run; an empty paragraph has no
// runs, and an empty document is one empty paragraph.
QJsonObject NoteJson(const QTextDocument &Document);
