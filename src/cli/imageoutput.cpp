/*
 * Writes a composed map as PNG or JPEG and turns a failed write result into an ECliFailure that
 * carries the file name and the reason.
 */
#include "imageoutput.h"

#include "clifailure.h"

#include "model/bitmap32.h"
#include "model/composedjpeg.h"
#include "model/textutils.h"
#include "model/writeservice.h"

#include <QImageWriter>

namespace {

[[noreturn]] void NotWritten(const QString &File, const QString &Reason)
{
    throw ECliFailure(ExitOutputNotWritten, QStringLiteral("cannot write %1: %2").arg(QuotedStr(File), Reason));
}

} // namespace

void SaveComposedPng(const TBitmap32 &Map, const QString &File)
{
    const TWriteResult Result = WriteFileAtomically(File, [&Map](QIODevice &Device) {
        QImageWriter Writer(&Device, "png");
        // The callback reports success as an empty string and failure as the writer's text.
        // Format_RGB32 has no alpha, so the PNG comes out opaque.
        return Writer.write(Map.Image().convertToFormat(QImage::Format_RGB32)) ? QString() : Writer.errorString();
    });
    if (!Result.Ok())
        NotWritten(File, Result.Why());
}

void WriteComposedJpeg(const QString &File, const TBandComposition &Compose)
{
    const TWriteResult Result = WriteComposedMapJpeg(File, Compose);
    if (!Result.Ok())
        NotWritten(File, Result.Why());
}
