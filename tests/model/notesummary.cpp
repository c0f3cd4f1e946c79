/*
 * Flattens a rich-text note into a short string that a test can compare. NoteSummary walks the
 * paragraphs and runs of the document's JSON form, and RunSummary adds braces only to a run that
 * departs from the defaults.
 */
#include "notesummary.h"

#include "model/notejson.h"

#include <QJsonArray>
#include <QStringList>
#include <QTextDocument>

namespace {

QString RunSummary(const QJsonObject &Run, const QString &DefaultFont)
{
    QStringList Marks;
    if (Run[QLatin1String("bold")].toBool())
        Marks << QStringLiteral("b");
    if (Run[QLatin1String("italic")].toBool())
        Marks << QStringLiteral("i");
    if (Run[QLatin1String("underline")].toBool())
        Marks << QStringLiteral("u");
    const double Size = Run[QLatin1String("size")].toDouble();
    // A run without a size reads as 0 and so shows up as s0.
    if (Size != 12)
        Marks << QStringLiteral("s") + QString::number(Size);
    // Only an explicit JSON null counts as the automatic colour; a missing key is undefined, not
    // null, and would add an empty mark.
    if (!Run[QLatin1String("color")].isNull())
        Marks << Run[QLatin1String("color")].toString();
    if (Run[QLatin1String("font")].toString() != DefaultFont)
        Marks << Run[QLatin1String("font")].toString();
    const QString Text = QLatin1Char('[') + Run[QLatin1String("text")].toString() + QLatin1Char(']');
    return Marks.isEmpty() ? Text : Text + QLatin1Char('{') + Marks.join(QLatin1Char(',')) + QLatin1Char('}');
}

} // namespace

QString NoteSummary(const QTextDocument &Document, const QString &DefaultFont)
{
    QStringList Lines;
    for (const QJsonValue Paragraph : NoteJson(Document)[QLatin1String("paragraphs")].toArray()) {
        const QString Align = Paragraph[QLatin1String("align")].toString();
        // A left-aligned paragraph without runs still yields an empty line, so lines and
        // paragraphs stay in step.
        QString Line = Align == QLatin1String("left") ? QString() : Align + QLatin1Char(':');
        for (const QJsonValue Run : Paragraph[QLatin1String("runs")].toArray())
            Line += RunSummary(Run.toObject(), DefaultFont);
        Lines << Line;
    }
    return Lines.join(QLatin1Char('\n'));
}
