#include "imageoutput.h"

#include "clifailure.h"

#include "model/bitmap32.h"
#include "model/textutils.h"
#include "model/writeservice.h"

#include <QImageWriter>

namespace {

constexpr int JpegQuality = 80;

[[noreturn]] void NotWritten(const QString &File, const QString &Reason)
{
    throw ECliFailure(ExitOutputNotWritten, QStringLiteral("cannot write %1: %2").arg(QuotedStr(File), Reason));
}

} // namespace

void SaveComposedMap(const TBitmap32 &Map, const QString &File, const QByteArray &Format)
{
    const TWriteResult Result = WriteFileAtomically(File, [&](QIODevice &Device) {
        QImageWriter Writer(&Device, Format);
        if (Format == "jpeg")
            Writer.setQuality(JpegQuality);
        return Writer.write(Map.Image().convertToFormat(QImage::Format_RGB32)) ? QString() : Writer.errorString();
    });
    if (!Result.Ok())
        NotWritten(File, Result.Why());
}
