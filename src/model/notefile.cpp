#include "notefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextDocument>

#include <cctype>

namespace {

struct TRtfReading
{
    bool WasRtf = false;
    bool DroppedContent = false;
};

// Plain text of RTF: groups of destinations are skipped, \par and \line
// break the line, \'xx and \uN give their characters. Pictures, objects and
// tables are dropped, and the reading says so.
TRtfReading ReadRtf(const QByteArray &Bytes, QTextDocument &Document)
{
    if (!Bytes.startsWith("{\\rtf"))
        return {};
    TRtfReading Reading { true, false };
    QString Text;
    QList<bool> Skipped { false };
    for (qsizetype I = 0; I < Bytes.size(); ++I) {
        const char C = Bytes[I];
        if (C == '{') {
            Skipped.append(Skipped.last());
        } else if (C == '}') {
            if (Skipped.size() > 1)
                Skipped.removeLast();
        } else if (C == '\\' && I + 1 < Bytes.size()) {
            const char Next = Bytes[I + 1];
            if (Next == '\'' && I + 3 < Bytes.size()) {
                if (!Skipped.last())
                    Text += QChar(uchar(Bytes.mid(I + 2, 2).toInt(nullptr, 16)));
                I += 3;
                continue;
            }
            if (!std::isalpha(uchar(Next))) {
                if (Next == '*')
                    Skipped.last() = true;
                else if (!Skipped.last() && Next != '\r' && Next != '\n')
                    Text += QChar(uchar(Next));
                ++I;
                continue;
            }
            qsizetype End = I + 1;
            while (End < Bytes.size() && std::isalpha(uchar(Bytes[End])))
                ++End;
            const QByteArray Word = Bytes.mid(I + 1, End - I - 1);
            qsizetype NumberEnd = End;
            while (NumberEnd < Bytes.size() && (Bytes[NumberEnd] == '-' || std::isdigit(uchar(Bytes[NumberEnd]))))
                ++NumberEnd;
            const int Number = Bytes.mid(End, NumberEnd - End).toInt();
            if (NumberEnd < Bytes.size() && Bytes[NumberEnd] == ' ')
                ++NumberEnd;
            I = NumberEnd - 1;
            if (Word == "pict" || Word == "object" || Word == "trowd")
                Reading.DroppedContent = true;
            if (Word == "fonttbl" || Word == "colortbl" || Word == "stylesheet" || Word == "info" || Word == "pict"
                || Word == "object")
                Skipped.last() = true;
            else if (Skipped.last())
                continue;
            else if (Word == "par" || Word == "line")
                Text += QLatin1Char('\n');
            else if (Word == "tab")
                Text += QLatin1Char('\t');
            else if (Word == "u") {
                Text += QChar(char16_t(Number < 0 ? Number + 65536 : Number));
                if (I + 1 < Bytes.size() && !QByteArray("\\{}").contains(Bytes[I + 1]))
                    ++I;
            }
        } else if (C != '\r' && C != '\n' && !Skipped.last()) {
            Text += QChar(uchar(C));
        }
    }
    if (Text.endsWith(QLatin1Char('\n')))
        Text.chop(1);
    Document.setPlainText(Text);
    return Reading;
}

// RTF of the document's plain text.
QByteArray WriteRtf(const QTextDocument &Document)
{
    QByteArray Rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\r\n";
    for (QTextBlock Block = Document.begin(); Block.isValid(); Block = Block.next()) {
        for (const QChar Char : Block.text()) {
            if (Char == QLatin1Char('\\') || Char == QLatin1Char('{') || Char == QLatin1Char('}'))
                Rtf += '\\';
            if (Char.unicode() < 128)
                Rtf += char(Char.unicode());
            else
                Rtf += "\\u" + QByteArray::number(qint16(Char.unicode())) + '?';
        }
        Rtf += "\\par\r\n";
    }
    return Rtf + '}';
}

// UTF-8 when the bytes are valid UTF-8, else the Windows code page that
// plain-text notes of the program's origin were written in.
QString PlainNoteText(const QByteArray &Bytes)
{
    QStringDecoder Utf8(QStringDecoder::Utf8);
    const QString Text = Utf8.decode(Bytes);
    if (!Utf8.hasError())
        return Text;
    QStringDecoder Windows1252("windows-1252");
    return Windows1252.isValid() ? QString(Windows1252.decode(Bytes)) : QString::fromLatin1(Bytes);
}

} // namespace

TNoteReading ReadNoteFile(const QString &FileNamePath, QTextDocument &Document)
{
    Document.clear();
    TNoteReading Reading;
    if (!QFileInfo::exists(FileNamePath))
        return Reading;
    QFile File(FileNamePath);
    if (!File.open(QIODevice::ReadOnly)) {
        Reading.Problem = QStringLiteral("Cannot read \"") + QDir::toNativeSeparators(FileNamePath)
            + QStringLiteral("\": ") + File.errorString();
        return Reading;
    }
    const QByteArray Bytes = File.readAll();
    const TRtfReading Rtf = ReadRtf(Bytes, Document);
    if (!Rtf.WasRtf)
        Document.setPlainText(PlainNoteText(Bytes));
    Reading.DroppedContent = Rtf.DroppedContent;
    return Reading;
}

TWriteResult WriteNoteFile(const QString &FileNamePath, const QTextDocument &Document)
{
    return WriteFileAtomically(FileNamePath, WriteRtf(Document));
}
