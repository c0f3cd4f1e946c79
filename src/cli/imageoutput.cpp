#include "imageoutput.h"

#include "clifailure.h"

#include "model/bitmap32.h"
#include "model/textutils.h"

#include <QImageWriter>
#include <QSaveFile>

namespace {

constexpr int JpegQuality = 80;

[[noreturn]] void NotWritten(const QString &File, const QString &Reason)
{
    throw ECliFailure(ExitOutputNotWritten, QStringLiteral("cannot write %1: %2").arg(QuotedStr(File), Reason));
}

} // namespace

void SaveComposedMap(const TBitmap32 &Map, const QString &File, const QByteArray &Format)
{
    QSaveFile Output(File);
    if (!Output.open(QIODevice::WriteOnly))
        NotWritten(File, Output.errorString());
    QImageWriter Writer(&Output, Format);
    if (Format == "jpeg")
        Writer.setQuality(JpegQuality);
    if (!Writer.write(Map.Image().convertToFormat(QImage::Format_RGB32)))
        NotWritten(File, Writer.errorString());
    if (!Output.commit())
        NotWritten(File, Output.errorString());
}
