#pragma once

#include "editor/linestylesettings.h"

#include <QByteArray>
#include <QPolygonF>
#include <QRgb>
#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

// One click that the command line asks for, applied in command-line order:
// free mode on for a group, or the selection of one of its main layers.
struct TClickStep
{
    enum class TKind { FreeMode, Select };

    TKind Kind = TKind::Select;
    QString GroupDir; // the layer group's folder name; "MainLayerGroup" is the global group
    QString MainlayerDir; // the main layer's folder name (Select only)
};

// The map that every command loads, and the clicks made on it:
// "MAPFOLDER [--program-folder DIR] [--free G]... [--select G=M]...".
struct TMapRequest
{
    QString MapFolder;
    QString ProgramFolder; // empty: the folder of the executable
    std::vector<TClickStep> Steps;
};

// The options of "render": "[--no-boxes] [--describe] [--hide G]... -o OUT".
struct TRenderOptions
{
    bool WithBoxes = true;
    bool WithDescriptions = false;
    QStringList HiddenGroups; // folder names, "MainLayerGroup" for the global group
    QString OutputFile;
    QByteArray OutputFormat; // "png" or "jpeg", from the output file's extension
};

// The forms "note" writes a note in.
enum class TNoteFormat { Json, Html, Text, Rtf };

// The arguments of "note": "FILE [--to json|html|txt|rtf] [-o OUT]".
struct TNoteRequest
{
    QString File;
    TNoteFormat Format = TNoteFormat::Json;
    QString OutputFile; // empty: standard output
};

// One shape of "draw", drawn as the editor's tool of that name draws it.
struct TDrawShape
{
    enum class TKind { Line, Circle, Rect, Path };

    TKind Kind = TKind::Line;
    // The points of a line or path; the two corners of a circle or rectangle.
    QPolygonF Points;
};

// The arguments of "draw": "(--size WxH | --onto LAYER.png) SHAPE...
// [OPTIONS] -o OUT.png". The options hold for every shape.
struct TDrawRequest
{
    QSize Size; // --size; invalid when drawing onto a picture
    QString OntoFile; // --onto
    std::vector<TDrawShape> Shapes; // in drawing order
    TLineStyleSettings Style;
    int Alpha = 255; // the alpha gauge, 10 to 255
    QRgb Color1 = 0; // the colour slots, their alpha replaced by Alpha
    QRgb Color2 = 0;
    QString PatternFile; // empty: the program folder's first pattern
    QString OutputFile;
};

enum class TCliCommand { Dump, Render, Note, Draw };

// A parsed command line: the command, the map it works on and, for
// "render", its options; for "note" the note's arguments; for "draw" what
// to draw.
struct TCliRequest
{
    TCliCommand Command = TCliCommand::Dump;
    TMapRequest Map;
    TRenderOptions Render; // render only
    TNoteRequest Note; // note only
    TDrawRequest Draw; // draw only
};

// The usage lines printed with every argument error.
QString UsageText();

// Parses the arguments after the program name. Throws ECliFailure with
// ExitBadArguments naming the problem when they do not form a command.
TCliRequest ParseArguments(const QStringList &Arguments);
