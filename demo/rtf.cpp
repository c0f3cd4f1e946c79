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

} // namespace

QByteArray toRtf(const Note &note)
{
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\n"
                     "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\n"
                     "{\\colortbl ;\\red30\\green70\\blue140;}\n"
                     "\\viewkind4\\uc1\\pard\\f0\\fs24\n";
    rtf += "\\cf1\\b\\fs32 " + escaped(note.title) + "\\b0\\fs24\\cf0\\par\n\\par\n";
    for (const QString &paragraph : note.paragraphs)
        rtf += escaped(paragraph) + "\\par\n";
    rtf += "}\n";
    return rtf;
}

} // namespace demo
