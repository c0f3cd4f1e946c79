/*
 * Draws the requested shapes one after another onto a single picture and saves it as PNG. RunDraw
 * prepares the target and the shared drawing values first, so an unreadable picture or pattern
 * ends the command before anything is drawn. Each shape then passes through a working layer of its
 * own content, and the file is written once, after the last shape.
 */
#include "draw.h"

#include "cliarguments.h"
#include "clifailure.h"

#include "editor/lineobject.h"
#include "editor/patternfolder.h"
#include "editor/shapeoutlines.h"
#include "editor/styledline.h"

#include "model/bitmap32.h"
#include "model/bitmapio.h"
#include "model/picturememory.h"
#include "model/picturereader.h"
#include "model/textutils.h"

#include <QCoreApplication>

namespace {

// What every shape is drawn with.
struct TDrawing
{
    TLineStyleSettings Style;
    QRgb C1 = 0;
    QRgb C2 = 0;
    TBitmap32 Pattern;
};

QRgb DrawColor(QRgb Slot, int Alpha)
{
    // Slot 0xFF102030 with Alpha 128 gives 0x80102030: the colour bits stay and the slot's own
    // alpha is dropped.
    return (Slot & RGB_MASK) | (QRgb(Alpha) << 24);
}

TBitmap32 Target(const TDrawRequest &Request)
{
    TBitmap32 Picture;
    if (Request.OntoFile.isEmpty()) {
        // Asked before SetSize, so a size that is refused ends the command with a message instead
        // of an attempt to allocate it.
        const QString Problem = PictureMemoryProblem(Request.OutputFile, Request.Size);
        if (!Problem.isEmpty())
            throw ECliFailure(ExitOutputNotWritten, Problem);
        Picture.SetSize(Request.Size.width(), Request.Size.height());
        return Picture;
    }
    TPicture Read = ReadPicture(Request.OntoFile, TPictureKind::MapPicture);
    if (!Read.Ok())
        throw ECliFailure(ExitMapNotLoaded, Read.Error);
    Picture.Assign(std::move(Read.Image));
    return Picture;
}

// Runs whatever the line style is, so a --pattern file that cannot be read fails the command even
// when the style does not use it. Without any pattern in the program folder the bitmap stays as
// constructed.
TBitmap32 Pattern(const TDrawRequest &Request)
{
    TBitmap32 Picture;
    if (!Request.PatternFile.isEmpty()) {
        const QString Problem = LoadPatternFile(Request.PatternFile, Picture);
        if (!Problem.isEmpty())
            throw ECliFailure(ExitMapNotLoaded, Problem);
        return Picture;
    }
    const QString ProgramFolder = QCoreApplication::applicationDirPath();
    const QStringList Names = PatternNames(ProgramFolder);
    if (!Names.isEmpty())
        LoadPattern(ProgramFolder, Names.front(), Picture);
    return Picture;
}

void DrawShape(TBitmap32 &Layer, const TDrawShape &Shape, const TDrawing &Drawing)
{
    using TKind = TDrawShape::TKind;
    TLineObject Line;
    if (Shape.Kind == TKind::Path) {
        // Starts at 1 because each segment needs the point before it: three points give two
        // segments. The same Line object goes into every call.
        for (qsizetype I = 1; I < Shape.Points.size(); ++I)
            DrawLineBetween(Layer, Line, Shape.Points[I - 1], Shape.Points[I], Drawing.Style, Drawing.C1, Drawing.C2,
                Drawing.Pattern);
        return;
    }
    if (Shape.Kind == TKind::Line)
        Line.SetPoints(Shape.Points);
    else if (Shape.Kind == TKind::Circle)
        Line.SetPoints(EllipseOutline(Shape.Points[0], Shape.Points[1]));
    else {
        // Corners (10,20) and (4,5) become top left (4,5) and bottom right (10,20).
        const QRectF Rect = QRectF(Shape.Points[0], Shape.Points[1]).normalized();
        Line.SetPoints(RoundedRectOutline(Rect.topLeft(), Rect.bottomRight(), RectangleToolRounding));
    }
    Line.SetClosed(Shape.Kind != TKind::Line);
    DrawStyledLine(Layer, Line, Drawing.Style, Drawing.C1, Drawing.C2, Drawing.Pattern);
}

void Save(const TBitmap32 &Picture, const QString &File)
{
    const TWriteResult Result = SavePNGFromBitmap(Picture, File);
    if (!Result.Ok())
        throw ECliFailure(
            ExitOutputNotWritten, QStringLiteral("cannot write %1: %2").arg(QuotedStr(File), Result.Why()));
}

} // namespace

void RunDraw(const TDrawRequest &Request)
{
    TBitmap32 Picture = Target(Request);
    const TDrawing Drawing { Request.Style, DrawColor(Request.Color1, Request.Alpha),
        DrawColor(Request.Color2, Request.Alpha), Pattern(Request) };
    TBitmap32 Working(Picture.Width(), Picture.Height());
    Working.DrawMode = TDrawMode::dmBlend;
    for (const TDrawShape &Shape : Request.Shapes) {
        // Without this the earlier shapes would still be in the layer and be blended onto the
        // picture again.
        Working.Clear();
        DrawShape(Working, Shape, Drawing);
        Picture.Draw(0, 0, Working);
    }
    Save(Picture, Request.OutputFile);
}
