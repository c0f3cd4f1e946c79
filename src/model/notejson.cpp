/*
 * Walks a text document block by block and turns each block into a paragraph object with its text,
 * alignment and runs. Formats are compared as NoteRunFormat gives them, with the document's
 * defaults filled in.
 */
#include "notejson.h"

#include "noterun.h"

#include <QJsonArray>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// Anything that is not centred, right or justified counts as left, also a paragraph with no
// alignment set.
QString AlignmentName(Qt::Alignment Alignment)
{
    if (Alignment & Qt::AlignHCenter)
        return QStringLiteral("center");
    if (Alignment & Qt::AlignRight)
        return QStringLiteral("right");
    if (Alignment & Qt::AlignJustify)
        return QStringLiteral("justify");
    return QStringLiteral("left");
}

QJsonObject RunJson(const QString &Text, const TNoteRunFormat &Run)
{
    return { { QStringLiteral("text"), Text }, { QStringLiteral("bold"), Run.Bold },
        { QStringLiteral("italic"), Run.Italic }, { QStringLiteral("underline"), Run.Underline },
        { QStringLiteral("size"), Run.Points },
        { QStringLiteral("color"), Run.Color ? QJsonValue(Run.Color->name()) : QJsonValue(QJsonValue::Null) },
        { QStringLiteral("font"), Run.Font } };
}

QJsonObject ParagraphJson(const QTextBlock &Block, const QTextDocument &Document)
{
    QJsonArray Runs;
    QString Text;
    std::optional<TNoteRunFormat> Format;
    for (auto Fragment = Block.begin(); !Fragment.atEnd(); ++Fragment) {
        const TNoteRunFormat Run = NoteRunFormat(Fragment.fragment().charFormat(), Document);
        // Qt starts a new fragment at any change of format, also one that notes do not keep, so
        // text is gathered until the kept format differs. Fragments "ab" and "c", both bold, then
        // a plain "d" give the runs "abc" and "d".
        if (Format && *Format != Run) {
            Runs.append(RunJson(Text, *Format));
            Text.clear();
        }
        Format = Run;
        Text += Fragment.fragment().text();
    }
    // Writes the last run, which no later fragment closes; without fragments Format is still unset
    // and Runs stays empty.
    if (Format)
        Runs.append(RunJson(Text, *Format));
    return { { QStringLiteral("text"), Block.text() },
        { QStringLiteral("align"), AlignmentName(Block.blockFormat().alignment()) }, { QStringLiteral("runs"), Runs } };
}

} // namespace

QJsonObject NoteJson(const QTextDocument &Document)
{
    QJsonArray Paragraphs;
    for (QTextBlock Block = Document.begin(); Block.isValid(); Block = Block.next())
        Paragraphs.append(ParagraphJson(Block, Document));
    return { { QStringLiteral("paragraphs"), Paragraphs } };
}
