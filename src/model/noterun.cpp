/*
 * Reduces a Qt character format to the properties notes keep, taking font and size from the
 * document where the format sets none.
 */
#include "noterun.h"

#include <QTextCharFormat>
#include <QTextDocument>

namespace {

constexpr double DefaultPoints = 12;

QString FontFamily(const QTextCharFormat &Format, const QTextDocument &Document)
{
    const QStringList Families = Format.fontFamilies().toStringList();
    if (!Families.isEmpty() && !Families.front().isEmpty())
        return Families.front();
    return Document.defaultFont().family();
}

double PointSize(const QTextCharFormat &Format, const QTextDocument &Document)
{
    if (Format.fontPointSize() > 0)
        return Format.fontPointSize();
    // pointSizeF is -1 for a font sized in pixels; DefaultPoints then stands in.
    const double Default = Document.defaultFont().pointSizeF();
    return Default > 0 ? Default : DefaultPoints;
}

} // namespace

TNoteRunFormat NoteRunFormat(const QTextCharFormat &Format, const QTextDocument &Document)
{
    TNoteRunFormat Run;
    Run.Font = FontFamily(Format, Document);
    Run.Points = PointSize(Format, Document);
    // Weights above Medium (500) count as bold, so a semi-bold 600 does too.
    Run.Bold = Format.fontWeight() > QFont::Medium;
    Run.Italic = Format.fontItalic();
    Run.Underline = Format.fontUnderline();
    // A format without a text colour has no brush, and Color stays empty.
    if (Format.foreground().style() != Qt::NoBrush)
        Run.Color = Format.foreground().color();
    return Run;
}
