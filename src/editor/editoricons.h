#pragma once

#include <QIcon>

// The pictures of the editor's toolbar and of its full-view button, drawn
// by the program itself, 48 pixels square.
enum class TEditorIcon {
    Commit,
    Reload,
    Undo,
    Redo,
    Rubber,
    Brush,
    Line,
    Circle,
    Rectangle,
    Object,
    Text,
    Number,
    InsertPNG,
    PasteJPEG,
    PasteClipboard,
    ClearAll,
    FullView,
};

QIcon EditorIcon(TEditorIcon Which);
