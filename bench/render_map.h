#pragma once

#include <QString>
#include <QStringList>

// A large map for the rendering benchmarks, written once into a temporary
// folder that lives until the program ends: a 4000 x 3000 photographic
// background and GroupCount chained layer groups of one main layer "M"
// each; the first group also has a second main layer "N" (caption "Layer 0
// second") to switch to. Every main layer holds one full-size PNG layer
// that is about 95 % transparent (strokes, text and symbols), two picture
// groups, two quick spots and an embedded-graphic marker. The first group's
// main layer must be selected; the others fit any selection and are
// selected by loading.
namespace RenderMap {

constexpr int Width = 4000;
constexpr int Height = 3000;
constexpr int GroupCount = 10;

// The program folder (config.xml, embgraph/) and, inside it, the map folder.
const QString &ProgramFolder();
const QString &MapFolder();
// The PNG layers in drawing order, the first group's first.
QStringList PngLayers();
// The PNG layer of the first group's second main layer "N".
QString SecondPngLayer();
// "G00=M", the selection that shows every group.
QString FirstSelection();

} // namespace RenderMap
