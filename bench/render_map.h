#pragma once

#include <QString>
#include <QStringList>

// How large a generated benchmark map is and how many layer groups it has.
struct TRenderMapSize
{
    int Width = 4000;
    int Height = 3000;
    int GroupCount = 10;
    // The groups' PNG layers lie in the first group's main layer "M"
    // instead, in group order, and the map has that group alone.
    bool Stacked = false;

    // "16000x12000, 5 groups", or "16000x12000, 5 PNG layers in one group"
    QString Caption() const;
    // The background's bytes as a 32-bit ARGB bitmap: Width x Height x 4.
    double BackgroundBytes() const;
};

// The map size named by a program's first argument as WIDTHxHEIGHT:GROUPS
// ("16000x12000:5"), which is then taken out of the arguments; Default when
// the first argument names none.
TRenderMapSize TakeMapSize(int &Argc, char **Argv, TRenderMapSize Default);

// A large map for the rendering benchmarks: a photographic background of
// Size and GroupCount chained layer groups of one main layer "M" each; the
// first group also has a second main layer "N" (caption "Layer 0 second")
// to switch to. Every main layer holds one full-size PNG layer that is about
// 95 % transparent (strokes, text and symbols, drawn as on a 4000 x 3000 map
// and scaled to the map's size), two picture groups, two quick spots and an
// embedded-graphic marker. The first group's main layer must be selected;
// the others fit any selection and are selected by loading.
//
// Generating a large map takes long, so every map is kept under the system's
// temporary folder, in a folder named after its size and group count, and
// later runs reuse it. A map is generated into a folder of its own and takes
// its place only when complete, so an interrupted run leaves nothing half
// written to reuse.
class TRenderMap
{
public:
    explicit TRenderMap(TRenderMapSize Size);

    const TRenderMapSize &Size() const { return FSize; }
    // The program folder (config.xml, embgraph/) and, inside it, the map folder.
    const QString &ProgramFolder() const { return FProgramFolder; }
    QString MapFolder() const;
    QString BackgroundFile() const;
    // The PNG layers in drawing order, the first group's first.
    QStringList PngLayers() const;
    // The PNG layer of the first group's second main layer "N".
    QString SecondPngLayer() const;
    // "G00=M", the selection that shows every group.
    static QString FirstSelection();

private:
    TRenderMapSize FSize;
    QString FProgramFolder;
};

// The 4000 x 3000 map with 10 groups that most benchmarks share.
namespace RenderMap {

constexpr int Width = 4000;
constexpr int Height = 3000;
constexpr int GroupCount = 10;

const TRenderMap &Default();
const QString &ProgramFolder();
QString MapFolder();
QStringList PngLayers();
QString SecondPngLayer();
QString FirstSelection();

// Reads the PNG file Png with the image reader the program uses, the
// reference that the redraw benchmarks compare with.
void ReadPng(const QString &Png);

} // namespace RenderMap
