#include "rtf.h"

namespace demo {

namespace {

// RTF is 7-bit: Latin-1 letters become \'xx (code page 1252), others \uN?.
QByteArray escaped(const QString &text)
{
    QByteArray out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += char(u);
        } else if (u < 0x80) {
            out += char(u);
        } else if (u < 0x100) {
            out += "\\'" + QByteArray::number(u, 16).rightJustified(2, '0');
        } else {
            out += "\\u" + QByteArray::number(qint16(u)) + '?';
        }
    }
    return out;
}

struct Mark
{
    const char *text;
    QByteArray on;
    QByteArray off;
};

// A paragraph's inline marks: "**" bold, "//" italic, "__" underline, each
// switching its style on and off again.
QByteArray withMarks(QString text)
{
    static const Mark marks[]
        = { { "**", "\\b ", "\\b0 " }, { "//", "\\i ", "\\i0 " }, { "__", "\\ul ", "\\ulnone " } };
    bool on[3] = {};
    QByteArray out;
    while (!text.isEmpty()) {
        int next = -1, which = -1;
        for (int m = 0; m < 3; ++m) {
            const int at = text.indexOf(QLatin1String(marks[m].text));
            if (at >= 0 && (next < 0 || at < next)) {
                next = at;
                which = m;
            }
        }
        if (which < 0)
            return out + escaped(text);
        out += escaped(text.left(next)) + (on[which] ? marks[which].off : marks[which].on);
        on[which] = !on[which];
        text = text.mid(next + 2);
    }
    return out;
}

// A paragraph that begins with "[center] " is centred, one that begins with
// "[red] " is red; the rest of it may carry inline marks.
QByteArray paragraphRtf(QString paragraph)
{
    QByteArray start, end;
    if (paragraph.startsWith(QLatin1String("[center] "))) {
        paragraph = paragraph.mid(9);
        start = "\\qc ";
        end = "\\pard\\f0\\fs24\n";
    }
    if (paragraph.startsWith(QLatin1String("[red] "))) {
        paragraph = paragraph.mid(6);
        start += "\\cf2 ";
        end.prepend("\\cf0 ");
    }
    return start + withMarks(paragraph) + "\\par\n" + end;
}

} // namespace

QByteArray toRtf(const Note &note)
{
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\n"
                     "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\n"
                     "{\\colortbl ;\\red30\\green70\\blue140;\\red180\\green30\\blue30;}\n"
                     "\\viewkind4\\uc1\\pard\\f0\\fs24\n";
    rtf += "\\cf1\\b\\fs32 " + escaped(note.title) + "\\b0\\fs24\\cf0\\par\n\\par\n";
    for (const QString &paragraph : note.paragraphs)
        rtf += paragraphRtf(paragraph);
    rtf += "}\n";
    return rtf;
}

} // namespace demo
